// The label every kind of step gets, as the Edit menu names it: one table of
// operations through the door and the words each leaves, which undo and
// redo hand on; and the words themselves in every shipped language.
#include "core/design/step_label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/design/object_clipboard.h"
#include "core/design/project.h"
#include "core/files/catalog_code_page.h"
#include "core/text.h"
#include "support/object_fields.h"
#include "support/project_builder.h"
#include "support/shipped_languages.h"

namespace fw {
namespace {

using Line = Project::Line;
using K = GadgetKind;

// Two buttons, a Panel, a ListIcon and an Image on the first window.
struct Scene {
    // Iterators into the lines of the builder's model, so a Scene is of use only with the builder
    // it was made from and only while that one lives.
    Line first, second, panel, list, image;
    int32_t window = 0;
};

// The order is part of the expected labels: the buttons get the names #Button_0 and #Button_1 by
// it, and the Image comes last so that "Drawing #Image_0" is the step just before each case's
// change.
Scene buildScene(test::ProjectBuilder& p) {
    Scene s;
    s.first = p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 20, .caption = "Go"});
    s.second = p.add({.kind = K::Button, .x = 10, .y = 40, .width = 80, .height = 20, .caption = "Stop"});
    s.panel = p.add({.kind = K::Panel, .x = 100, .y = 10, .width = 200, .height = 120});
    s.list = p.add({.kind = K::ListIcon, .x = 10, .y = 140, .width = 200, .height = 80, .caption = "Name"});
    s.image = p.add({.kind = K::Image, .x = 220, .y = 140, .width = 32, .height = 32});
    s.window = p.model.currentWindowNumber;
    return s;
}

// The first call replaces the selection and the second adds to it. The second button is thus
// selected last, and the geometry cases reckon their rectangle from its position.
void selectBothButtons(test::ProjectBuilder& p, const Scene& s) {
    p.project.select(s.first, true);
    p.project.select(s.second, false);
}

// Types the text into a field one prefix at a time, as the panel hands each
// keystroke on.
void typeCaption(test::ProjectBuilder& p, Line object, const std::string& text, const char* key) {
    // Each round reads the fields anew and sets the key before applying, as a keystroke does. With
    // the same key the rounds merge into one step: "Hello" is five calls and one undo. The key
    // also picks the word in the label, so "file" gives "picture file". An empty text makes no
    // call at all.
    for (std::size_t n = 1; n <= text.size(); ++n) {
        Project::ObjectFields fields = test::fieldsOf(*object);
        fields.text = text.substr(0, n);
        p.project.setMergeKey(key);
        p.project.applyObjectProperties(object, fields);
    }
}

// With nothing to undo or redo the text is empty, which the test below uses to see that no redo is
// left.
std::string undoText(const Project& project) { return stepLabelText(project.history().undoLabel(), "English"); }
std::string redoText(const Project& project) { return stepLabelText(project.history().redoLabel(), "English"); }

// Each case runs on a scene of its own and must add exactly one step. The label is then followed
// through undo, where it moves to the redo side, and through redo, where it comes back.
TEST(StepLabel, EveryKindOfStepIsNamedAndUndoAndRedoHandTheNameOn) {
    struct Case {
        const char* situation;
        std::function<void(test::ProjectBuilder&, const Scene&)> change;
        std::string label;
    };
    // A change must really alter the project, or no step is made and the case fails. The label
    // names a single object and gives a count for several.
    const Case cases[] = {
        {"draw", [](auto& p, auto&) { p.project.drawObject({.kind = K::String, .x = 300, .y = 200, .width = 80, .height = 20}); },
         "Drawing #String_0"},
        {"drag-one", [](auto& p, auto& s) {
             // The size stays 80 by 20, so only the position differs and the step is named a move.
             p.project.select(s.first, true);
             p.project.applyGeometry(Rect{30, 20, 80, 20});
         }, "Moving #Button_0"},
        {"drag-two", [](auto& p, auto& s) {
             selectBothButtons(p, s);
             // The rectangle is that of the button selected last, shifted by 15 and 5 with its
             // size kept. The next case does the reverse, keeping the position and changing the
             // size, and is named a resize.
             p.project.applyGeometry(Rect{s.second->x + 15, s.second->y + 5, 80, 20});
         }, "Moving 2 gadgets"},
        {"size-two", [](auto& p, auto& s) {
             selectBothButtons(p, s);
             p.project.applyGeometry(Rect{s.second->x, s.second->y, 100, 25});
         }, "Resizing 2 gadgets"},
        {"nudge", [](auto& p, auto& s) {
             p.project.select(s.second, true);
             // Snapping is off so that a step of one pixel stays one pixel and is not drawn to the
             // grid.
             p.project.nudge(1, 0, 0, 0, SurfaceSettings{.snap = false});
         }, "Moving #Button_1"},
        {"delete-one", [](auto& p, auto& s) {
             p.project.select(s.image, true);
             p.project.deleteSelection();
         }, "Deleting #Image_0"},
        {"delete-two", [](auto& p, auto& s) {
             selectBothButtons(p, s);
             p.project.deleteSelection();
         }, "Deleting 2 gadgets"},
        {"cut-two", [](auto& p, auto& s) {
             selectBothButtons(p, s);
             p.project.cutSelection();
         }, "Cutting 2 gadgets"},
        {"paste-two", [](auto& p, auto& s) {
             selectBothButtons(p, s);
             const CopiedObjects copied = copySelection(p.model);
             p.project.paste(copied.data, true, 10);
         }, "Pasting 2 gadgets"},
        {"paste-one", [](auto& p, auto& s) {
             // The label carries the name of the new object, not of the copied one: #Button_0 and
             // #Button_1 are taken, so the copy is #Button_2.
             p.project.select(s.first, true);
             const CopiedObjects copied = copySelection(p.model);
             p.project.paste(copied.data, true, 10);
         }, "Pasting #Button_2"},
        {"add-tab", [](auto& p, auto& s) { p.project.addTab(s.panel, "More"); }, "Adding a tab to #Panel_0"},
        {"add-item-column", [](auto& p, auto& s) {
             // What addItem adds depends on the selected kind; for a ListIcon it is a column, and
             // the label says so.
             p.project.select(s.list, true);
             p.project.addItem();
         }, "Adding a column to #ListIcon_0"},
        {"add-window", [](auto& p, auto&) { p.project.addWindow("Second", 300, 200, 0); }, "Adding the window #Window_1"},
        {"font-of-two", [](auto& p, auto& s) {
             // applyFont works on the selection, so both buttons are selected first. setFont in
             // the next case takes its object directly and needs no selection.
             selectBothButtons(p, s);
             p.project.applyFont({"Arial", 12, 0, 0});
         }, "Changing the font of 2 gadgets"},
        {"font-of-one", [](auto& p, auto& s) { p.project.setFont(s.second, {"Arial", 12, 0, 0}); },
         "Changing the font of #Button_1"},
        {"picture", [](auto& p, auto& s) { p.setImage(s.image, "logo.png"); }, "Choosing the picture of #Image_0"},
        {"lock", [](auto& p, auto& s) { p.project.setLock(s.first, true); }, "Locking #Button_0"},
        {"flags", [](auto& p, auto& s) { p.project.setFlags(s.first, s.first->flagBits ^ 1); },
         "Changing the flags of #Button_0"},
        {"options", [](auto& p, auto&) {
             // Flipping the option in a copy of the current ones gives a change whichever way the
             // project starts.
             ProjectOptions options = p.model.options;
             options.multiLanguage = !options.multiLanguage;
             p.project.setOptions(options);
         }, "Changing the project options"},
        {"window-moved", [](auto& p, auto& s) {
             // The window's own width and height are handed back, so this is a move; the next case
             // keeps x and y and is a resize.
             p.project.setWindowGeometry(s.window, 40, 40, p.model.windows.begin()->width, p.model.windows.begin()->height);
         }, "Moving #Window_0"},
        {"window-sized", [](auto& p, auto& s) {
             const DesignWindow& w = *p.model.windows.begin();
             // The sum is an int, so it is narrowed back to the 16 bits the call takes.
             p.project.setWindowGeometry(s.window, w.x, w.y, int16_t(w.width + 20), w.height);
         }, "Resizing #Window_0"},
        // Typing: the field typed into, and the object as it was named
        // when the typing began, however many keys merged into the step.
        {"typed-caption", [](auto& p, auto& s) { typeCaption(p, s.first, "Hello", "caption"); },
         "Typing the caption of #Button_0"},
        {"typed-name", [](auto& p, auto& s) {
             // The second round starts from an object already called #Button_0H, yet the label
             // keeps the name from before the first key.
             for (const char* name : {"#Button_0H", "#Button_0Hi"}) {
                 Project::ObjectFields fields = test::fieldsOf(*s.first);
                 fields.name = name;
                 p.project.setMergeKey("name");
                 p.project.applyObjectProperties(s.first, fields);
             }
         }, "Typing the name of #Button_0"},
        {"typed-height", [](auto& p, auto& s) {
             Project::ObjectFields fields = test::fieldsOf(*s.second);
             fields.height = 33;
             p.project.setMergeKey("height");
             p.project.applyObjectProperties(s.second, fields);
         }, "Typing the height of #Button_1"},
        {"typed-picture-file", [](auto& p, auto& s) { typeCaption(p, s.image, "a.png", "file"); },
         "Typing the picture file of #Image_0"},
        {"properties-unkeyed", [](auto& p, auto& s) {
             // No merge key is set here, so the label falls back to the general words, though only
             // the caption differs.
             Project::ObjectFields fields = test::fieldsOf(*s.first);
             fields.text = "Run";
             p.project.applyObjectProperties(s.first, fields);
         }, "Changing the properties of #Button_0"},
        {"typed-window-title", [](auto& p, auto& s) {
             const DesignWindow& w = *p.model.windows.begin();
             // Name, position and size come from the window itself each time, which leaves the
             // title as the only field that differs. The three titles merge into one step under
             // the key.
             for (const char* title : {"M", "Ma", "Main"}) {
                 p.project.setMergeKey("title");
                 p.project.applyWindowProperties(s.window, {w.constant, title, w.x, w.y, w.width, w.height});
             }
         }, "Typing the title of #Window_0"},
        {"typed-window-y", [](auto& p, auto& s) {
             const DesignWindow& w = *p.model.windows.begin();
             p.project.setMergeKey("y");
             p.project.applyWindowProperties(s.window, {w.constant, w.title, w.x, w.y + 7, w.width, w.height});
         }, "Typing the Y position of #Window_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::ProjectBuilder p(false);
        const Scene scene = buildScene(p);
        const std::string before = p.save();
        // The position is taken after the scene is built and saved, so that only the steps of the
        // change itself are counted.
        const std::size_t steps = p.project.history().position();
        c.change(p, scene);
        // Has to hold before going on: with two steps, a single undo would not lead back to the
        // saved bytes, and with none it would take away the Image.
        ASSERT_EQ(p.project.history().position(), steps + 1) << "one step";
        EXPECT_EQ(undoText(p.project), c.label);
        ASSERT_TRUE(p.project.undo());
        EXPECT_EQ(p.save(), before);
        EXPECT_EQ(redoText(p.project), c.label);
        EXPECT_EQ(undoText(p.project), "Drawing #Image_0");  // the step before keeps its own
        ASSERT_TRUE(p.project.redo());
        EXPECT_EQ(undoText(p.project), c.label);
        // The redo has used up the only step that was undone.
        EXPECT_TRUE(redoText(p.project).empty());
    }
}

// The step's words go in front of the tab, so the shortcut behind it keeps its place in the menu.
// An item without a shortcut gets them at its end, and an empty label leaves the item as it was.
TEST(StepLabel, TheMenuItemNamesTheStepBeforeTheShortcut) {
    const StepLabel moved{StepText::MovingMany, 3, {}};
    EXPECT_EQ(historyItemText("Undo\tCtrl+Z", moved, "English"), "Undo: Moving 3 gadgets\tCtrl+Z");
    EXPECT_EQ(historyItemText("Redo", moved, "English"), "Redo: Moving 3 gadgets");
    EXPECT_EQ(historyItemText("Undo\tCtrl+Z", {}, "English"), "Undo\tCtrl+Z");
    // The words and the separator follow the language: French sets a no-break space, byte A0,
    // before the colon.
    EXPECT_EQ(historyItemText("Annuler\tCtrl+Z", moved, "francais"),
              "Annuler\xA0: D\xE9placement de 3 gadgets\tCtrl+Z");  // Windows-1252
    // A name the project holds in Windows-1252 reaches a Greek text in its
    // own code page.
    const StepLabel named{StepText::Drawing, 1, "#Gr\xFC\xDF"};
    // The bytes FC and DF are u umlaut and sharp s in Windows-1252, but Greek letters in
    // Windows-1253. Copied as they are they would show a wrong name, so each turns into a question
    // mark, as the Greek code page has neither letter.
    EXPECT_EQ(catalogTextToUtf8(stepLabelText(named, "Greek"), CodePage::Windows1253),
              "\xCE\xA3\xCF\x87\xCE\xB5\xCE\xB4\xCE\xAF\xCE\xB1\xCF\x83\xCE\xB7 \xCF\x84\xCE\xBF\xCF\x85 #Gr??");
}

// Every language the program ships a catalog for names the steps in its own
// words, decoded as its catalog is, with the same places for the name and
// the count as the English text.
TEST(StepLabel, EveryShippedLanguageHasItsOwnWordsInItsCodePage) {
    for (const std::string& language : test::shippedLanguages()) {
        SCOPED_TRACE(language);
        // The names are compared without regard to case, so the catalog's spelling of a language
        // need not match the one in the step texts.
        EXPECT_TRUE(std::any_of(stepTextLanguages().begin(), stepTextLanguages().end(),
                                [&](const std::string& l) { return equalsIgnoreCase(l, language); }));
        const CodePage codePage = catalogCodePage(language);
        for (std::size_t id = 1; id < kStepTextCount; ++id) {
            const std::string& english = stepText(StepText(id), "English");
            const std::string shown = catalogTextToUtf8(stepText(StepText(id), language), codePage);
            EXPECT_FALSE(shown.empty());
            // A question mark is what a letter without a place in the code page turns into. No
            // step text may therefore contain one of its own.
            EXPECT_EQ(shown.find('?'), std::string::npos) << shown;
            test::expectNoBrokenLetters(shown);
            // Checked both ways: a translation may not lose a place that the English text has, nor
            // bring in one that it lacks, since nothing would fill that.
            for (const char* place : {"{name}", "{count}", "{command}", "{step}"})
                EXPECT_EQ(shown.find(place) != std::string::npos, english.find(place) != std::string::npos)
                    << shown;
            // The pattern of the menu item is allowed to equal the English one. All other texts
            // must differ, which also means that the list of shipped languages cannot include
            // English itself.
            if (StepText(id) != StepText::MenuItem) {
                EXPECT_NE(stepText(StepText(id), language), english) << shown;
            }
        }
    }
    // A language without step texts gets the English ones.
    EXPECT_EQ(stepText(StepText::Drawing, "Klingon"), "Drawing {name}");
}

}  // namespace
}  // namespace fw
