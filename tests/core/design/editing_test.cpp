// Deleting the selection and adding items, as a table of situations; after
// each the file reads back as itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/design/project.h"
#include "support/line_texts.h"
#include "support/project_builder.h"

namespace fw {
namespace {

using Line = Project::Line;

// Looks for a part of a line, not a whole one: "#Button_1" would also be found inside
// "#Button_10".
bool hasText(const DesignModel& m, const std::string& part) {
    return std::any_of(m.lines.begin(), m.lines.end(),
                       [&](const DesignLine& l) { return l.text.find(part) != std::string::npos; });
}

int count(const DesignModel& m, GadgetKind kind) {
    return int(std::count_if(m.lines.begin(), m.lines.end(), [&](const DesignLine& l) { return l.kind == kind; }));
}

// Sorted by x, which holds a column's number within its list, so the result follows the column
// order however the lines stand in the file. The pointers lead into the model and are good only
// until those lines are removed.
std::vector<const DesignLine*> columnsOf(const DesignModel& m, int32_t listId) {
    std::vector<const DesignLine*> out;
    for (const DesignLine& l : m.lines)
        if (l.kind == GadgetKind::ListIconColumn && l.parentId == listId) out.push_back(&l);
    std::sort(out.begin(), out.end(), [](auto a, auto b) { return a->x < b->x; });
    return out;
}

// Saving, opening in a new project and writing again must give the same bytes. A line left behind
// by a deletion that the reader would drop or rewrite shows up here, even if the case itself did
// not look for it.
void expectReadsBackAsItself(test::ProjectBuilder& p) {
    const std::string saved = p.save();
    // Declared before the project that refers to it, so it is destroyed after it. The one object
    // serves as both of the toolkit arguments.
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(saved);
    EXPECT_EQ(again.fileBytes(), saved);
}

// A situation with its own setup, action and checks in one function; the flag chooses whether the
// project is built with event procedures.
struct Case {
    const char* name;
    bool eventProcedures;
    std::function<void(test::ProjectBuilder&)> run;
};

TEST(EditCommands, DeleteAndAddItem) {
    const std::vector<Case> cases{
        {"only-column-takes-the-listicon", false,
         [](test::ProjectBuilder& p) {
             const Line list = p.add({.kind = GadgetKind::ListIcon, .x = 10, .y = 10, .width = 200, .height = 100});
             // A new list has one column. Deleting that column takes the whole list with it, so
             // neither kind may remain, nor the list's name anywhere in the text.
             p.project.select(p.firstColumnOf(list));
             EXPECT_TRUE(p.project.deleteSelection());
             EXPECT_EQ(count(p.model, GadgetKind::ListIcon), 0);
             EXPECT_EQ(count(p.model, GadgetKind::ListIconColumn), 0);
             EXPECT_FALSE(hasText(p.model, "#ListIcon_0"));
         }},
        {"first-of-three-columns", false,
         [](test::ProjectBuilder& p) {
             const Line list = p.add({.kind = GadgetKind::ListIcon, .x = 10, .y = 10, .width = 200, .height = 100});
             p.addColumn(list, "Size", 60);
             p.addColumn(list, "Date", 80);
             // The list itself stays when one of several columns goes, and its number is how the
             // remaining columns are found.
             const int32_t id = list->containerId;
             p.project.select(p.firstColumnOf(list));
             p.project.deleteSelection();
             const auto columns = columnsOf(p.model, id);
             ASSERT_EQ(columns.size(), 2u);
             // The second column has moved up to first place and kept its own title and width,
             // rather than taking over those of the deleted one.
             EXPECT_EQ(columns[0]->caption, "Size");
             EXPECT_EQ(columns[0]->width, 60);
             EXPECT_EQ(columns[1]->caption, "Date");
             // Column numbers start at 1, so Date moves from 3 to 2. The call in the text has to
             // follow, which the next check looks at.
             EXPECT_EQ(columns[1]->x, 2);
             EXPECT_TRUE(hasText(p.model, "AddGadgetColumn(#ListIcon_0, 2, \"Date\", 80)"));
             EXPECT_TRUE(hasText(p.model, "\"Size\", 60"));
         }},
        {"last-of-two-columns", false,
         [](test::ProjectBuilder& p) {
             const Line list = p.add({.kind = GadgetKind::ListIcon, .x = 10, .y = 10, .width = 200, .height = 100});
             const Line second = p.addColumn(list, "Size", 60);
             p.project.select(second);
             p.project.deleteSelection();
             // The list's line was not removed, so its iterator may still be used after the
             // deletion.
             const auto columns = columnsOf(p.model, list->containerId);
             ASSERT_EQ(columns.size(), 1u);
             // The caption a list's first column gets when it is created without one.
             EXPECT_EQ(columns[0]->caption, "Column1");
             EXPECT_FALSE(hasText(p.model, "\"Size\""));
         }},
        {"panel-with-everything-on-its-pages", false,
         [](test::ProjectBuilder& p) {
             const Line panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 300, .height = 200});
             const Line page2 = p.addTab(panel, "Two");
             // The line right after the panel is its first page, which is created along with it,
             // so this button lies on page one and the container below on page two.
             p.add({.kind = GadgetKind::Button, .x = 20, .y = 50, .width = 40, .height = 20,
                    .parent = std::next(panel)->containerId});
             const Line box = p.add({.kind = GadgetKind::Container, .x = 20, .y = 50, .width = 100, .height = 100,
                                     .parent = page2->containerId});
             p.add({.kind = GadgetKind::CheckBox, .x = 30, .y = 60, .width = 40, .height = 20,
                    .parent = box->containerId});
             // Lies outside the panel, to show that the deletion does not reach beyond it.
             const Line stays = p.add({.kind = GadgetKind::Text, .x = 350, .y = 10, .width = 40, .height = 20});
             p.project.select(panel);
             p.project.deleteSelection();
             // One selected panel has to take its pages, the gadgets on both of them, the check
             // box nested one level deeper and the closing lines.
             for (GadgetKind k : {GadgetKind::Panel, GadgetKind::PanelTab, GadgetKind::Button, GadgetKind::Container,
                                  GadgetKind::CheckBox, GadgetKind::CloseGadgetList})
                 EXPECT_EQ(count(p.model, k), 0) << int(k);
             EXPECT_FALSE(hasText(p.model, "#Panel_0"));
             EXPECT_FALSE(hasText(p.model, "#CheckBox_0"));
             EXPECT_EQ(stays->kind, GadgetKind::Text);
         }},
        {"container-whose-children-have-event-procedures", true,
         [](test::ProjectBuilder& p) {
             const Line box = p.add({.kind = GadgetKind::Container, .x = 10, .y = 10, .width = 200, .height = 150});
             p.add({.kind = GadgetKind::Button, .x = 30, .y = 30, .width = 40, .height = 20,
                    .parent = box->containerId});
             // Makes sure the procedure exists beforehand; without this the check for its absence
             // would pass even if none had been written.
             EXPECT_TRUE(hasText(p.model, "Button_0_Event"));
             p.project.select(box);
             p.project.deleteSelection();
             // The short name covers the gadget call, its constant and the event procedure at
             // once. The button was not selected itself, so its procedure has to go because its
             // container went.
             EXPECT_FALSE(hasText(p.model, "Button_0"));
             EXPECT_FALSE(hasText(p.model, "Container_0"));
             EXPECT_EQ(count(p.model, GadgetKind::CloseGadgetList), 0);
         }},
        {"splitter-leaves-its-children", false,
         [](test::ProjectBuilder& p) {
             const Line a = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
             const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 40, .width = 40, .height = 20});
             // Refers to the two buttons by the constants they received in order of creation.
             const Line s = p.add({.kind = GadgetKind::Splitter, .x = 5, .y = 5, .width = 60, .height = 60,
                                   .splitFirst = "#Button_0", .splitSecond = "#Button_1"});
             // Adding the splitter marks both buttons as its halves. The mark has to be seen here
             // for its clearing below to prove anything.
             ASSERT_TRUE(a->splitChild && b->splitChild);
             p.project.select(s);
             p.project.deleteSelection();
             EXPECT_EQ(count(p.model, GadgetKind::Splitter), 0);
             // Unlike a container, a splitter does not take its parts along; they turn back into
             // ordinary gadgets.
             EXPECT_FALSE(a->splitChild || b->splitChild);
             EXPECT_TRUE(hasText(p.model, "ButtonGadget(#Button_1"));
         }},
        {"locked-object-survives", false,
         [](test::ProjectBuilder& p) {
             const Line a = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
             const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 40, .width = 40, .height = 20});
             // Select all is asked for both buttons, but the locked one has to be there
             // afterwards. The test looks at the outcome and not at which of the two steps passes
             // it over.
             p.setLock(a, true);
             p.project.selectAll();
             p.project.deleteSelection();
             EXPECT_TRUE(hasText(p.model, "#Button_0"));
             EXPECT_FALSE(hasText(p.model, "#Button_1"));
             (void)b;
         }},
        {"a-font-line-goes-with-its-gadget", false,
         [](test::ProjectBuilder& p) {
             const Line a = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
             p.setFont(a, "Arial", 10, 0x100);
             // Shows that the font line was written, so that its absence after the deletion counts
             // for something.
             EXPECT_TRUE(hasText(p.model, "SetGadgetFont(#Button_0"));
             p.project.select(a);
             p.project.deleteSelection();
             EXPECT_FALSE(hasText(p.model, "SetGadgetFont(#Button_0"));
         }},
        {"tab-between-tab-1-and-tab-3", false,
         [](test::ProjectBuilder& p) {
             const Line panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 300, .height = 200});
             // The second page is given the caption that a third page would otherwise get, so
             // number and caption no longer match.
             p.addTab(panel, "Tab 3");
             p.project.select(panel);
             std::optional<Line> tab = p.project.addItem();
             ASSERT_TRUE(tab);
             // The new page is number 3, but "Tab 3" is already in use, so its caption is "Tab 4".
             EXPECT_EQ((*tab)->x, 3);
             EXPECT_EQ((*tab)->caption, "Tab 4");
             // The new page becomes the active one, while the current line stays on the panel and
             // does not move to the page.
             EXPECT_EQ(panel->activeTab, 3);
             EXPECT_EQ(p.model.lines.current(), panel);
         }},
        {"deleting-a-tab-renumbers-the-later-ones", false,
         [](test::ProjectBuilder& p) {
             const Line panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 300, .height = 200});
             p.addTab(panel, "Two");
             const Line third = p.addTab(panel, "Three");
             // Put on the first page, so that deleting that page has a gadget to take with it.
             p.add({.kind = GadgetKind::Button, .x = 20, .y = 50, .width = 40, .height = 20,
                    .parent = std::next(panel)->containerId});
             p.project.select(std::next(panel));
             p.project.deleteSelection();
             // Three pages become two, and the last moves from number 3 to 2. The iterator taken
             // before the deletion still leads to its line.
             EXPECT_EQ(third->x, 2);
             EXPECT_EQ(count(p.model, GadgetKind::PanelTab), 2);
             EXPECT_EQ(count(p.model, GadgetKind::Button), 0);
             // With the first page gone, the page now numbered 1 is the active one.
             EXPECT_EQ(panel->activeTab, 1);
         }},
        {"column-added-to-a-listicon", false,
         [](test::ProjectBuilder& p) {
             const Line list = p.add({.kind = GadgetKind::ListIcon, .x = 10, .y = 10, .width = 200, .height = 100});
             // Selects the column and not the list: adding an item has to find the list that the
             // column belongs to.
             p.project.select(p.firstColumnOf(list));
             std::optional<Line> column = p.project.addItem();
             ASSERT_TRUE(column);
             // Caption and number both follow from the one column already there, and 100 is the
             // width a column gets when none is given.
             EXPECT_EQ((*column)->caption, "Column2");
             EXPECT_EQ((*column)->x, 2);
             EXPECT_EQ((*column)->width, 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new project for each case, so that no case depends on what an earlier one left behind.
        test::ProjectBuilder p(false, c.eventProcedures);
        c.run(p);
        // An ASSERT inside a case leaves just that case's function, so this check is reached even
        // after such a failure.
        expectReadsBackAsItself(p);
    }
}

}  // namespace
}  // namespace fw
