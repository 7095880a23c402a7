// Files no designer wrote, made the same way by the core's tests and by
// the benchmark of opening them in the program: absurd nesting, noise and
// shuffled fragments of calls. Every generator is seeded: the same call
// gives the same bytes.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace fw::test {

inline const std::string kHostileWindowStart =
    "Procedure Open_Window_0()\r\n"
    "  If OpenWindow(#Window_0, 5, 5, 600, 400, \"Window 0\", #KX_Window_SystemMenu)\r\n";
inline const std::string kHostileWindowEnd = "  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n";

// `depth` containers, each inside the one before, the innermost holding a
// button. The first hundred stand one pixel right of their parent's origin.
inline std::string nestedContainers(int depth) {
    std::string s = kHostileWindowStart;
    s.reserve(std::size_t(depth) * 64);
    for (int i = 0; i < depth; ++i)
        s += "    ContainerGadget(#Container_" + std::to_string(i) + ", " + (i < 100 ? "1" : "0") + ", 0, 50, 50)\r\n";
    s += "    ButtonGadget(#Button_0, 3, 4, 20, 10, \"deep\")\r\n";
    for (int i = 0; i < depth; ++i) s += "    CloseGadgetList()\r\n";
    return s + kHostileWindowEnd;
}

inline std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string s(size, '\0');
    for (char& c : s) c = char(random() & 0xFF);
    return s;
}

// Lines of one to three fragments of calls, keywords and punctuation each,
// picked at random.
inline std::string shuffledCallFragments(int lines) {
    const std::vector<std::string> fragments{
        "Procedure Open_Window_0()", "If OpenWindow(#Window_0, 5, 5, 600, 400, \"W\")", "EndIf", "EndProcedure",
        "ButtonGadget(#Button_0, 1, 2, 30, 20, \"B\")", "PanelGadget(#Panel_0, 10, 10, 200, 100)",
        "AddGadgetItem(#Panel_0, 1, \"Tab\")", "ContainerGadget(#Container_0, 1, 1, 50, 50)", "CloseGadgetList()",
        "ListIconGadget(#ListIcon_0, 1, 1, 100, 100, \"C\", 50)", "AddGadgetColumn(#ListIcon_0, 1, \"D\", 40)",
        "SplitterGadget(#Splitter_0, 1, 1, 100, 100, #Button_0, #Panel_0)", "SetGadgetFont(#Button_0, FontID1)",
        "Global FontID1 = LoadFont(1, \"Arial\", 9)", "Enumeration", "EndEnumeration", "#Window_0", "Global",
        "; IDE Options = Korvex", "; FW_UseKX_Any = 1", "ImageGadget(#Image_0, 1, 2, 3, 4, ImageID(0))",
        "b = ButtonGadget(#PB_Any", ", 10", "\"", ";", "(", ")", "DataSection", "EndDataSection",
        "Image0: IncludeBinary \"x.bmp\"", "=FW_Locked", "  ", "ScrollAreaGadget(#ScrollArea_0, 0, 0, 9, 9, 99, 99, 1)"};
    std::mt19937 random(17);
    std::string bytes;
    for (int line = 0; line < lines; ++line) {
        const int pieces = 1 + int(random() % 3);
        for (int p = 0; p < pieces; ++p) bytes += fragments[random() % fragments.size()];
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace fw::test
