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

}  // namespace
}  // namespace fw
