// Which page each Panel shows and which objects that hides: a page shown
// by number, an object revealed through every Panel around it, the hidden
// marks following pages, objects drawn and deleted, and nesting deep
// enough that a recursive walk would not do.
#include <gtest/gtest.h>

#include <iterator>

#include "core/design/project.h"
#include "core/model/hidden_marks.h"
#include "support/project_builder.h"

namespace fw {
namespace {

using Line = Project::Line;
using K = GadgetKind;

// The tab item `number` (1-based) of a panel.
Line tabOf(const test::ProjectBuilder& p, Line panel, int number) {
    for (auto it = p.model.lines.begin(); it != p.model.lines.end(); ++it)
        if (it->kind == K::PanelTab && it->parentId == panel->containerId && it->x == number) return it;
    return p.model.lines.end();
}

// A Panel with two pages inside `parent`; returns the panel.
Line twoPagePanel(test::ProjectBuilder& p, int32_t parent) {
    Line panel = p.add({.kind = K::Panel, .x = 10, .y = 10, .width = 300, .height = 200, .parent = parent});
    p.addTab(panel, "Second");
    p.project.showPanelPage(panel, 1);
    return panel;
}

TEST(PanelPages, AnObjectInAContainerOnTheSecondPageIsHiddenWhileTheFirstShows) {
    test::ProjectBuilder p(false);
    Line panel = twoPagePanel(p, 0);
    Line box = p.add({.kind = K::Container, .x = 20, .y = 40, .width = 150, .height = 100,
                      .parent = tabOf(p, panel, 2)->containerId});
    Line inside = p.add({.kind = K::Button, .x = 30, .y = 50, .width = 80, .height = 20, .parent = box->containerId});
    Line onFirst = p.add({.kind = K::CheckBox, .x = 20, .y = 40, .width = 80, .height = 20,
                          .parent = tabOf(p, panel, 1)->containerId});
    Line onWindow = p.add({.kind = K::Button, .x = 400, .y = 10, .width = 80, .height = 20});

    EXPECT_EQ(inside->hidden, 1);
    EXPECT_EQ(box->hidden, 1);
    EXPECT_EQ(tabOf(p, panel, 2)->hidden, 1);
    EXPECT_EQ(tabOf(p, panel, 1)->hidden, 0);
    EXPECT_EQ(onFirst->hidden, 0);
    EXPECT_EQ(onWindow->hidden, 0);
    EXPECT_EQ(panel->hidden, 0);

    EXPECT_TRUE(p.project.showPanelPage(panel, 2));
    EXPECT_FALSE(p.project.showPanelPage(panel, 2));
    EXPECT_EQ(inside->hidden, 0);
    EXPECT_EQ(box->hidden, 0);
    EXPECT_EQ(onFirst->hidden, 1);
    const std::string shown = "panelPageChanged " + std::to_string(std::distance(p.model.lines.begin(), panel));
    EXPECT_TRUE(p.toolkit.saw(shown));
}

TEST(PanelPages, RevealingAnObjectSwitchesEveryEnclosingPanel) {
    test::ProjectBuilder p(false);
    Line outer = twoPagePanel(p, 0);
    Line inner = twoPagePanel(p, tabOf(p, outer, 2)->containerId);
    Line deep = p.add({.kind = K::Button, .x = 40, .y = 80, .width = 80, .height = 20,
                       .parent = tabOf(p, inner, 2)->containerId});
    ASSERT_EQ(deep->hidden, 1);

    EXPECT_TRUE(p.project.revealObject(deep));
    EXPECT_EQ(outer->activeTab, 2);
    EXPECT_EQ(inner->activeTab, 2);
    EXPECT_EQ(deep->hidden, 0);
    EXPECT_FALSE(p.project.revealObject(deep));

    // A tab item reveals its own page.
    EXPECT_TRUE(p.project.revealObject(tabOf(p, inner, 1)));
    EXPECT_EQ(inner->activeTab, 1);
    EXPECT_EQ(outer->activeTab, 2);
    EXPECT_EQ(deep->hidden, 1);
}

TEST(PanelPages, HiddenMarksFollowObjectsDrawnAndDeleted) {
    test::ProjectBuilder p(false);
    Line panel = twoPagePanel(p, 0);
    Line late = p.add({.kind = K::String, .x = 20, .y = 40, .width = 80, .height = 20,
                       .parent = tabOf(p, panel, 2)->containerId});
    EXPECT_EQ(late->hidden, 1);
    // Without its tab the page's object is gone too; the rest stays unhidden.
    p.project.select(tabOf(p, panel, 2));
    EXPECT_TRUE(p.project.deleteSelection());
    for (const DesignLine& l : p.model.lines) EXPECT_EQ(l.hidden, 0) << l.text;
}

TEST(PanelPages, TwoHundredNestedPanelsNeedNoRecursion) {
    // Each panel sits on the second page of the one before, as a file may
    // hold them: the drawn panel's lines are replaced by the nest.
    test::ProjectBuilder p(false);
    twoPagePanel(p, 0);
    const std::string source = p.save();
    std::string body;
    for (int level = 0; level < 200; ++level) {
        const std::string n = std::to_string(level);
        body += "PanelGadget(#Panel_" + n + ", 2, 2, 300, 200)\r\n";
        body += "AddGadgetItem(#Panel_" + n + ", 1, \"One\")\r\n";
        body += "AddGadgetItem(#Panel_" + n + ", 2, \"Two\")\r\n";
    }
    body += "ButtonGadget(#Deep, 2, 2, 80, 20, \"Deep\")\r\n";
    for (int level = 0; level < 200; ++level) body += "CloseGadgetList()\r\n";
    const std::size_t at = source.find("PanelGadget(");
    ASSERT_NE(at, std::string::npos);
    const std::size_t lineStart = source.rfind("\r\n", at) + 2;
    const std::size_t closeEnd = source.find("\r\n", source.find("CloseGadgetList()", at)) + 2;
    const std::string nested = source.substr(0, lineStart) + body + source.substr(closeEnd);

    test::RecordingToolkit toolkit;
    Project deep(toolkit, toolkit);
    deep.openBytes(nested);
    Line button = deep.model().lines.end();
    int panels = 0;
    for (auto it = deep.model().lines.begin(); it != deep.model().lines.end(); ++it) {
        if (it->kind == K::Panel) ++panels;
        if (it->isObject && it->caption == "Deep") button = it;
    }
    ASSERT_EQ(panels, 200);
    ASSERT_NE(button, deep.model().lines.end());
    EXPECT_EQ(button->hidden, 1);
    EXPECT_TRUE(deep.revealObject(button));
    EXPECT_EQ(button->hidden, 0);
    for (const DesignLine& l : deep.model().lines)
        if (l.kind == K::Panel) {
            EXPECT_EQ(l.activeTab, 2);
        }
}

}  // namespace
}  // namespace fw
