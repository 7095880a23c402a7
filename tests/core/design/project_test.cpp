// The door of the open project: every change announces what it changed,
// each fact once, after the model is whole again, and keeps the changed
// flag; the file it leaves reads back as itself.
#include "core/design/project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include <unistd.h>

#include "core/model/design_model.h"
#include "core/model/kind_traits.h"
#include "support/model_compare.h"
#include "support/project_builder.h"

namespace fw {
namespace {

// The GUI gets the model read-only.
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<Project&>().model())>>,
              "the project's model must be read-only to its callers");

using Line = Project::Line;

// What the listener heard (the toolkit's own calls left out).
std::vector<std::string> heard(const std::vector<std::string>& transcript) {
    // Compared with the first word of each transcript entry. These are calls the project makes to
    // ask the toolkit for something, and they stand in the same transcript as the announcements,
    // so a new toolkit call of that sort has to be listed here or the door cases will hear it as
    // an announcement.
    static const std::set<std::string> toolkitCalls{"panelCurrentPage", "loadPicture", "releasePicture", "ask",
                                                    "requestFile", "requestFolder", "requestFont"};
    std::vector<std::string> out;
    // Arguments follow the name after a space, so only the part before it is looked up. An entry
    // without arguments, such as linesChanged, has no space: find gives npos and substr takes the
    // entry whole.
    for (const std::string& entry : transcript)
        if (!toolkitCalls.count(entry.substr(0, entry.find(' ')))) out.push_back(entry);
    return out;
}

// The position is counted from the first line, and it is the number that announcements carry. It
// holds only until lines are put in or taken out above, so the cases work it out after their
// change.
std::size_t indexOf(const DesignModel& m, Line line) { return std::size_t(std::distance(m.lines.begin(), line)); }

// Gives lines.end() when no object has the constant, so a caller must know that the object is
// there before it reads through the result. Lines that are not objects are passed over even if
// they carry the same constant.
Line findConstant(const DesignModel& m, const std::string& constant) {
    return std::find_if(m.lines.begin(), m.lines.end(),
                        [&](const DesignLine& l) { return l.isObject && l.constant == constant; });
}

// The body reads back as the same file.
void expectFileReadsBackAsItself(test::ProjectBuilder& p) {
    // The second project gets a toolkit of its own, so opening the bytes there adds nothing to the
    // transcript of the project under test. Only bytes are compared here; expectDesignReadsBack
    // further down compares the models as well.
    const std::string first = p.save();
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(first);
    EXPECT_EQ(again.fileBytes(), first);
}

// A file of this test's own: CTest runs the tests of this binary side by side.
std::string scratchFile(const std::string& name) {
    // The prefix is glued to the front of the name, and no folder is made. A name with folders in
    // it therefore points into a folder that does not exist, which the test of a failed save
    // relies on.
    return testing::TempDir() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
           std::to_string(::getpid()) + "-" + name;
}

// Saves, so that the change to come starts from an unchanged project, and
// forgets what was heard so far.
void settle(test::ProjectBuilder& p) {
    // The transcript is emptied after the save and not before, so that whatever building and
    // saving announced is gone when the change begins.
    EXPECT_TRUE(p.project.save(scratchFile("door.kx")));
    p.toolkit.transcript.clear();
}

// The expected entries are worked out inside the change, after it has run, because the index of a
// drawn or added line is not known earlier.
struct Case {
    const char* name;
    // Builds what the change starts from; returns the change, which tells
    // what the listener must hear.
    std::function<std::vector<std::string>(test::ProjectBuilder&)> change;
};

// The list is built on the first call and lives until the program ends, so the reference handed
// back stays good for the whole loop over it.
const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"draw-a-button",
         [](test::ProjectBuilder& p) {
             p.project.drawObject({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20});
             const Line b = findConstant(p.model, "#Button_0");
             // The entries are expected in exactly this order, the preview first and the changed
             // flag last. A new line shifts the lines below it, so linesChanged is expected here,
             // where a change within one line gives lineTextChanged with its index.
             return std::vector<std::string>{"previewNeeded " + std::to_string(indexOf(p.model, b)), "linesChanged",
                                             "objectTreeChanged", "selectionChanged", "projectChanged 1"};
         }},
        {"draw-a-splitter-over-nothing-changes-nothing",
         [](test::ProjectBuilder& p) {
             // Nothing is selected and no object lies in the rectangle, so there are no two
             // objects to split. The refusal shows as an empty result, and the empty list means
             // that not even projectChanged may be heard.
             EXPECT_FALSE(p.project.drawObject({.kind = GadgetKind::Splitter, .x = 0, .y = 0, .width = 50, .height = 50}));
             return std::vector<std::string>{};
         }},
        {"caption",
         [](test::ProjectBuilder& p) {
             const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20});
             settle(p);
             p.project.setCaption(b, "Go");
             const std::string i = std::to_string(indexOf(p.model, b));
             // The new text touches one line, named by its index, and the object tree is told as
             // well. The move further down leaves the tree alone and gives geometryChanged in
             // place of previewNeeded.
             return std::vector<std::string>{"previewNeeded " + i, "lineTextChanged " + i, "objectTreeChanged",
                                             "projectChanged 1"};
         }},
        {"same-caption-again-is-no-change",
         [](test::ProjectBuilder& p) {
             const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20,
                                   .caption = "Go"});
             settle(p);
             // A setter given the value already there returns false and stays silent; the project
             // was saved just before, so a stray projectChanged would show up as an extra entry.
             EXPECT_FALSE(p.project.setCaption(b, "Go"));
             return std::vector<std::string>{};
         }},
        {"move-moves-the-preview-only",
         [](test::ProjectBuilder& p) {
             const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20});
             settle(p);
             // Only the position differs, from 10, 10 to 30, 40; width and height are handed over
             // again as they were, since the call takes all four.
             p.project.setGeometry(b, 30, 40, 80, 20);
             const std::string i = std::to_string(indexOf(p.model, b));
             return std::vector<std::string>{"geometryChanged " + i, "lineTextChanged " + i, "projectChanged 1"};
         }},
        {"add-a-tab",
         [](test::ProjectBuilder& p) {
             const Line panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 200, .height = 100});
             settle(p);
             p.project.addTab(panel);
             // The index is the panel's and not that of the new tab line: the preview to be drawn
             // again is the whole panel. The column case below expects the same of its list.
             return std::vector<std::string>{"previewNeeded " + std::to_string(indexOf(p.model, panel)),
                                             "linesChanged", "objectTreeChanged", "projectChanged 1"};
         }},
        {"add-a-column",
         [](test::ProjectBuilder& p) {
             const Line list = p.add({.kind = GadgetKind::ListIcon, .x = 10, .y = 10, .width = 200, .height = 100});
             settle(p);
             p.project.addColumn(list);
             return std::vector<std::string>{"previewNeeded " + std::to_string(indexOf(p.model, list)),
                                             "linesChanged", "objectTreeChanged", "projectChanged 1"};
         }},
        {"font",
         [](test::ProjectBuilder& p) {
             const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20});
             settle(p);
             p.project.setFont(b, {"Arial", 10, 0x100, 0});
             // The font is kept on a line of its own below the object, not in the object's line,
             // so linesChanged is expected. The preview hears previewFontChanged instead of a full
             // previewNeeded.
             return std::vector<std::string>{"previewFontChanged " + std::to_string(indexOf(p.model, b)),
                                             "fontAdded 1", "linesChanged", "projectChanged 1"};
         }},
        {"lock",
         [](test::ProjectBuilder& p) {
             const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20});
             settle(p);
             p.project.setLock(b, true);
             // The lock is kept in the text of the object's own line, so that it survives saving.
             // That is why one lineTextChanged is expected, and no entry for the preview.
             EXPECT_NE(b->text.find("=FW_Locked"), std::string::npos);
             return std::vector<std::string>{"lineTextChanged " + std::to_string(indexOf(p.model, b)),
                                             "selectionChanged", "projectChanged 1"};
         }},
        {"new-window",
         [](test::ProjectBuilder& p) {
             const int32_t n = p.project.addWindow("Second", 300, 200, 0xCC0000);
             // The builder's project already has window 1, the one the next case resizes, so the
             // added window gets number 2.
             EXPECT_EQ(n, 2);
             return std::vector<std::string>{"windowAdded 2", "linesChanged", "objectTreeChanged", "selectionChanged",
                                             "projectChanged 1"};
         }},
        {"window-geometry",
         [](test::ProjectBuilder& p) {
             p.project.setWindowGeometry(1, 20, 30, 320, 240);
             // The window is addressed by its number, but its line is announced by index. With a
             // single window in the project, the first Window line is the one that opens window 1.
             const auto open = std::find_if(p.model.lines.begin(), p.model.lines.end(),
                                            [](const DesignLine& l) { return l.kind == GadgetKind::Window; });
             return std::vector<std::string>{"windowGeometryChanged 1",
                                             "lineTextChanged " + std::to_string(indexOf(p.model, open)),
                                             "projectChanged 1"};
         }},
        {"options-switching-events-on",
         [](test::ProjectBuilder& p) {
             // The options are set as a whole, so the change starts from a copy of the present
             // ones; a freshly made ProjectOptions would alter more than the one field.
             ProjectOptions options = p.model.options;
             options.eventProcedures = 1;
             p.project.setOptions(options);
             return std::vector<std::string>{"linesChanged", "projectChanged 1"};
         }},
        {"open-replaces-the-project",
         [](test::ProjectBuilder& p) {
             p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20});
             const std::string bytes = p.save();
             settle(p);
             p.project.openBytes(bytes);
             // One projectReplaced stands for everything: no separate entries for lines, tree or
             // selection are expected. The flag is announced as 0 because a project just opened
             // has no unsaved change.
             return std::vector<std::string>{"projectReplaced", "projectChanged 0"};
         }},
    };
    return all;
}

// Each case gets a fresh builder, so no line, selection or changed flag carries over from the case
// before.
TEST(ProjectDoor, EachChangeAnnouncesWhatItChangedOnce) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        test::ProjectBuilder p(false);
        // Drops what building the project announced. The cases that do not call settle, such as
        // draw-a-button, depend on this.
        p.toolkit.transcript.clear();
        std::vector<std::string> expected = c.change(p);
        std::vector<std::string> got = heard(p.toolkit.transcript);
        EXPECT_EQ(got, expected);
        std::map<std::string, int> times;
        // Whole entries are counted, index included: previewNeeded for two different lines would
        // be two facts, while the same entry a second time brings its count to 2 and fails by
        // name.
        for (const std::string& entry : got) EXPECT_EQ(++times[entry], 1) << entry << " heard twice";
        expectFileReadsBackAsItself(p);
    }
}

TEST(ProjectDoor, DrawnPanelGetsItsFirstTabAndIsSelectedAlone) {
    test::ProjectBuilder p(false);
    const Line button = *p.project.drawObject({.kind = GadgetKind::Button, .x = 0, .y = 0, .width = 50, .height = 20});
    EXPECT_TRUE(button->selected);
    const Line panel = *p.project.drawObject({.kind = GadgetKind::Panel, .x = 0, .y = 40, .width = 200, .height = 100});
    // The button's Line is read again after the panel and its tab were put in, so drawing must
    // leave earlier Line values usable.
    EXPECT_FALSE(button->selected);
    EXPECT_TRUE(panel->selected);
    // The first tab must stand directly below its panel's line. The kind is asserted first, since
    // the caption check means nothing on another sort of line.
    const Line tab = std::next(panel);
    ASSERT_EQ(tab->kind, GadgetKind::PanelTab);
    EXPECT_EQ(tab->caption, "Tab 1");
    EXPECT_EQ(panel->traits, traitsOf(GadgetKind::Panel));
    // The panel stays the current line although its tab was added after it.
    EXPECT_EQ(p.model.lines.current(), panel);
}

TEST(ProjectDoor, SplitterTakesTheTwoSelectedObjectsOrTheTwoInsideItsRectangle) {
    test::ProjectBuilder p(false);
    // The buttons cover y 10 to 30, 40 to 60 and 70 to 90. The rectangle drawn next reaches from 0
    // to 65, so it holds the first two whole and misses the third.
    const Line a = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 40, .width = 40, .height = 20});
    const Line c = p.add({.kind = GadgetKind::Button, .x = 10, .y = 70, .width = 40, .height = 20});

    // A rectangle round exactly two.
    std::optional<Line> s = p.project.drawObject({.kind = GadgetKind::Splitter, .x = 0, .y = 0, .width = 60, .height = 65});
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)->splitFirst, "#Button_0");
    EXPECT_EQ((*s)->splitSecond, "#Button_1");
    EXPECT_TRUE(a->splitChild && b->splitChild);
    EXPECT_FALSE(c->splitChild);

    // Three selected: nothing.
    test::ProjectBuilder q(false);
    for (int i = 0; i < 3; ++i) {
        // The sum is an int, and braces refuse to narrow it silently, hence the cast. The buttons
        // come to stand at y 10, 40 and 70.
        const Line l = q.add({.kind = GadgetKind::Button, .x = 10, .y = int16_t(10 + 30 * i), .width = 40, .height = 20});
        q.project.select(l, false);
    }
    const std::string before = q.save();
    // The rectangle starts at x 200, far right of the buttons, which end at 50. Neither the
    // selection nor the rectangle yields exactly two objects, and the bytes must stay as they
    // were.
    EXPECT_FALSE(q.project.drawObject({.kind = GadgetKind::Splitter, .x = 200, .y = 0, .width = 60, .height = 60}));
    EXPECT_EQ(q.save(), before);

    // The Splitter just drawn is selected alone; the next one goes round
    // two others all the same.
    const Line d = p.add({.kind = GadgetKind::Button, .x = 100, .y = 10, .width = 40, .height = 20});
    const Line e = p.add({.kind = GadgetKind::Button, .x = 100, .y = 40, .width = 40, .height = 20});
    // One selected object does not make a pair, so the rectangle decides: x 90 to 150 and y 0 to
    // 65 hold just the two new buttons. The last check makes sure that the selected Splitter was
    // not taken as a child.
    p.project.select(*s);
    std::optional<Line> second = p.project.drawObject({.kind = GadgetKind::Splitter, .x = 90, .y = 0, .width = 60, .height = 65});
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)->splitFirst, d->constant);
    EXPECT_EQ((*second)->splitSecond, e->constant);
    EXPECT_FALSE((*s)->splitChild);
}

TEST(ProjectDoor, AddedTabTakesTheNextFreeNumber) {
    test::ProjectBuilder p(false);
    const Line panel = p.add({.kind = GadgetKind::Panel, .x = 0, .y = 0, .width = 200, .height = 100});
    p.addTab(panel, "Tab 3");
    const Line added = *p.project.addTab(panel);
    EXPECT_EQ(added->x, 3);
    // The caption goes on from the Tab 3 already there and becomes Tab 4, while x is 3: the two
    // numbers are not the same count.
    EXPECT_EQ(added->caption, "Tab 4");
}

TEST(ProjectDoor, SavingClearsTheChangedFlagAndAFailedSaveKeepsIt) {
    test::ProjectBuilder p(false);
    p.add({.kind = GadgetKind::Button, .x = 0, .y = 0, .width = 50, .height = 20});
    EXPECT_TRUE(p.project.isChanged());
    // The folder in this path does not exist, so the save fails. The flag must still be set
    // afterwards, or the user's unsaved work would pass for saved.
    EXPECT_FALSE(p.project.save(scratchFile("no-such-folder/x/door.kx")));
    EXPECT_TRUE(p.project.isChanged());
    EXPECT_TRUE(p.project.save(scratchFile("door.kx")));
    EXPECT_FALSE(p.project.isChanged());
}

TEST(ProjectDoor, ScrollAreaDrawnOnTheSurfaceKeepsItsFlagsAndStepThroughTheFile) {
    // The surface draws with no inner size: the line must still hold every
    // argument, or reading stops at the first empty one and loses the flags.
    test::ProjectBuilder p(false);
    const Line area = *p.project.drawObject({.kind = GadgetKind::ScrollArea, .x = 10, .y = 10, .width = 150, .height = 80});
    p.project.setFlags(area, 0x4);
    const std::string bytes = p.save();
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(bytes);
    EXPECT_EQ(test::designDifference(p.model, again.model()), "");
    EXPECT_EQ(again.fileBytes(), bytes);
    // The inner size its preview shows: twice the drawn size.
    EXPECT_EQ(area->splitFirst, "300");
    // For a scroll area splitFirst and splitSecond hold the inner width and height as text, where
    // a Splitter keeps the constants of its two children in them. Here 150 by 80 drawn gives 300
    // by 160.
    EXPECT_EQ(area->splitSecond, "160");
}

// Opens the bytes in a project of its own: what the designer holds must be
// what its file reads back as, and that file must save as itself.
void expectDesignReadsBack(Project& project) {
    // Both comparisons are needed. Bytes can save as themselves and yet be read with an object on
    // another window or page than the designer holds, which only the comparison of the models
    // shows.
    const std::string bytes = project.fileBytes();
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(bytes);
    EXPECT_EQ(test::designDifference(project.model(), again.model()), "");
    EXPECT_EQ(again.fileBytes(), bytes);
}

TEST(ProjectDoor, LinesAddedBelowTheOptionsHeadingBelongToTheOptionsBlock) {
    // A hand-edited file whose window stands below the options heading:
    // opening takes every line from the heading on as the options block,
    // so what the designer adds there must stand as opening will read it.
    const std::string file =
        "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Window 0\",  #KX_Window_SystemMenu )\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"Go\")\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n";
    for (const char* change : {"draw", "add-a-window", "add-a-column"}) {
        SCOPED_TRACE(change);
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(file);
        const std::string name = change;
        if (name == "draw") {
            ASSERT_TRUE(project.drawObject({.kind = GadgetKind::Button, .x = 10, .y = 40, .width = 80, .height = 24}));
        } else if (name == "add-a-window") {
            project.addWindow("Second", 200, 100, 0xCC0000);
        } else {
            // The file has no list, so one is drawn first and the column is added to it; both then
            // have to be placed rightly in relation to the heading.
            const auto list = project.drawObject({.kind = GadgetKind::ListIcon, .x = 10, .y = 40, .width = 200, .height = 80});
            ASSERT_TRUE(list);
            ASSERT_TRUE(project.addColumn(*list, "Size", 60));
        }
        expectDesignReadsBack(project);
    }
}

TEST(ProjectDoor, NewWindowOfAFileWithoutAProcedureEndLeavesTheOtherWindowWhole) {
    // Without a procedure end to follow, the new window's block must not
    // land in the middle of another window's objects, which would then be
    // read as the new window's.
    const std::string file =
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Window 0\",  #KX_Window_SystemMenu )\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"First\")\r\n"
        "    ButtonGadget(#Button_1, 10, 40, 80, 24, \"Second\")\r\n"
        "  Endif\r\n"
        "\r\n"
        "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
        "; FW_UseKX_Any = 0\r\n";
    test::RecordingToolkit toolkit;
    Project project(toolkit, toolkit);
    project.openBytes(file);
    const Line first = std::find_if(project.model().lines.begin(), project.model().lines.end(),
                                    [](const DesignLine& l) { return l.constant == "#Button_0"; });
    // The selected line now lies between the window's two objects. A new block placed next to the
    // selection would cut off #Button_1, which would then be read as the second window's.
    project.select(first, true);
    project.addWindow("Second", 200, 100, 0xCC0000);
    expectDesignReadsBack(project);
}

TEST(ProjectDoor, NewWindowOfAFileWhoseWindowGoesOnBelowTheOptionsHeading) {
    const std::string file =
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Window 0\",  #KX_Window_SystemMenu )\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"First\")\r\n"
        "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
        "ButtonGadget(#Button_1, 10, 40, 80, 24, \"Second\")\r\n";
    test::RecordingToolkit toolkit;
    Project project(toolkit, toolkit);
    project.openBytes(file);
    // Window 0 has neither Endif nor EndProcedure, and its second button stands below the heading.
    // A block put in at the heading would therefore take over #Button_1 when the file is read
    // again.
    project.addWindow("Second", 200, 100, 0xCC0000);
    expectDesignReadsBack(project);
}

TEST(ProjectDoor, ObjectDrawnOnAWindowWithAPageLeftOpenStaysOnTheWindow) {
    // A tab line opens its page's list until the next tab or the panel's
    // close; a tab of a panel of another window, or one standing after its
    // panel's close, leaves that page open to the window's end.
    const char* const windows[] = {
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Contact\", 0)\r\n"
        "    PanelGadget(#Panel_0, 10, 10, 300, 150)\r\n"
        "    AddGadgetItem(#Panel_0, -1, \"Message\")\r\n"
        "    CloseGadgetList()\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n"
        "Procedure Open_Window_1()\r\n"
        "  If OpenWindow(#Window_1, 5, 5, 400, 200, \"Other\", 0)\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"First\")\r\n"
        "    AddGadgetItem(#Panel_0, -1, \"History\")\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n",
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Contact\", 0)\r\n"
        "    PanelGadget(#Panel_0, 10, 10, 300, 150)\r\n"
        "    AddGadgetItem(#Panel_0, -1, \"Message\")\r\n"
        "    CloseGadgetList()\r\n"
        "    AddGadgetItem(#Panel_0, -1, \"History\")\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"On the page\")\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n",
    };
    // In the first text a tab of window 0's panel stands in window 1; in the second the tab
    // follows the panel's CloseGadgetList. Either way the last window ends with a page still open.
    for (const char* file : windows) {
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(file);
        // The object below is drawn without a parent, so the current window decides where it goes.
        // The last window is the one with the open page in both texts.
        project.setCurrentWindow(project.model().windows.back().number);
        ASSERT_TRUE(project.drawObject({.kind = GadgetKind::String, .x = 10, .y = 170, .width = 80, .height = 20}));
        expectDesignReadsBack(project);
    }
}

TEST(ProjectDoor, ObjectDrawnOnAWindowWithAContainerLeftOpenStaysOnTheWindow) {
    // Everything below a container that is never closed is read as inside
    // it: an object drawn on the window goes before that container.
    const std::string file =
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Window 0\", 0)\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"First\")\r\n"
        "    ContainerGadget(#Container_0, 100, 50, 200, 100)\r\n"
        "    PanelGadget(#Panel_0, 5, 5, 150, 80)\r\n"
        "    AddGadgetItem(#Panel_0, 1, \"Tab 1\")\r\n"
        "    ButtonGadget(#Button_1, 5, 5, 80, 24, \"On the page\")\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n";
    // Only 0 is a real parent, the window itself. The -1 just marks the second round, in which the
    // container's own id is looked up, as it is known only once the file is open.
    for (const int32_t parent : {0, -1}) {
        SCOPED_TRACE(parent == 0 ? "on the window" : "in the container");
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(file);
        int32_t target = 0;
        if (parent != 0)
            for (const DesignLine& l : project.model().lines)
                if (l.constant == "#Container_0") target = l.containerId;
        // The two rounds need different places: an object of the window must stand above the
        // container's line, and one of the container must stay off the page of #Panel_0, which is
        // never closed either.
        ASSERT_TRUE(project.drawObject({.kind = GadgetKind::Button, .x = 10, .y = 170, .width = 80, .height = 24,
                                        .parent = target}));
        expectDesignReadsBack(project);
    }
}

TEST(ProjectDoor, ColumnsAddedToAListIconWithAFontLeaveTheFontLineWithinReach) {
    // Reading gives an object the font of a font line among the four lines
    // below it: new columns go below that line, not between.
    test::ProjectBuilder p(false);
    const Line list = p.add({.kind = GadgetKind::ListIcon, .x = 10, .y = 10, .width = 300, .height = 100});
    p.setFont(list, "Tahoma", 9, 0);
    // Five columns are one more than the four lines that reading looks through. Put between the
    // list and its font line, they would push that line out of reach and the list would lose its
    // font.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(p.project.addColumn(list, "", 50));
    expectDesignReadsBack(p.project);
}

TEST(ProjectDoor, FilesWrittenByHandReadBackAfterAnEdit) {
    // Hand-written lines the designer rewrites must read back as the objects
    // it holds: an options value other than 0 and 1, a scroll area without
    // its inner size, a panel never closed that gets a tab.
    const std::string head =
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n";
    // Kept apart from the head because the cases end their windows at different places: one goes
    // on with an options block after it, another with a whole second window that needs the same
    // ending.
    const std::string tail =
        "  Endif\r\n"
        "EndProcedure\r\n";
    struct WrittenCase {
        const char* situation;
        std::string body;
        std::function<void(Project&)> edit;
    };
    // Gives the first line with that constant, whether or not it is an object. The edits that use
    // it capture it by reference, which holds because they run before this test returns.
    auto find = [](Project& p, const char* name) {
        return std::find_if(p.model().lines.begin(), p.model().lines.end(),
                            [&](const DesignLine& l) { return l.constant == name; });
    };
    const WrittenCase cases[] = {
        {"any-option-of-five", "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"A\")\r\n" + tail +
                                   "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n; FW_UseKX_Any = 5\r\n",
         [](Project& p) { p.addWindow("Second", 200, 100, 0xCC0000); }},
        {"scroll-area-without-its-inner-size", "    ScrollAreaGadget(#Area, 10, 10, 200, 150, , , 0)\r\n    CloseGadgetList()\r\n" + tail,
         [&](Project& p) {
             // The flags stand past the gap the hand left: they are refused
             // (and nothing is written), while the place before it moves.
             const std::string before = p.fileBytes();
             EXPECT_FALSE(p.setFlags(find(p, "#Area"), 0x1));
             // A refused change must leave the file byte for byte as it was, so the bytes were
             // taken before the attempt.
             EXPECT_EQ(p.fileBytes(), before);
             ASSERT_TRUE(p.setGeometry(find(p, "#Area"), 20, 10, 200, 150));
         }},
        {"column-of-the-list-standing-in-another-window",
         "    ListIconGadget(#List, 10, 10, 200, 100, \"Name\", 100)\r\n" + tail +
             "Procedure Open_Window_1()\r\n  If OpenWindow(#Window_1, 5, 5, 400, 200, \"Other\", 0)\r\n"
             "    AddGadgetColumn(#List, 2, \"Size\", 60)\r\n" + tail,
         [&](Project& p) { ASSERT_TRUE(p.addColumn(find(p, "#List"), "Date", 80)); }},
        {"panel-never-closed", "    PanelGadget(#Panel_0, 10, 10, 300, 150)\r\n    ButtonGadget(#Button_0, 5, 5, 80, 24, \"In\")\r\n" + tail,
         [&](Project& p) { ASSERT_TRUE(p.addTab(find(p, "#Panel_0"), "Page")); }},
    };
    for (const WrittenCase& c : cases) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(head + c.body);
        // An ASSERT that fails inside an edit leaves only that lambda, so the read-back below
        // still runs and the remaining cases are still tried.
        c.edit(project);
        expectDesignReadsBack(project);
    }
}

}  // namespace
}  // namespace fw
