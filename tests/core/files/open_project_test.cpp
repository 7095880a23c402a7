// Opening a project file: what is read, what takes the place of a file that
// cannot be read, and what the listener hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/codegen/fonts_images.h"
#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "core/model/design_model.h"
#include "core/files/source_reader.h"
#include "support/line_texts.h"
#include "support/model_compare.h"
#include "support/reader_fixtures.h"
#include "support/recording_toolkit.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

using test::lineWith;
using Lines = std::vector<std::string>;

const std::vector<std::string> kOptionLines{"; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621",
                                            "; FW_UseKX_Any = 0", "; FW_IncludeBinaryBitmaps = 1",
                                            "; FW_IncludeXPskins = 0"};

std::vector<std::string> lastLines(const DesignModel& m, std::size_t n) {
    std::vector<std::string> all = test::writtenTexts(m);
    return std::vector<std::string>(all.end() - std::ptrdiff_t(std::min(n, all.size())), all.end());
}

TEST(OpenProject, AnyFileItCannotReadOpensAsOneNewWindow) {
    test::ScratchFolder folder;
    folder.write("notes.txt", test::readerFixture("two-windows.kx"));
    struct Case {
        const char* situation;
        std::string path;
    } cases[] = {
        {"missing-file", folder.file("missing.kx")},
        {"not-a-kx-name", folder.file("notes.txt")},
    };
    for (const Case& c : cases) {
        DesignModel m;
        test::RecordingToolkit tk;
        openProject(m, c.path, tk, tk, "Fenster");
        ASSERT_EQ(m.windows.size(), 1u) << c.situation;
        const DesignWindow& w = m.windows.front();
        EXPECT_EQ(w.number, 1);
        EXPECT_EQ(w.title, "Fenster 0");
        EXPECT_EQ(w.constant, "#Window_0");
        EXPECT_EQ(w.flagBits, 0xCC0000u);
        EXPECT_EQ((std::vector<int>{w.x, w.y, w.width, w.height}), (std::vector<int>{5, 5, 600, 400}));
        EXPECT_EQ(lineWith(m, "OpenWindow(").kind, GadgetKind::Window) << c.situation;
        EXPECT_EQ(lastLines(m, 4), kOptionLines) << c.situation;
        EXPECT_EQ(tk.transcript, (std::vector<std::string>{"objectTreeChanged", "linesChanged"})) << c.situation;
    }
}

TEST(OpenProject, ReadsKxNamesInAnyLetterCase) {
    test::ScratchFolder folder;
    folder.write("Project.KX", test::readerFixture("two-windows.kx"));
    DesignModel m;
    test::RecordingToolkit tk;
    openProject(m, folder.file("Project.KX"), tk, tk);
    EXPECT_EQ(m.windows.size(), 2u);
    // Objects are at lines 2, 10 and 11 once the first window's gadget-list end is in.
    EXPECT_EQ(tk.transcript, (std::vector<std::string>{"previewNeeded 2", "previewNeeded 10", "previewNeeded 11",
                                                       "objectTreeChanged", "linesChanged"}));
    EXPECT_EQ(lastLines(m, 4), kOptionLines);
}

TEST(OpenProject, WindowlessFileGetsItsWindowAboveTheOptionsBlock) {
    test::ScratchFolder folder;
    folder.write("plain.kx", "Debug 1\r\nEnd\r\n; IDE Options = old editor\r\n; FW_UseKX_Any = 1\r\n");
    DesignModel m;
    test::RecordingToolkit tk;
    openProject(m, folder.file("plain.kx"), tk, tk);
    ASSERT_EQ(m.windows.size(), 1u);
    EXPECT_EQ(m.windows.front().constant, "Window_0");  // the file asks for #KX_Any
    EXPECT_EQ(m.windows.front().useAny, 1);
    EXPECT_EQ(test::writtenTexts(m), (Lines{"Debug 1", "End", "", "Global Window_0", "", "Procedure Open_Window_0()",
                                   "Window_0 = OpenWindow(#KX_Any, 5, 5, 600, 400, \"Window 0\",  "
                                   "#KX_Window_SystemMenu | #KX_Window_SizeGadget | #KX_Window_TitleBar )",
                                   "EndProcedure", "", "Open_Window_0()", "; IDE Options = old editor",
                                   "; FW_UseKX_Any = 1", "; FW_IncludeBinaryBitmaps = 1",
                                   "; FW_IncludeXPskins = 0"}));
}

TEST(OpenProject, FontTableKeepsTheNumbersTheFileDeclares) {
    DesignModel m;
    test::RecordingToolkit tk;
    openProject(m, test::readerFixturePath("font-assignment.kx"), tk, tk);
    // Courier New is used by no object (its assignment stands too far below),
    // but it is still FontID2 in the file.
    ASSERT_EQ(m.fonts.size(), 3u);
    EXPECT_EQ(m.fonts[0].name, "Arial");
    EXPECT_EQ(m.fonts[0].style, 768u);
    EXPECT_EQ(m.fonts[1].name, "Courier New");
    EXPECT_EQ(m.fonts[2].name, "Tahoma");
    EXPECT_TRUE(tk.saw("fontAdded 3"));
    EXPECT_FALSE(tk.saw("fontAdded 4"));

    // A font applied after opening names the variable the file declares for it.
    for (DesignLine& l : m.lines) l.selected = l.constant == "#Button_0";
    m.currentWindowNumber = m.windows.front().number;
    ASSERT_TRUE(applyFont(m, "Tahoma", 12, 4, 0));
    const std::string body = fileBody(m);
    EXPECT_NE(body.find("SetGadgetFont(#Button_0, FontID3)"), std::string::npos) << body;
    EXPECT_EQ(body.find("\nGlobal FontID4"), std::string::npos) << body;  // no new number for a known font
}

TEST(OpenProject, FontAddedAfterOpeningTakesANumberNoLineOfTheFileLoads) {
    // Font lines written by hand need not number their fonts from 1: a font
    // the designer adds must not take a variable the file already loads
    // another font into, or opening the file again gives its gadget that
    // other font.
    for (const char* declarations :
         {"  Global FontID2 = LoadFont(2, \"Courier New\", 9)\r\n  FontID3 = LoadFont(3, \"Tahoma\", 12)\r\n",
          "  FontID3 = LoadFont(;, \"Tahoma\", 12)\r\n",
          "  Global FontID1 = LoadFont(1, \"Arial\", 10)\r\n  Global FontID2 = LoadFont(2, \"Arial\", 10)\r\n",
          "Global FontID1 = LoadFont(1F Z F)\r\n"}) {
        SCOPED_TRACE(declarations);
        const std::string file = std::string(declarations) + "Procedure Open_Window_0()\r\n"
                                 "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
                                 "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"A\")\r\n"
                                 "  Endif\r\n"
                                 "EndProcedure\r\n";
        test::RecordingToolkit tk;
        Project project(tk, tk);
        project.openBytes(file);
        const auto button = std::find_if(project.model().lines.begin(), project.model().lines.end(),
                                         [](const DesignLine& l) { return l.constant == "#Button_0"; });
        for (const FontChoice& font : {FontChoice{"Verdana", 11, 0x100, 0}, FontChoice{"Georgia", 14, 0, 0}}) {
            ASSERT_TRUE(project.setFont(button, font));
            const std::string bytes = project.fileBytes();
            test::RecordingToolkit again;
            Project reopened(again, again);
            reopened.openBytes(bytes);
            EXPECT_EQ(lineWith(reopened.model(), "#Button_0").fontName, font.name) << bytes;
        }
    }
}

TEST(OpenProject, FontAddedAfterOpeningTakesNoNumberAFontLineUses) {
    // A font line may use a variable the file never declares: a font the
    // designer declares later under that name would reach its gadget.
    const std::string file =
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"A\")\r\n"
        "    SetGadgetFont(#Button_0, FontID1)\r\n"
        "    ButtonGadget(#Button_1, 10, 40, 80, 24, \"B\")\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n";
    test::RecordingToolkit tk;
    Project project(tk, tk);
    project.openBytes(file);
    const auto second = std::find_if(project.model().lines.begin(), project.model().lines.end(),
                                     [](const DesignLine& l) { return l.constant == "#Button_1"; });
    ASSERT_TRUE(project.setFont(second, {"Verdana", 11, 0, 0}));
    test::RecordingToolkit again;
    Project reopened(again, again);
    reopened.openBytes(project.fileBytes());
    EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "");
}

}  // namespace
}  // namespace fw
