// A program indented by its author (four blanks or tabs, a gadget list one
// level deeper than its gadget) keeps that layout: opening and saving writes
// its bytes back, and a line the designer adds stands in line with the
// hand-indented lines around it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/object_fields.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

// The same program indented with blanks and with tabs.
const char* const kFixtures[] = {"own_indentation", "own_indentation_tabs"};

std::string fixturePath(const std::string& name) { return std::string(FW_FIXTURES_DIR) + "/in_place/" + name + ".kx"; }

struct IndentCase {
    const char* situation;
    std::function<bool(Project&)> edit;
};

// A tab's page, by its caption.
Project::Line tabCaptioned(const Project& p, const std::string& caption) {
    const auto& lines = p.model().lines;
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (it->kind == GadgetKind::PanelTab && it->caption == caption) return it;
    ADD_FAILURE() << "no tab " << caption;
    return lines.end();
}

const IndentCase kCases[] = {
    {"button-drawn-on-the-window",
     [](Project& p) {
         return p.drawObject({.kind = GadgetKind::Button, .x = 110, .y = 280, .width = 90, .height = 28}).has_value();
     }},
    {"button-drawn-on-the-second-page",
     [](Project& p) {
         const Project::Line page = tabCaptioned(p, "Edit");
         p.showPanelPage(test::objectNamed(p, "#Tabs"), 2);
         return p.drawObject({.kind = GadgetKind::Button, .x = 110, .y = 80, .width = 90, .height = 28,
                              .parent = page->containerId})
             .has_value();
     }},
    {"window-moved", [](Project& p) { return p.setWindowGeometry(p.model().windows.begin()->number, 120, 90, 420, 320); }},
    {"tab-added-to-the-panel", [](Project& p) { return p.addTab(test::objectNamed(p, "#Tabs"), "More").has_value(); }},
    {"text-moved-keeps-its-blanks-after-the-call",
     [](Project& p) {
         Project::ObjectFields f = test::fieldsOf(*test::objectNamed(p, "#Title"));
         f.x = 20;
         return p.applyObjectProperties(test::objectNamed(p, "#Title"), f).changed;
     }},
};

TEST(OwnIndentation, OpeningAndSavingWritesTheAuthorsLayoutBack) {
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::optional<std::string> fixture = test::readBytes(fixturePath(name));
        ASSERT_TRUE(fixture);
        test::RecordingToolkit toolkit;
        Project p(toolkit, toolkit);
        p.openBytes(*fixture);
        EXPECT_TRUE(test::sameBytes("opened and saved", *fixture, p.fileBytes()));
        // Every gadget line is read as the object it creates.
        int objects = 0;
        for (const DesignLine& l : p.model().lines) objects += l.isObject && l.kind != GadgetKind::PanelTab ? 1 : 0;
        EXPECT_EQ(objects, 5);
    }
}

TEST(OwnIndentation, ADesignersLineStandsInLineWithItsNeighbours) {
    for (const char* name : kFixtures)
    for (const IndentCase& c : kCases) {
        SCOPED_TRACE(std::string(name) + " " + c.situation);
        const std::optional<std::string> fixture = test::readBytes(fixturePath(name));
        ASSERT_TRUE(fixture);
        test::RecordingToolkit toolkit;
        Project p(toolkit, toolkit);
        p.openBytes(*fixture);
        ASSERT_TRUE(c.edit(p));
        const std::string saved = p.fileBytes();
        EXPECT_TRUE(test::matchesGolden(std::filesystem::path(FW_GOLDEN_DIR) / name / (std::string(c.situation) + ".kx"),
                                        saved));
        // Read back, the added line is one of the author's: saving again
        // changes nothing.
        test::RecordingToolkit again;
        Project reread(again, again);
        reread.openBytes(saved);
        EXPECT_TRUE(test::sameBytes("read back and saved", saved, reread.fileBytes()));
        EXPECT_TRUE(p.undo());
        EXPECT_TRUE(test::sameBytes("undone", *fixture, p.fileBytes()));
    }
}

// A "Global" line the author indented, and one the designer put below it in
// line with it: a name taken off such a line again (an object's form
// switched back, an object of the #KX_Any form deleted) leaves the line as
// it stood before the name came.
TEST(OwnIndentation, DeclarationLinesKeepTheirIndentation) {
    const std::string file =
        "; Stock\r\n"
        "\tGlobal Counter\r\n"
        "\r\n"
        "Procedure Open_Main()\r\n"
        "\tIf OpenWindow(#Main, 100, 80, 420, 320, \"Stock\", #KX_Window_SystemMenu)\r\n"
        "\t\tButtonGadget(#Add, 10, 280, 90, 28, \"Add\")\r\n"
        "\tEndIf\r\n"
        "EndProcedure\r\n"
        "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
        "; FW_UseKX_Any = 0\r\n"
        "; FW_IncludeBinaryBitmaps = 0\r\n"
        "; FW_IncludeXPskins = 0";
    using Edit = std::function<bool(Project&)>;
    auto switchForm = [](const std::string& from, bool any) -> Edit {
        return [=](Project& p) {
            Project::ObjectFields f = test::fieldsOf(*test::objectNamed(p, from));
            f.useAny = any;
            return p.applyObjectProperties(test::objectNamed(p, from), f).changed;
        };
    };
    struct Case {
        const char* situation;
        Edit setUp, there, back;
        const char* declaration;  // the line the name goes on and comes off again
    };
    const Case cases[] = {
        {"form-switched-and-back", [](Project&) { return true; }, switchForm("#Add", true), switchForm("Add", false),
         "\tGlobal Counter"},
        // The designer's font declaration stands below the author's line,
        // in line with it, and takes the name the switch declares.
        {"form-switched-and-back-below-a-font-declaration",
         [](Project& p) { return p.setFont(test::objectNamed(p, "#Add"), FontChoice{"Arial", 14, 0, 0}); },
         switchForm("#Add", true), switchForm("Add", false), "\tGlobal FontID1 = LoadFont(1, \"Arial\", 14)"},
        {"object-of-the-any-form-drawn-and-deleted",
         [](Project& p) {
             ProjectOptions options = p.model().options;
             options.useAnyMode = 1;
             return p.setOptions(options);
         },
         [](Project& p) {
             return p.drawObject({.kind = GadgetKind::Button, .x = 110, .y = 280, .width = 90, .height = 28})
                 .has_value();
         },
         [](Project& p) { return p.deleteSelection(); }, "\tGlobal Counter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit toolkit;
        Project p(toolkit, toolkit);
        p.openBytes(file);
        const std::string line = std::string("\r\n") + c.declaration + "\r\n";
        ASSERT_TRUE(c.setUp(p));
        ASSERT_NE(p.fileBytes().find(line), std::string::npos) << p.fileBytes();
        ASSERT_TRUE(c.there(p));
        ASSERT_EQ(p.fileBytes().find(line), std::string::npos) << p.fileBytes();
        ASSERT_TRUE(c.back(p));
        EXPECT_NE(p.fileBytes().find(line), std::string::npos) << p.fileBytes();
    }
}

}  // namespace
}  // namespace fw
