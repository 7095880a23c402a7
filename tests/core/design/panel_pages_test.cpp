// Which page each Panel shows and which objects that hides: a page shown
// by number, an object revealed through every Panel around it, the hidden
// marks following pages, objects drawn and deleted, nesting deep enough
// that a recursive walk would not do, and tabs a hand-written file numbers
// its own way.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "core/model/hidden_marks.h"
#include "support/golden_check.h"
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

// A program written by hand passes -1 as every tab's number: the pages are
// the tabs in their order, as the panel's preview shows them.
TEST(PanelPages, TabsNumberedByHandAreThePagesInTheirOrder) {
    const std::string original =
        test::readBytes(std::string(FW_FIXTURES_DIR) + "/pages/hand-numbered-tabs.kx").value_or("");
    ASSERT_FALSE(original.empty());
    test::RecordingToolkit toolkit;
    Project project(toolkit, toolkit);
    project.openBytes(original);
    const DesignModel& m = project.model();
    auto named = [&](const std::string& name) {
        for (Line it = m.lines.begin(); it != m.lines.end(); ++it)
            if (it->isObject && it->constant == name && it->kind != K::PanelTab) return it;
        return m.lines.end();
    };
    std::vector<Line> tabs;
    for (Line it = m.lines.begin(); it != m.lines.end(); ++it)
        if (it->kind == K::PanelTab) tabs.push_back(it);
    const Line panel = named("#Panel_Pages"), first = named("#Text_First"), box = named("#Container_Second"),
               inside = named("#Button_Second"), onWindow = named("#Button_Window");
    ASSERT_EQ(tabs.size(), 2u);
    ASSERT_EQ(tabs[0]->x, -1);
    ASSERT_EQ(tabs[1]->x, -1);

    // Opened on its first page.
    EXPECT_EQ(panel->activeTab, 1);
    EXPECT_EQ(tabs[0]->hidden, 0);
    EXPECT_EQ(first->hidden, 0);
    EXPECT_EQ(tabs[1]->hidden, 1);
    EXPECT_EQ(box->hidden, 1);
    EXPECT_EQ(inside->hidden, 1);
    EXPECT_EQ(onWindow->hidden, 0);

    // Revealing the button shows the second page.
    EXPECT_TRUE(project.revealObject(inside));
    EXPECT_EQ(panel->activeTab, 2);
    EXPECT_EQ(inside->hidden, 0);
    EXPECT_EQ(first->hidden, 1);

    // A press on the strip names the page now shown as where drawings go.
    for (int page : {0, 1}) {
        const Project::Press press = project.pressObject(Hit{HitKind::PanelTab, panel, page}, false);
        EXPECT_EQ(panel->activeTab, page + 1);
        EXPECT_EQ(press.dropTarget, tabs[std::size_t(page)]->containerId) << page;
    }

    // What is drawn on the panel goes into the page its preview shows.
    project.recordPreview(panel, PreviewNumbers{.widget = 77});
    toolkit.panelPages[77] = 1;
    const std::optional<DropTarget> drop = dropTargetAt(m, panel->x + 150, panel->y + 150, toolkit);
    ASSERT_TRUE(drop.has_value());
    EXPECT_EQ(drop->containerId, tabs[1]->containerId);

    // A paste with the panel selected lands on its shown page.
    ASSERT_TRUE(project.select(panel));
    ASSERT_EQ(project.paste("ButtonGadget(#Button_Pasted, 20, 20, 80, 24, \"Pasted\")\r\n", false, 10), "");
    ASSERT_TRUE(m.lines.hasCurrent());
    EXPECT_EQ(m.lines.current()->caption, "Pasted");
    EXPECT_EQ(m.lines.current()->parentId, tabs[1]->containerId);

    // Pages shown change nothing in the file.
    ASSERT_TRUE(project.undo());
    EXPECT_EQ(project.fileBytes(), original);
}

}  // namespace
}  // namespace fw
