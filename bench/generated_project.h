// A big project's source as the designer lays it out, for the benchmarks
// that open one: the reader's, and those of one edit in a file of 100,000
// lines.
#pragma once

#include <string>

namespace fw::bench {

// A constant-form project laid out as the designer writes it: declarations,
// one event procedure per gadget, and window procedures whose gadgets each
// have a registration line below them. A fifth of the lines are objects; in
// every group of twenty objects five sit inside a Container or on a panel
// page. Hand-written comment lines make up the rest.
inline std::string generateProject(int lineTarget) {
    const int objects = lineTarget / 5;
    const int windows = 10;
    const int perWindow = objects / windows;
    std::string enumeration = "Enumeration\r\n";
    std::string events;
    std::string procedures;
    int serial = 0;
    auto add = [&](const std::string& kind, const std::string& arguments, const std::string& indent, bool withEvent) {
        const std::string s = std::to_string(serial++);
        const std::string name = "#" + kind + "_" + s;
        procedures += indent + kind + "Gadget(" + name + ", " + arguments + ")\r\n";
        enumeration += "  " + name + "\r\n";
        if (!withEvent) return name;
        procedures += indent + "RegisterGadgetEvent(" + name + ", @" + name.substr(1) + "_Event())\r\n";
        events += "Procedure " + name.substr(1) + "_Event(Window, Event, Gadget, Type)\r\nEndProcedure\r\n";
        return name;
    };
    for (int w = 0; w < windows; ++w) {
        const std::string n = std::to_string(w);
        procedures += "\r\nProcedure Open_Window_" + n + "()\r\n  If OpenWindow(#Window_" + n +
                      ", 5, 5, 600, 400, \"Window " + n +
                      "\",  #KX_Window_SystemMenu | #KX_Window_SizeGadget | #KX_Window_TitleBar )\r\n";
        for (int made = 0; made < perWindow; made += 20) {
            if (made % 40 == 0) {
                add("Container", "10, 10, 300, 200, #KX_Container_Flat", "    ", false);
            } else {
                const std::string panel = add("Panel", "10, 10, 300, 200", "    ", false);
                procedures += "      AddGadgetItem(" + panel + ", 1, \"Page\")\r\n";
            }
            // The page itself counts as nested: four gadgets go on it.
            const int inside = made % 40 == 0 ? 5 : 4;
            for (int i = 0; i < inside; ++i)
                add("Button", "5, " + std::to_string(5 + 30 * i) + ", 100, 25, \"Inside\"", "      ", true);
            procedures += "    CloseGadgetList()\r\n";
            for (int i = 0; i < 14; ++i)
                add("String", "10, " + std::to_string(i * 25) + ", 120, 20, \"Text, " + std::to_string(i) +
                                  "\", #KX_String_ReadOnly",
                    "    ", true);
        }
        procedures += "  Endif\r\nEndProcedure\r\n";
    }
    enumeration += "EndEnumeration\r\n\r\n";
    std::string text = enumeration + events + procedures + "\r\n";
    for (int w = 0; w < windows; ++w) text += "Open_Window_" + std::to_string(w) + "()\r\n";
    text += "\r\nRepeat\r\n  Event = WaitWindowEvent()\r\nUntil Event = #KX_Event_CloseWindow\r\nEnd\r\n";
    int lines = 0;
    for (char c : text) lines += c == '\n';
    for (int i = lines; i < lineTarget - 4; ++i) text += "; note " + std::to_string(i) + "\r\n";
    return text +
           "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n; FW_UseKX_Any = 0\r\n"
           "; FW_IncludeBinaryBitmaps = 0\r\n; FW_IncludeXPskins = 0";
}

}  // namespace fw::bench
