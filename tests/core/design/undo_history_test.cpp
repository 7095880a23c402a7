// Undo and redo through the project's door: every kind of change played
// back gives the file it started from byte for byte, and played forward
// again the file it made; the changed flag follows the history.
#include "core/design/undo_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/design/project.h"
#include "support/model_compare.h"
#include "support/project_builder.h"
#include "support/random_changes.h"

namespace fw {
namespace {

using Line = Project::Line;
using K = GadgetKind;

// Finds the first object with this name; K::Plain, the default, means any kind. The kind matters
// for panels, since a tab carries its panel's name. Returns end() when nothing matches, so check
// before dereferencing.
Line findConstant(const DesignModel& m, const std::string& constant, K kind = K::Plain) {
    return std::find_if(m.lines.begin(), m.lines.end(), [&](const DesignLine& l) {
        return l.isObject && l.constant == constant && (kind == K::Plain || l.kind == kind);
    });
}

// Test name and process number keep tests running side by side from writing the same file. Call it
// from inside a running test: outside one there is no current test info to ask.
std::string scratchFile(const std::string& name) {
    return testing::TempDir() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
           std::to_string(::getpid()) + "-" + name;
}

// The model with what the history leaves to the designer taken out: undo
// chooses the selection itself.
DesignModel withoutSelection(const DesignModel& m) {
    // Works on a copy, so the project under test keeps its selection.
    DesignModel copy = m;
    for (DesignLine& l : copy.lines) l.selected = 0;
    return copy;
}

// A window with a Panel (objects on two pages), a Container holding a
// button, a ListIcon with a second column, an Image and a String.
struct Scene {
    // These are iterators into the project's lines. One of them dies when its line is deleted, and
    // undoing the deletion makes a new record, so tests then look the object up again by name.
    Line panel, page2, container, list, image, text;
};
// Later tests name objects by the numbers given here: the button on the panel's page is
// "#Button_0" and the one in the container "#Button_1". Changing the order of the drawings changes
// those names.
Scene buildScene(test::ProjectBuilder& p) {
    Scene s;
    s.panel = p.add({.kind = K::Panel, .x = 10, .y = 10, .width = 200, .height = 120});
    // The panel comes with a first tab of its own, recognised by its parent being the panel's
    // container number. The second is added below.
    const Line page1 = std::find_if(p.model.lines.begin(), p.model.lines.end(), [&](const DesignLine& l) {
        return l.kind == K::PanelTab && l.parentId == s.panel->containerId;
    });
    s.page2 = p.addTab(s.panel, "Options");
    p.add({.kind = K::Button, .x = 20, .y = 50, .width = 80, .height = 20, .parent = page1->containerId});
    p.add({.kind = K::CheckBox, .x = 20, .y = 60, .width = 90, .height = 20, .caption = "Sound",
           .parent = s.page2->containerId});
    s.container = p.add({.kind = K::Container, .x = 250, .y = 10, .width = 150, .height = 100});
    p.add({.kind = K::Button, .x = 260, .y = 20, .width = 60, .height = 20, .parent = s.container->containerId});
    s.list = p.add({.kind = K::ListIcon, .x = 10, .y = 150, .width = 200, .height = 100});
    p.addColumn(s.list, "Size", 60);
    s.image = p.add({.kind = K::Image, .x = 250, .y = 150, .width = 40, .height = 40});
    s.text = p.add({.kind = K::String, .x = 300, .y = 150, .width = 100, .height = 20});
    return s;
}

// One kind of change for the round trip test. It has to alter the saved file and count as exactly
// one step; selecting objects beforehand adds no step, so a case may set up its own selection.
struct StepCase {
    const char* name;
    // Goes to the builder as its second argument, so the scene itself is already drawn with event
    // procedures.
    bool eventProcedures;
    // Returns whether the change reported that it did something.
    std::function<bool(test::ProjectBuilder&, Scene&)> change;
};

const std::vector<StepCase>& stepCases() {
    // Built on first use and shared afterwards. The lambdas capture nothing and get their project
    // and scene as arguments, so no case can affect another.
    static const std::vector<StepCase> all{
        {"draw-a-button", false,
         [](test::ProjectBuilder& p, Scene&) {
             return p.project.drawObject({.kind = K::Button, .x = 300, .y = 200, .width = 80, .height = 20})
                 .has_value();
         }},
        {"draw-a-panel-with-its-first-tab-and-events", true,
         [](test::ProjectBuilder& p, Scene&) {
             return p.project.drawObject({.kind = K::Panel, .x = 300, .y = 200, .width = 100, .height = 80})
                 .has_value();
         }},
        {"draw-a-listicon-into-a-container", false,
         [](test::ProjectBuilder& p, Scene& s) {
             return p.project
                 .drawObject({.kind = K::ListIcon, .x = 260, .y = 50, .width = 80, .height = 40,
                              .parent = s.container->containerId})
                 .has_value();
         }},
        {"draw-a-splitter-over-two-selected", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // The splitter takes the two selected objects as its sides: true starts a new
             // selection, false adds to it. The rectangle spans both, from the image at x 250 to
             // the end of the text field at 400.
             p.project.select(s.image, true);
             p.project.select(s.text, false);
             return p.project.drawObject({.kind = K::Splitter, .x = 250, .y = 150, .width = 150, .height = 40})
                 .has_value();
         }},
        {"move-a-container-with-its-child", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // Same size, new corner: the move has to carry the child along, and one undo must
             // bring both back.
             p.project.select(s.container, true);
             return p.project.applyGeometry(Rect{270, 30, 150, 100});
         }},
        {"resize-two-selected", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // The panel is selected last and is thus the current object, which the rectangle is
             // meant for: it keeps its corner at 10, 10 and grows from 200 by 120 to 230 by 140.
             p.project.select(s.text, true);
             p.project.select(s.panel, false);
             return p.project.applyGeometry(Rect{10, 10, 230, 140});
         }},
        {"set-geometry", false,
         [](test::ProjectBuilder& p, Scene& s) { return p.project.setGeometry(s.text, 310, 170, 90, 22); }},
        {"column-width", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // A column has a width and no place or height of its own, so zeros fill the other
             // arguments.
             return p.project.setGeometry(p.firstColumnOf(s.list), 0, 0, 140, 0);
         }},
        {"nudge", false,
         [](test::ProjectBuilder& p, Scene& s) {
             p.project.select(s.text, true);
             return p.project.nudge(10, 0, 0, 0, SurfaceSettings{});
         }},
        {"delete-a-panel-with-objects-on-two-pages", true,
         [](test::ProjectBuilder& p, Scene& s) {
             // The widest deletion of the table: both tabs, the objects on them and, with event
             // procedures on, the code belonging to them must return in a single undo.
             p.project.select(s.panel, true);
             return p.project.deleteSelection();
         }},
        {"delete-a-tab", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // The page holds a check box, so deleting the tab has to take an object with it.
             p.project.select(s.page2, true);
             return p.project.deleteSelection();
         }},
        {"delete-the-first-column", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // This column came with the list itself; the scene added the second one.
             p.project.select(p.firstColumnOf(s.list), true);
             return p.project.deleteSelection();
         }},
        {"delete-three-objects", false,
         [](test::ProjectBuilder& p, Scene& s) {
             p.project.select(s.container, true);
             p.project.select(s.list, false);
             p.project.select(s.text, false);
             return p.project.deleteSelection();
         }},
        {"add-item-to-a-panel", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // addItem takes no target but works on the selection, so the panel has to be selected
             // first.
             p.project.select(s.panel, true);
             return p.project.addItem().has_value();
         }},
        {"add-a-column", false,
         [](test::ProjectBuilder& p, Scene& s) { return p.project.addColumn(s.list, "Date", 80).has_value(); }},
        {"lock", false, [](test::ProjectBuilder& p, Scene& s) { return p.project.setLock(s.text, true); }},
        {"caption", false, [](test::ProjectBuilder& p, Scene& s) { return p.project.setCaption(s.text, "Name"); }},
        {"tab-caption", false,
         [](test::ProjectBuilder& p, Scene& s) { return p.project.setCaption(s.page2, "Extras"); }},
        {"font-on-one-object", false,
         [](test::ProjectBuilder& p, Scene& s) { return p.project.setFont(s.text, {"Arial", 10, 0x100, 0}); }},
        {"font-on-the-selection", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // The container is current and the text field merely selected, yet one call for both
             // must make one step.
             p.project.select(s.text, true);
             p.project.select(s.container, false);
             return p.project.applyFont({"Courier New", 9, 0x200, 0x0000FF});
         }},
        {"image", false,
         [](test::ProjectBuilder& p, Scene& s) {
             // The toolkit must know the picture before setImage asks for it. Its 48 by 32 differ
             // from the 40 by 40 of the image in the scene.
             p.toolkit.pictures["logo.png"] = Picture{0, 48, 32};
             return p.project.setImage(s.image, "logo.png");
         }},
        {"new-window", false,
         [](test::ProjectBuilder& p, Scene&) { return p.project.addWindow("Second", 300, 200, 0xCC0000) != 0; }},
        {"window-geometry", false,
         [](test::ProjectBuilder& p, Scene&) { return p.project.setWindowGeometry(1, 40, 50, 500, 300); }},
        {"options-switch-events-on", false,
         [](test::ProjectBuilder& p, Scene&) {
             // Two options change in one call, which must still be one step.
             ProjectOptions o = p.model.options;
             o.eventProcedures = 1;
             o.includeXPSkins = 1;
             return p.project.setOptions(o);
         }},
        {"options-switch-the-form", false,
         [](test::ProjectBuilder& p, Scene&) {
             ProjectOptions o = p.model.options;
             o.useAnyMode = 1;
             return p.project.setOptions(o);
         }},
    };
    return all;
}

TEST(UndoHistory, EveryKindOfStepUndoesAndRedoesByteForByte) {
    for (const StepCase& c : stepCases()) {
        SCOPED_TRACE(c.name);
        test::ProjectBuilder p(false, c.eventProcedures);
        // Registered and set before the starting state is taken, so the image case replaces a
        // picture instead of setting a first one.
        p.toolkit.pictures["first.bmp"] = Picture{0, 40, 40};
        Scene s = buildScene(p);
        p.project.setImage(s.image, "first.bmp");
        // Saving to a file marks this position as the saved one. The builder's p.save() just
        // returns the bytes and leaves the mark alone; otherwise isChanged() could not be true
        // after the change below.
        ASSERT_TRUE(p.project.save(scratchFile("start.kx")));
        const std::string before = p.save();
        const DesignModel modelBefore = withoutSelection(p.model);
        // The scene has left steps of its own in the history, so the test counts from here and not
        // from 0.
        const std::size_t position = p.project.history().position();

        ASSERT_TRUE(c.change(p, s)) << "the change did nothing";
        const std::string after = p.save();
        const DesignModel modelAfter = withoutSelection(p.model);
        // A change that left the file as it was would make the undo check below pass without
        // proving anything.
        ASSERT_NE(before, after);
        EXPECT_EQ(p.project.history().position(), position + 1) << "the change is not exactly one step";
        EXPECT_TRUE(p.project.isChanged());

        ASSERT_TRUE(p.project.undo());
        EXPECT_EQ(p.save(), before);
        // The records are compared as well as the bytes, because a field that never reaches the
        // file could come back wrong unnoticed.
        EXPECT_EQ(test::modelDifference(modelBefore, withoutSelection(p.model)), "");
        EXPECT_FALSE(p.project.isChanged()) << "back at the saved state";
        EXPECT_TRUE(p.project.canRedo());

        ASSERT_TRUE(p.project.redo());
        EXPECT_EQ(p.save(), after);
        EXPECT_EQ(test::modelDifference(modelAfter, withoutSelection(p.model)), "");
        EXPECT_TRUE(p.project.isChanged());
        EXPECT_FALSE(p.project.canRedo());

        // Once more each way: playing a step leaves the history able to play it again.
        ASSERT_TRUE(p.project.undo());
        EXPECT_EQ(p.save(), before);
        ASSERT_TRUE(p.project.redo());
        EXPECT_EQ(p.save(), after);

        // The current window and line are the project's own.
        const int32_t window = p.model.currentWindowNumber;
        // Undoing a new window, or redoing one, must not leave the current number pointing at a
        // window that is not there.
        EXPECT_TRUE(std::any_of(p.model.windows.begin(), p.model.windows.end(),
                                [&](const DesignWindow& w) { return w.number == window; }));
        EXPECT_TRUE(p.model.lines.hasCurrent());
    }
}

TEST(UndoHistory, UndoSelectsWhatItPutBackAndTheRedoOfADrawingTheDrawnObject) {
    test::ProjectBuilder p(false);
    Scene s = buildScene(p);
    // Noted before the deletion, since s.container cannot be used after it. The record put back
    // must have the same number, or its child would lose its parent.
    const int32_t containerId = s.container->containerId;
    p.project.select(s.container, true);
    ASSERT_TRUE(p.project.deleteSelection());
    ASSERT_TRUE(p.project.undo());
    // The container comes back selected, its child follows it unselected.
    std::vector<std::string> selected;
    for (const DesignLine& l : p.model.lines)
        if (l.selected) selected.push_back(l.constant);
    // Comparing the whole list also shows that the child is not selected along with its container.
    EXPECT_EQ(selected, std::vector<std::string>{"#Container_0"});
    ASSERT_TRUE(p.model.lines.hasCurrent());
    const Line container = p.model.lines.current();
    EXPECT_EQ(container->containerId, containerId);
    // A move of the container put back moves its child once, as before.
    const Line child = findConstant(p.model, "#Button_1");
    ASSERT_NE(child, p.model.lines.end());
    const int16_t childX = child->x;
    // Were the child selected too, it could be moved once as a selected object and once more with
    // its container, ending 20 further on instead of 10.
    ASSERT_TRUE(p.project.applyGeometry(Rect{container->x + 10, container->y, 150, 100}));
    EXPECT_EQ(child->x, childX + 10);

    test::ProjectBuilder q(false);
    q.project.drawObject({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 20});
    q.project.undo();
    // Undoing the drawing removes the one object there was, and nothing else may be selected in
    // its place.
    EXPECT_EQ(std::count_if(q.model.lines.begin(), q.model.lines.end(), [](const DesignLine& l) { return l.selected; }), 0);
    q.project.redo();
    ASSERT_TRUE(q.model.lines.hasCurrent());
    EXPECT_EQ(q.model.lines.current()->constant, "#Button_0");
    EXPECT_TRUE(q.model.lines.current()->selected);
}

TEST(UndoHistory, UndoAnnouncesThePreviewsItTakesAwayAndTheOnesItPutsBack) {
    test::ProjectBuilder p(false);
    Scene s = buildScene(p);
    // The previews the GUI made for the container and its child.
    const Line child = findConstant(p.model, "#Button_1");
    // Plays the GUI's part: the project learns which widgets stand for a line, so that it can name
    // them when the line goes.
    p.project.recordPreview(s.container, {.widget = 501, .hostWidget = 502});
    p.project.recordPreview(child, {.widget = 503});
    p.project.select(s.container, true);
    ASSERT_TRUE(p.project.deleteSelection());

    // Cleared so that the checks below see the announcements of the undo alone and not those of
    // the deletion.
    p.toolkit.transcript.clear();
    ASSERT_TRUE(p.project.undo());
    const Line container = findConstant(p.model, "#Container_0");
    const Line back = findConstant(p.model, "#Button_1");
    // Announcements name a line by its place, so the index is worked out after the undo, when the
    // lines have their final order.
    auto index = [&](Line l) { return std::to_string(std::distance(p.model.lines.begin(), l)); };
    EXPECT_TRUE(p.toolkit.saw("previewNeeded " + index(container)));
    EXPECT_TRUE(p.toolkit.saw("previewNeeded " + index(back)));
    EXPECT_TRUE(p.toolkit.saw("linesChanged"));
    EXPECT_TRUE(p.toolkit.saw("objectTreeChanged"));
    EXPECT_TRUE(p.toolkit.saw("selectionChanged"));
    // Undo has to announce the lines it touched. Reporting a replaced project would make the GUI
    // build everything anew.
    EXPECT_FALSE(p.toolkit.saw("projectReplaced"));
    // A record put back has no preview yet.
    EXPECT_EQ(container->widget, 0);

    // Other numbers than before the deletion: the redo must report the widgets recorded now, 601
    // and 603, not the old 501 and 503.
    p.project.recordPreview(container, {.widget = 601, .hostWidget = 602});
    p.project.recordPreview(back, {.widget = 603});
    p.toolkit.transcript.clear();
    ASSERT_TRUE(p.project.redo());
    EXPECT_TRUE(p.toolkit.saw("previewRemoved 601"));
    EXPECT_TRUE(p.toolkit.saw("previewRemoved 603"));

    // A move played back moves the preview and keeps its widget.
    p.project.recordPreview(s.text, {.widget = 700});
    p.project.select(s.text, true);
    ASSERT_TRUE(p.project.nudge(0, 10, 0, 0, SurfaceSettings{}));
    p.toolkit.transcript.clear();
    ASSERT_TRUE(p.project.undo());
    EXPECT_EQ(s.text->widget, 700);
    EXPECT_FALSE(p.toolkit.saw("previewRemoved 700"));
    // A move changes the text of a line but neither adds nor removes one, so the single line is
    // announced and not the whole list.
    EXPECT_TRUE(p.toolkit.saw("lineTextChanged " + index(s.text)));
    EXPECT_FALSE(p.toolkit.saw("linesChanged"));
}

TEST(UndoHistory, TypingInOneFieldIsOneStepWhileTheKeyStays) {
    test::ProjectBuilder p(false);
    const Line b = p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 20, .caption = "Go"});
    const std::string start = p.save();
    const std::size_t position = p.project.history().position();
    for (const char* text : {"G", "Ga", "Gam", "Game"}) {
        // The key is set before every edit because it holds for the next change alone; a change
        // made without setting it counts as unkeyed, as the sequence further down shows.
        p.project.setMergeKey("caption #Button_0");
        ASSERT_TRUE(p.project.setCaption(b, text));
    }
    EXPECT_EQ(p.project.history().position(), position + 1);
    // Steps are numbered from 0 and the position counts the steps done, so the step that led from
    // position to position + 1 has the number position.
    const std::size_t oneEdit = p.project.history().stepBytes(position);
    // Another field, or the same field after an unkeyed change, is a new step.
    p.project.setMergeKey("x #Button_0");
    p.project.setGeometry(b, 20, 10, 80, 20);
    p.project.setMergeKey("x #Button_0");
    p.project.setGeometry(b, 30, 10, 80, 20);
    // The new key opened a step and the second move, with the same key, merged into it: one more
    // than after the captions.
    EXPECT_EQ(p.project.history().position(), position + 2);
    p.project.setGeometry(b, 40, 10, 80, 20);
    p.project.setMergeKey("x #Button_0");
    p.project.setGeometry(b, 50, 10, 80, 20);
    // Two more: the unkeyed move cannot merge, and the keyed one after it finds no step with its
    // key to join.
    EXPECT_EQ(p.project.history().position(), position + 4);

    // Takes back the move to 50, the move to 40 and the merged pair, which leaves the caption step
    // as the last one done.
    p.project.undo(), p.project.undo(), p.project.undo();
    EXPECT_EQ(b->caption, "Game");
    p.project.undo();
    EXPECT_EQ(p.save(), start);
    // Merged edits of one record keep one before and one after.
    EXPECT_LT(oneEdit, 4 * sizeof(DesignLine));

    // A key never merges into the state that was saved.
    p.project.setMergeKey("caption #Button_0");
    p.project.setCaption(b, "A");
    ASSERT_TRUE(p.project.save(scratchFile("typed.kx")));
    // Same key as the edit before the save. If they merged, the undo below would skip "A" and go
    // back to "Go", and the saved state could not be reached any more.
    p.project.setMergeKey("caption #Button_0");
    p.project.setCaption(b, "AB");
    EXPECT_TRUE(p.project.isChanged());
    p.project.undo();
    EXPECT_EQ(b->caption, "A");
    EXPECT_FALSE(p.project.isChanged());
}

TEST(UndoHistory, ChangedFlagFollowsTheSavedPositionAndNewOrOpenClearsTheHistory) {
    test::ProjectBuilder p(false);
    const Line b = p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 20});
    p.project.setCaption(b, "One");
    ASSERT_TRUE(p.project.save(scratchFile("saved.kx")));
    EXPECT_TRUE(p.project.canUndo()) << "saving keeps the history";
    p.project.setCaption(b, "Two");
    // Back at the position of the save, so the project counts as unchanged although a step can
    // still be redone.
    p.project.undo();
    EXPECT_FALSE(p.project.isChanged());
    p.project.undo();
    EXPECT_TRUE(p.project.isChanged()) << "undone past the saved state";
    p.project.redo();
    EXPECT_FALSE(p.project.isChanged());
    // A new change after an undo drops the steps undone and the saved state
    // with them.
    p.project.undo();
    // This takes the place in the history that "One" had, the saved one. The mark must go with the
    // dropped step, because no undo or redo leads back to that file.
    p.project.setCaption(b, "Three");
    EXPECT_FALSE(p.project.canRedo());
    p.project.undo();
    EXPECT_TRUE(p.project.isChanged());

    const std::string bytes = p.save();
    // Even the project's own bytes start a new history: the lines are new records that the old
    // steps do not fit.
    p.project.openBytes(bytes);
    EXPECT_FALSE(p.project.canUndo());
    EXPECT_FALSE(p.project.canRedo());
    EXPECT_FALSE(p.project.undo());
    p.project.newFromBuiltInTemplate(false, false);
    EXPECT_FALSE(p.project.canUndo());
}

TEST(UndoHistory, TheOldestStepsGoPastTheLimits) {
    test::ProjectBuilder p(false);
    const Line b = p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 20});
    // The byte limit of 1 GiB is far out of reach here, so the step limit is what acts.
    p.project.setHistoryLimits({.steps = 3, .bytes = std::size_t(1) << 30});
    std::vector<std::string> states{p.save()};
    for (int i = 1; i <= 6; ++i) {
        // x runs from 20 to 70, and states[i] holds the file after the i-th move, with states[0]
        // the file before the first.
        p.project.setGeometry(b, int16_t(10 + 10 * i), 10, 80, 20);
        states.push_back(p.save());
    }
    EXPECT_EQ(p.project.history().stepCount(), 3u);
    // Three steps are left of six, so undo leads through states 5 and 4 and ends at 3.
    for (int i = 5; i >= 3; --i) {
        ASSERT_TRUE(p.project.undo());
        EXPECT_EQ(p.save(), states[std::size_t(i)]);
    }
    EXPECT_FALSE(p.project.undo());
    // The state at the bottom of the shortened history is not the one the project started from, so
    // it must not pass for saved.
    EXPECT_TRUE(p.project.isChanged());

    // A byte limit keeps the newest step whatever its size.
    p.project.setHistoryLimits({.steps = 1000, .bytes = 1});
    // Also drops the three undone steps. What remains is this move, which is larger than the limit
    // of one byte but has to stay, or the latest change could not be undone.
    p.project.setGeometry(b, 300, 10, 80, 20);
    EXPECT_EQ(p.project.history().stepCount(), 1u);
    EXPECT_GT(p.project.history().bytes(), 0u);
    EXPECT_EQ(p.project.history().bytes(), p.project.history().stepBytes(0));
}

TEST(UndoHistory, LongRandomSequencesUndoToTheStartAndRedoToTheEnd) {
    // The seeds also choose the builder's two switches: 1 and 7 turn on the first, 42 the second,
    // 2024 neither. The trace names the seed, so a failing run can be repeated.
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        test::ProjectBuilder p(seed % 2 == 1, seed % 3 == 0);
        std::vector<std::string> states{p.save()};
        for (int n = 0; n < 250; ++n) {
            const std::size_t position = p.project.history().position();
            test::randomChange(p, rng);
            const std::string bytes = p.save();
            // A random change may find nothing to do. That is fine as long as the file is the same
            // too; such a change adds no state, which keeps states and steps in line.
            if (p.project.history().position() == position) {
                // What the history did not record did not change the file.
                ASSERT_EQ(bytes, states.back()) << "change " << n << " altered the file without a step";
            } else {
                ASSERT_EQ(p.project.history().position(), position + 1);
                states.push_back(bytes);
            }
        }
        // Makes sure that enough of the 250 changes really did something for the long way back to
        // mean anything.
        ASSERT_GT(states.size(), 100u);
        // states[k] is the file after step k, so undoing step k must give states[k - 1].
        for (std::size_t k = states.size() - 1; k > 0; --k) {
            ASSERT_TRUE(p.project.undo());
            ASSERT_EQ(p.save(), states[k - 1]) << "undoing step " << k;
        }
        // The builder's project starts with an empty history and counts as unchanged, so the very
        // first state must look the same again.
        EXPECT_FALSE(p.project.canUndo());
        EXPECT_FALSE(p.project.isChanged());
        for (std::size_t k = 1; k < states.size(); ++k) {
            ASSERT_TRUE(p.project.redo());
            ASSERT_EQ(p.save(), states[k]) << "redoing step " << k;
        }
        // Half way back and a different future.
        for (std::size_t k = 0; k < states.size() / 2; ++k) p.project.undo();
        // Changes made half way back cut off the old future. The steps before the branch and those
        // after it must now play as one history.
        test::randomChange(p, rng);
        test::randomChange(p, rng);
        const std::string branched = p.save();
        while (p.project.canUndo()) p.project.undo();
        EXPECT_EQ(p.save(), states.front());
        while (p.project.canRedo()) p.project.redo();
        // Redo must end at the new branch and bring back nothing of the steps that were cut off.
        EXPECT_EQ(p.save(), branched);
    }
}

// Hundreds of drawings with their event procedures: the history lays its
// copy of the lines out afresh on the way, and every state still comes back.
TEST(UndoHistory, ManyDrawingsWithEventProceduresComeBackOneByOne) {
    // The second argument turns event procedures on, so that a drawing adds lines in more than one
    // place of the file.
    test::ProjectBuilder p(false, true);
    std::vector<std::string> states{p.save()};
    // Has no value yet, but the first move comes at n = 4, after four drawings have set it.
    Line last;
    for (int n = 0; n < 240; ++n) {
        // Every fifth step moves the object drawn last, which gives 48 moves among 192 drawings:
        // steps that change lines in place mix with steps that insert them.
        if (n % 5 == 4) {
            p.project.select(last, true);
            ASSERT_TRUE(p.project.applyGeometry(Rect{last->x + 3, last->y + 1, last->width, last->height}));
        } else {
            // Twenty objects to a row, 30 apart across and 25 down: n = 43 lands at 5 + 3 * 30 =
            // 95 and 5 + 2 * 25 = 55. At 25 by 20 they do not overlap, even after a move of 3 and
            // 1.
            last = p.add({.kind = n % 2 ? K::String : K::Button, .x = int16_t(5 + n % 20 * 30),
                          .y = int16_t(5 + n / 20 * 25), .width = 25, .height = 20});
        }
        states.push_back(p.save());
    }
    // Guards the point of the test: with fewer lines the history might never have to rearrange its
    // copy.
    ASSERT_GT(p.model.lines.size(), 1400u);
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(p.project.undo());
        ASSERT_EQ(p.save(), states[k - 1]) << "undoing step " << k;
    }
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(p.project.redo());
        ASSERT_EQ(p.save(), states[k]) << "redoing step " << k;
    }
}

// Lines changed behind the history's back: one that came or went is put
// back before a step plays (the step's places depend on it); one changed in
// place stays as it is and goes into the next step recorded.
TEST(UndoHistory, LinesChangedWithoutARecordAreHandledBeforeAStepPlays) {
    // Uses UndoHistory directly on a bare model, since changes made through Project would be
    // recorded and could not go behind its back.
    DesignModel m;
    for (int i = 0; i < 6; ++i) {
        DesignLine l;
        l.text = "line " + std::to_string(i);
        m.lines.append(l);
    }
    auto texts = [&] {
        std::string out;
        for (const DesignLine& l : m.lines) out += l.text + "|";
        return out;
    };
    // Counted afresh at each call, because the lines come and go between the uses.
    auto at = [&](int i) { return std::next(m.lines.begin(), i); };
    UndoHistory h;
    // Takes the six lines as the starting point; record() finds what changed by comparing the
    // model with what the history knows.
    h.reset(m);
    const std::string start = texts();
    at(2)->text = "two changed";
    ASSERT_TRUE(h.record(m));
    const std::string changed = texts();

    DesignLine stray;
    stray.text = "stray";
    m.lines.insert(m.lines.begin(), stray);
    ASSERT_TRUE(h.undo(m));
    EXPECT_EQ(texts(), start);
    ASSERT_TRUE(h.redo(m));
    EXPECT_EQ(texts(), changed);
    // The opposite case: a line is missing. The undo has to put it back and also play its own
    // step.
    m.lines.erase(at(5));
    ASSERT_TRUE(h.undo(m));
    EXPECT_EQ(texts(), start);

    // The redo touches the third line, not this one, so the drift must neither stop the step nor
    // be overwritten by it.
    at(4)->text = "drift";
    ASSERT_TRUE(h.redo(m));
    EXPECT_EQ(at(2)->text, "two changed");
    EXPECT_EQ(at(4)->text, "drift");
    // Records the drift as a step of its own. The first undo therefore takes back just the drift,
    // and the second the edit of the third line.
    ASSERT_TRUE(h.record(m));
    ASSERT_TRUE(h.undo(m));
    EXPECT_EQ(texts(), changed);
    ASSERT_TRUE(h.undo(m));
    EXPECT_EQ(texts(), start);
}

}  // namespace
}  // namespace fw
