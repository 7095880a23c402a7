// The names the project's door takes, refuses and gives, over files that use
// names in hand-written lines: a name typed into the Name field is taken only
// when the reader reads the line back as that object with that name and
// nothing else in the file uses it, the object keeping its name otherwise;
// new objects and windows skip every name the file uses; and texts lose
// what cannot stand in the source, whichever way they come in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "core/model/used_names.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/project_builder.h"
#include "support/random_changes.h"
#include "support/recording_toolkit.h"
#include "support/object_fields.h"

namespace fw {
namespace {

using test::fieldsOf;

using Line = Project::Line;
using K = GadgetKind;

std::string fixture(const std::string& name) {
    std::optional<std::string> bytes = test::readBytes(std::string(FW_FIXTURES_DIR) + "/names/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or("");
}

// A project opened from one of the fixtures.
struct Opened {
    test::RecordingToolkit toolkit;
    Project project{toolkit, toolkit};
    std::string bytes;

    explicit Opened(const std::string& name) : bytes(fixture(name)) { project.openBytes(bytes); }

    Line named(const std::string& constant) const {
        const auto& lines = project.model().lines;
        return std::find_if(lines.begin(), lines.end(), [&](const DesignLine& l) {
            return l.isObject && l.kind != K::PanelTab && l.constant == constant;
        });
    }
    int32_t window() const { return project.model().windows.front().number; }
};

Project::WindowFields fieldsOf(const DesignWindow& w) { return {w.constant, w.title, w.x, w.y, w.width, w.height}; }

// The saved file, opened again: its objects' kinds and names, in order,
// the window's name first. Saving it again must give the same bytes.
std::vector<std::string> namesReadBack(Project& project) {
    const std::string saved = project.fileBytes();
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(saved);
    EXPECT_EQ(again.fileBytes(), saved) << "the saved file does not read back as itself";
    std::vector<std::string> names;
    for (const DesignWindow& w : again.model().windows) names.push_back("window " + w.constant);
    for (const DesignLine& l : again.model().lines)
        if (l.isObject && l.kind != K::PanelTab && l.kind != K::ListIconColumn)
            names.push_back(std::to_string(code(l.kind)) + " " + l.constant);
    return names;
}

std::vector<std::string> objectNames(const Project& project) {
    std::vector<std::string> names;
    for (const DesignWindow& w : project.model().windows) names.push_back("window " + w.constant);
    for (const DesignLine& l : project.model().lines)
        if (l.isObject && l.kind != K::PanelTab && l.kind != K::ListIconColumn)
            names.push_back(std::to_string(code(l.kind)) + " " + l.constant);
    return names;
}

// ---------------------------------------------------------------- the Name field

struct NameCase {
    const char* situation;
    const char* fixture;
    const char* object;  // "" for the window
    const char* typed;
    NameRefusal refusal;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.situation; }

class NameField : public ::testing::TestWithParam<NameCase> {};

// The object takes the name exactly when it is not refused: a refused name
// leaves every byte of the file as it was and the field's text is given
// back as typed (filtered), so that typing can go on from it.
TEST_P(NameField, TakesOrRefusesTheTypedName) {
    const NameCase& c = GetParam();
    Opened o(c.fixture);
    const std::string before = o.project.fileBytes();
    const bool window = std::string(c.object).empty();
    Project::Applied applied;
    std::string kept;
    if (window) {
        const DesignWindow& w = o.project.model().windows.front();
        kept = w.constant;
        Project::WindowFields f = fieldsOf(w);
        f.name = c.typed;
        applied = o.project.applyWindowProperties(w.number, f);
    } else {
        const Line object = o.named(c.object);
        ASSERT_NE(object, o.project.model().lines.end()) << c.object;
        kept = object->constant;
        Project::ObjectFields f = fieldsOf(*object);
        f.name = c.typed;
        applied = o.project.applyObjectProperties(object, f);
    }
    EXPECT_EQ(applied.refusal, c.refusal);
    const std::vector<std::string> names = objectNames(o.project);
    if (c.refusal != NameRefusal::None) {
        EXPECT_EQ(o.project.fileBytes(), before);
        EXPECT_FALSE(o.project.isChanged());
        EXPECT_EQ(applied.refusedName, applied.name);
        EXPECT_NE(std::find_if(names.begin(), names.end(), [&](const std::string& n) { return n.ends_with(" " + kept); }),
                  names.end());
    } else {
        EXPECT_NE(o.project.fileBytes(), before);
        EXPECT_EQ(std::count_if(names.begin(), names.end(), [&](const std::string& n) {
                      return n.ends_with(" " + applied.name);
                  }),
                  1);
    }
    // Whatever happened, the file reads back with the objects the designer shows.
    EXPECT_EQ(namesReadBack(o.project), names);
}

constexpr const char* kConstants = "hand-written-constants.kx";
constexpr const char* kVariables = "hand-written-variables.kx";
using R = NameRefusal;

INSTANTIATE_TEST_SUITE_P(
    Cases, NameField,
    ::testing::Values(
        // A constant: the filter keeps letters, digits and "_" behind one "#".
        NameCase{"a-free-constant", kConstants, "#Button_0", "#Go", R::None},
        NameCase{"the-field-emptied", kConstants, "#Button_0", "", R::Empty},
        NameCase{"the-hash-alone", kConstants, "#Button_0", "#", R::Empty},
        NameCase{"another-objects-name", kConstants, "#Button_0", "#String_0", R::Taken},
        NameCase{"another-objects-name-in-other-letters", kConstants, "#Button_0", "#STRING_0", R::Taken},
        NameCase{"the-windows-name", kConstants, "#Button_0", "#Window_0", R::Taken},
        NameCase{"a-gadget-only-a-hand-written-line-names", kConstants, "#Button_0", "#Button_2", R::Taken},
        NameCase{"a-constant-the-program-declares", kConstants, "#Button_0", "#Limit", R::Taken},
        NameCase{"a-name-standing-in-a-string-only", kConstants, "#Button_0", "#Button_4", R::None},
        NameCase{"a-name-standing-in-a-comment-only", kConstants, "#Button_0", "#Button_7", R::None},
        NameCase{"a-variables-letters-as-a-constant", kConstants, "#Button_0", "#Button_6", R::None},
        NameCase{"its-own-name-in-other-letters", kConstants, "#Button_0", "#BUTTON_0", R::None},
        NameCase{"a-keyword-as-a-constant", kConstants, "#Button_0", "#If", R::None},
        NameCase{"the-reader-would-end-the-procedure-there", kConstants, "#Button_0", "#EndProcedureNow",
                 R::NotAName},
        // A variable is taken as typed: what the filter would drop is refused.
        NameCase{"a-free-variable", kConstants, "Ok_Var", "Okay", R::None},
        NameCase{"a-blank-inside", kConstants, "Ok_Var", "Ok Button", R::NotAName},
        NameCase{"a-digit-first-and-a-bang", kConstants, "Ok_Var", "2nd Button!", R::NotAName},
        NameCase{"a-digit-first", kConstants, "Ok_Var", "2ndButton", R::NotAName},
        NameCase{"a-constant-sign", kConstants, "Ok_Var", "#Ok", R::NotAName},
        NameCase{"a-letter-of-the-code-page", kConstants, "Ok_Var", "Caf\xE9", R::NotAName},
        NameCase{"an-empty-variable", kConstants, "Ok_Var", "", R::Empty},
        NameCase{"a-keyword", kConstants, "Ok_Var", "If", R::Keyword},
        NameCase{"a-keyword-in-other-letters", kConstants, "Ok_Var", "gLOBAL", R::Keyword},
        NameCase{"the-reader-would-take-it-for-a-call", kConstants, "Ok_Var", "ButtonGadgetOk", R::NotAName},
        NameCase{"the-reader-would-take-it-for-a-font-line", kConstants, "Ok_Var", "SetGadgetFontOk", R::NotAName},
        NameCase{"another-objects-variable", kConstants, "Ok_Var", "button_1", R::Taken},
        NameCase{"a-variable-a-hand-written-line-sets", kConstants, "Ok_Var", "Button_6", R::Taken},
        NameCase{"a-declared-variable", kConstants, "Ok_Var", "Total", R::Taken},
        NameCase{"a-procedure", kConstants, "Ok_Var", "Refresh", R::Taken},
        NameCase{"a-constants-letters-as-a-variable", kConstants, "Ok_Var", "String_0", R::None},
        // The window's Name field follows the same rules.
        NameCase{"a-free-window-constant", kConstants, "", "#Main", R::None},
        NameCase{"a-window-named-like-a-gadget", kConstants, "", "#Total", R::Taken},
        NameCase{"a-window-named-like-a-declared-constant", kConstants, "", "#LIMIT", R::Taken},
        NameCase{"a-window-field-emptied", kConstants, "", "", R::Empty},
        NameCase{"a-free-window-variable", kVariables, "", "Main", R::None},
        NameCase{"a-window-variable-with-a-blank", kVariables, "", "Main Window", R::NotAName},
        NameCase{"a-window-variable-a-hand-written-line-uses", kVariables, "", "clicks", R::Taken},
        NameCase{"a-window-named-by-a-keyword", kVariables, "", "Repeat", R::Keyword}),
    [](const auto& testInfo) {
        std::string n = testInfo.param.situation;
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

// A name is typed one character at a time and passes through names that
// are refused; the object never holds one of them, and each character that
// makes a name that may be taken renames it at once.
TEST(NameField, TypingPassesThroughRefusedNames) {
    struct Step {
        const char* field;     // the field's text after the key
        const char* constant;  // the object's name then
    };
    struct Row {
        const char* situation;
        const char* object;
        std::initializer_list<Step> steps;
    };
    const Row rows[] = {
        {"past-another-objects-name",
         "#Total",
         {{"#B", "#B"},
          {"#Button_", "#Button_"},
          {"#Button_0", "#Button_"},
          {"#Button_01", "#Button_01"},
          {"#Button_0", "#Button_01"},
          {"#Button_", "#Button_"}}},
        {"past-an-empty-field", "#Total", {{"#Tota", "#Tota"}, {"", "#Tota"}, {"#S", "#S"}}},
        {"past-a-keyword", "Ok_Var", {{"I", "I"}, {"If", "I"}, {"Iff", "Iff"}}},
        {"past-a-blank", "Ok_Var", {{"Ok", "Ok"}, {"Ok ", "Ok"}, {"Ok B", "Ok"}, {"OkB", "OkB"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.situation);
        Opened o(kConstants);
        const Line object = o.named(r.object);
        ASSERT_NE(object, o.project.model().lines.end());
        for (const Step& s : r.steps) {
            SCOPED_TRACE(s.field);
            Project::ObjectFields f = fieldsOf(*object);
            f.name = s.field;
            o.project.setMergeKey("name");
            o.project.applyObjectProperties(object, f);
            EXPECT_EQ(object->constant, s.constant);
            EXPECT_EQ(namesReadBack(o.project), objectNames(o.project));
        }
        // Typing in one field is one step: undoing it gives the file as opened.
        EXPECT_TRUE(o.project.undo());
        EXPECT_EQ(o.project.fileBytes(), o.bytes);
    }
}

// Switching the form gives the object its name without (or with) the "#":
// when the program uses that name already, the form stays as it was.
TEST(NameField, TheFormSwitchesOnlyToAFreeName) {
    struct Row {
        const char* situation;
        const char* object;
        bool toAny;
        const char* expected;
        NameRefusal refusal;
    };
    const Row rows[] = {
        {"to-a-declared-variable", "#Total", true, "#Total", R::Taken},
        {"to-a-free-variable", "#String_0", true, "String_0", R::None},
        {"to-a-free-constant", "Ok_Var", false, "#Ok_Var", R::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.situation);
        Opened o(kConstants);
        const Line object = o.named(r.object);
        ASSERT_NE(object, o.project.model().lines.end());
        Project::ObjectFields f = fieldsOf(*object);
        f.useAny = r.toAny;
        const Project::Applied applied = o.project.applyObjectProperties(object, f);
        EXPECT_EQ(applied.refusal, r.refusal);
        EXPECT_EQ(object->constant, r.expected);
        EXPECT_EQ(bool(object->useAny), r.refusal == R::None ? r.toAny : !r.toAny);
        if (r.refusal != R::None) {
            EXPECT_EQ(o.project.fileBytes(), o.bytes);
        }
        EXPECT_EQ(namesReadBack(o.project), objectNames(o.project));
    }
}

// An object with an event procedure gives the procedure its name: a name
// whose procedure the program has already is refused like a used name.
TEST(NameField, AnEventProcedureNeedsAFreeNameToo) {
    Opened o(kVariables);
    ProjectOptions options = o.project.model().options;
    options.eventProcedures = 1;
    ASSERT_TRUE(o.project.setOptions(options));
    const std::optional<Line> drawn =
        o.project.drawObject({.kind = K::Button, .x = 200, .y = 10, .width = 80, .height = 24});
    ASSERT_TRUE(drawn.has_value());
    const Line button = *drawn;
    const std::string name = button->constant;
    auto rename = [&](const std::string& typed) {
        Project::ObjectFields f = fieldsOf(*button);
        f.name = typed;
        return o.project.applyObjectProperties(button, f);
    };
    // Button_3 itself is free; its procedure Button_3_Event is written by hand.
    EXPECT_EQ(rename("Button_3").refusal, NameRefusal::Taken);
    EXPECT_EQ(button->constant, name);
    EXPECT_EQ(rename("Button_5").refusal, NameRefusal::None);
    EXPECT_EQ(button->constant, "Button_5");
    const std::string saved = o.project.fileBytes();
    EXPECT_NE(saved.find("Procedure Button_5_Event("), std::string::npos);
    EXPECT_EQ(saved.find("Procedure " + name + "_Event("), std::string::npos);
    EXPECT_EQ(namesReadBack(o.project), objectNames(o.project));
}

// ---------------------------------------------------------------- fresh names

// Drawn objects, added windows and pasted objects take the first name of
// their mask that nothing in the file uses: hand-written declarations,
// assignments, calls and procedures count, strings and comments do not.
TEST(FreshNames, SkipEveryNameTheFileUses) {
    enum class Make { Draw, Window, Paste };
    struct Row {
        const char* situation;
        const char* fixture;
        bool eventProcedures;
        Make make;
        int times;
        std::vector<std::string> expected;
    };
    const std::string twoPlainButtons =
        "Button_0 = ButtonGadget(#KX_Any, 10, 10, 80, 24, \"One\")\r\n"
        "Button_1 = ButtonGadget(#KX_Any, 10, 40, 80, 24, \"Two\")\r\n";
    const Row rows[] = {
        {"a-variable-declared-and-one-assigned-by-hand", kVariables, false, Make::Draw, 2,
         {"Button_2", "Button_3"}},
        {"a-procedure-named-for-the-next-buttons-events", kVariables, true, Make::Draw, 2,
         {"Button_2", "Button_4"}},
        {"pasted-lines-get-names-of-their-own", kVariables, false, Make::Paste, 1, {"Button_2", "Button_3"}},
        {"a-constant-a-hand-written-line-names", kConstants, false, Make::Draw, 1, {"#Button_3"}},
        {"a-window-a-hand-written-line-names", kConstants, false, Make::Window, 1, {"#Window_2"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.situation);
        Opened o(r.fixture);
        if (r.eventProcedures) {
            ProjectOptions options = o.project.model().options;
            options.eventProcedures = 1;
            ASSERT_TRUE(o.project.setOptions(options));
        }
        std::vector<std::string> given;
        for (int i = 0; i < r.times; ++i) {
            switch (r.make) {
            case Make::Draw: {
                const std::optional<Line> line =
                    o.project.drawObject({.kind = K::Button, .x = 200, .y = int16_t(10 + 30 * i), .width = 80,
                                          .height = 24});
                ASSERT_TRUE(line.has_value());
                given.push_back((*line)->constant);
                break;
            }
            case Make::Window: {
                const int32_t number = o.project.addWindow("Second", 300, 200, 0);
                for (const DesignWindow& w : o.project.model().windows)
                    if (w.number == number) given.push_back(w.constant);
                break;
            }
            case Make::Paste:
                ASSERT_EQ(o.project.paste(twoPlainButtons, false, 5), "");
                for (const DesignLine& l : o.project.model().lines)
                    if (l.isObject && l.selected) given.push_back(l.constant);
                break;
            }
        }
        EXPECT_EQ(given, r.expected);
        EXPECT_EQ(namesReadBack(o.project), objectNames(o.project));
    }
}

// ---------------------------------------------------------------- texts

// A text given to the project on any path loses its control characters (a
// line break copied with an object's line, a tab) and, where the source
// writes it between double quotes, its double quotes; the file keeps one
// line per line and reads back as itself.
TEST(SourceTexts, LoseWhatTheSourceCannotHold) {
    const std::string pasted = "Go\r\n  ButtonGadget(#Button_0, 10, 10, 80, 24, \"Go\")\r\n";
    const std::string clipped = "Go  ButtonGadget(#Button_0, 10, 10, 80, 24, Go)";
    // The designer's own clipboard form keeps line breaks escaped.
    const std::string ownForm = std::string("Formwright objects 1\n") +
                                "74\t-1\t10\t10\t80\t24\tGo\\r\\nThere\t0\t\t0\t0\t0\t\t0\t0\t0\t#Button_9\t\t\t"
                                "tip\\r\\nhere\t\t0\t0\n";
    struct Row {
        const char* situation;
        // Does the edit, returns the text the project then holds.
        std::function<std::string(test::ProjectBuilder&)> edit;
        std::string expected;
    };
    auto button = [](test::ProjectBuilder& p) {
        return p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 24});
    };
    auto applied = [](test::ProjectBuilder& p, Line l, auto change) {
        Project::ObjectFields f = fieldsOf(*l);
        change(f);
        p.project.applyObjectProperties(l, f);
        return l;
    };
    const Row rows[] = {
        {"an-objects-line-pasted-into-the-caption-field",
         [&](test::ProjectBuilder& p) {
             return applied(p, button(p), [&](Project::ObjectFields& f) { f.text = pasted; })->caption;
         },
         clipped},
        {"a-tab-typed-into-the-caption-field",
         [&](test::ProjectBuilder& p) {
             return applied(p, button(p), [](Project::ObjectFields& f) { f.text = "A\tB\x01"; })->caption;
         },
         "AB"},
        {"a-scintilla-callback-keeps-its-quotes",
         [&](test::ProjectBuilder& p) {
             const Line l = p.add({.kind = K::Scintilla, .x = 10, .y = 10, .width = 80, .height = 80});
             return applied(p, l, [](Project::ObjectFields& f) { f.text = "@Notify(\"x\")\r\n"; })->caption;
         },
         "@Notify(\"x\")"},
        {"the-tooltip-field",
         [&](test::ProjectBuilder& p) {
             return applied(p, button(p), [](Project::ObjectFields& f) { f.toolTip = "two\r\nlines"; })->toolTip;
         },
         "twolines"},
        {"the-balloon-title-field",
         [&](test::ProjectBuilder& p) {
             return applied(p, button(p), [](Project::ObjectFields& f) { f.balloonTitle = "a\nb\"c\""; })
                 ->balloonTitle;
         },
         "abc"},
        {"the-window-title-field",
         [](test::ProjectBuilder& p) {
             const DesignWindow& w = p.model.windows.front();
             Project::WindowFields f = fieldsOf(w);
             f.title = "Main\r\nWindow";
             p.project.applyWindowProperties(w.number, f);
             return p.model.windows.front().title;
         },
         "MainWindow"},
        {"a-caption-set-by-a-command",
         [&](test::ProjectBuilder& p) {
             const Line l = button(p);
             p.project.setCaption(l, "x\ny");
             return l->caption;
         },
         "xy"},
        {"a-tab-title",
         [](test::ProjectBuilder& p) {
             const Line panel = p.add({.kind = K::Panel, .x = 10, .y = 10, .width = 200, .height = 100});
             return p.addTab(panel, "Tab\r\n2")->caption;
         },
         "Tab2"},
        {"a-column-title",
         [](test::ProjectBuilder& p) {
             const Line list = p.add({.kind = K::ListIcon, .x = 10, .y = 10, .width = 200, .height = 100});
             return p.addColumn(list, "Col\t\"1\"", 80)->caption;
         },
         "Col1"},
        {"a-drawn-caption",
         [](test::ProjectBuilder& p) {
             return p.add({.kind = K::Text, .x = 10, .y = 10, .width = 80, .height = 20, .caption = "a\r\nb"})
                 ->caption;
         },
         "ab"},
        {"a-caption-pasted-in-the-designers-own-form",
         [&](test::ProjectBuilder& p) {
             EXPECT_EQ(p.project.paste(ownForm, false, 5), "");
             return p.model.lines.current()->caption;
         },
         "GoThere"},
        {"a-tooltip-pasted-in-the-designers-own-form",
         [&](test::ProjectBuilder& p) {
             EXPECT_EQ(p.project.paste(ownForm, false, 5), "");
             return p.model.lines.current()->toolTip;
         },
         "tiphere"},
        {"a-picture-file",
         [](test::ProjectBuilder& p) {
             const Line l = p.add({.kind = K::Image, .x = 10, .y = 10, .width = 40, .height = 40});
             p.project.setImage(l, "pic\n.png");
             return l->caption;
         },
         "pic.png"},
        {"a-font-name",
         [&](test::ProjectBuilder& p) {
             const Line l = button(p);
             p.project.setFont(l, FontChoice{"Ari\r\nal", 10, 0, 0});
             return l->fontName;
         },
         "Arial"},
        {"a-new-windows-title",
         [](test::ProjectBuilder& p) {
             const int32_t number = p.project.addWindow("New\r\nWindow", 300, 200, 0);
             for (const DesignWindow& w : p.model.windows)
                 if (w.number == number) return w.title;
             return std::string("no window");
         },
         "NewWindow"},
        {"a-pasted-line-break-undone-and-redone",
         [&](test::ProjectBuilder& p) {
             const Line l = button(p);
             applied(p, l, [&](Project::ObjectFields& f) { f.text = pasted; });
             EXPECT_TRUE(p.project.undo());
             EXPECT_TRUE(p.project.redo());
             return l->caption;
         },
         clipped},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.situation);
        test::ProjectBuilder p(false);
        EXPECT_EQ(r.edit(p), r.expected);
        const std::string saved = p.save();
        test::RecordingToolkit toolkit;
        Project again(toolkit, toolkit);
        again.openBytes(saved);
        EXPECT_EQ(again.fileBytes(), saved);
        EXPECT_EQ(objectNames(again), objectNames(p.project));
    }
}

// ---------------------------------------------------------------- the index

TEST(UsedNamesIndex, CountsTheNamesOfTheCode) {
    struct Row {
        const char* text;
        const char* name;
        bool used;
    };
    const Row rows[] = {
        {"ButtonGadget(#Ok, 1, 2, 3, 4, \"Ok\")", "#Ok", true},
        {"ButtonGadget(#Ok, 1, 2, 3, 4, \"Ok\")", "Ok", false},
        {"ButtonGadget(#Ok, 1, 2, 3, 4, \"Ok\")", "ButtonGadget", true},
        {"x = \"Button_0\" ; Button_1", "Button_0", false},
        {"x = \"Button_0\" ; Button_1", "Button_1", false},
        {"x = \"a;b\" + Button_2", "Button_2", true},
        {"Global Button_0, Total$", "total", true},
        {"Global Button_0, Total$", "#Button_0", false},
        {"y = 2nd + $FF + %101", "nd", false},
        {"y = 2nd + $FF + %101", "FF", false},
        {"y = Name$ + Str(x)", "name", true},
        {"*r\\right = Caf\xE9", "Caf\xE9", true},
        {"*r\\right = Caf\xE9", "right", true},
        {"Procedure Button_0_Event(Window)", "BUTTON_0_EVENT", true},
    };
    for (const Row& r : rows) {
        UsedNames names;
        names.addText(r.text);
        EXPECT_EQ(names.uses(r.name), r.used) << r.text << " / " << r.name;
        names.removeText(r.text);
        EXPECT_FALSE(names.uses(r.name)) << r.text << " / " << r.name;
        EXPECT_EQ(names.size(), 0u);
    }
}

// The door keeps its index of the file's names up to date as changes are
// made, undone and redone: it always answers what an index of the whole
// file made afresh answers, for every name the run met.
TEST(UsedNamesIndex, FollowsChangesUndoAndRedo) {
    test::ProjectBuilder p(false, true);
    std::mt19937 rng(2024);
    std::set<std::string> met;
    auto agrees = [&]() -> std::string {
        UsedNames fresh;
        for (const DesignLine& l : p.model.lines) {
            fresh.addText(l.text);
            forEachUsedName(l.text, [&](std::string_view name) { met.emplace(name); });
        }
        for (const std::string& name : met)
            if (p.project.isNameUsed(name) != fresh.uses(name)) return name;
        return "";
    };
    EXPECT_EQ(agrees(), "");
    for (int i = 0; i < 300; ++i) {
        test::randomChange(p, rng);
        if (rng() % 5 == 0) p.project.undo();
        if (rng() % 7 == 0) p.project.redo();
        ASSERT_EQ(agrees(), "") << "after change " << i;
    }
    while (p.project.undo()) {
    }
    EXPECT_EQ(agrees(), "");
}

// Reading gives a tab line to the last panel of its name above it: a tab
// added to a panel goes in only where it reads back as that panel's, and
// is refused, the file untouched, where another panel of the name stands
// between the panel and the tab's place.
TEST(ObjectsSharingAName, ATabGoesOnlyWhereItReadsBackAsItsPanels) {
    const std::string window = "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 600, 400, \"W\", 0)\r\n";
    const std::string end = "  EndIf\r\nEndProcedure\r\n";
    struct Case {
        const char* situation;
        std::string lines;
        bool added;
    };
    const Case cases[] = {
        {"first-closed-before-the-second",
         "    PanelGadget(#P, 10, 10, 200, 150)\r\n    CloseGadgetList()\r\n"
         "    PanelGadget(#P, 220, 10, 200, 150)\r\n    CloseGadgetList()\r\n",
         true},
        {"second-inside-the-first",
         "    PanelGadget(#P, 10, 10, 300, 200)\r\n    PanelGadget(#P, 10, 10, 200, 100)\r\n"
         "    CloseGadgetList()\r\n    CloseGadgetList()\r\n",
         false},
        {"neither-closed", "    PanelGadget(#P, 10, 10, 200, 150)\r\n    PanelGadget(#P, 220, 10, 200, 150)\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit toolkit;
        Project p(toolkit, toolkit);
        p.openBytes(window + c.lines + end);
        const std::string opened = p.fileBytes();
        const Line first = std::find_if(p.model().lines.begin(), p.model().lines.end(),
                                        [](const DesignLine& l) { return l.kind == K::Panel; });
        ASSERT_NE(first, p.model().lines.end());
        EXPECT_EQ(p.addTab(first, "New").has_value(), c.added);
        if (!c.added) {
            EXPECT_EQ(p.fileBytes(), opened);
        }
        test::RecordingToolkit again;
        Project reopened(again, again);
        reopened.openBytes(p.fileBytes());
        EXPECT_EQ(test::designDifference(p.model(), reopened.model()), "");
    }
}

// A line whose call the reader could not take apart takes a new name and
// nothing else: a height it writes as code stays the height reading gives,
// however small for the kind.
TEST(RenamesInPlace, ARenameOfALineWrittenAsCodeChangesOnlyTheName) {
    const std::string file =
        "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n"
        "    Combo_0 = ComboBoxGadget((#KX_Any, 140, 70, 110, 60)\r\n  EndIf\r\nEndProcedure\r\n";
    test::RecordingToolkit toolkit;
    Project p(toolkit, toolkit);
    p.openBytes(file);
    const Line combo = std::find_if(p.model().lines.begin(), p.model().lines.end(),
                                    [](const DesignLine& l) { return l.isObject && l.kind == K::ComboBox; });
    ASSERT_NE(combo, p.model().lines.end());
    const int16_t height = combo->height;
    Project::ObjectFields f{true, "Combo_1", combo->caption, "", "", combo->x, combo->y, combo->width, combo->height,
                            0, 0, 0, std::nullopt, std::nullopt};
    ASSERT_TRUE(p.applyObjectProperties(combo, f).changed);
    EXPECT_EQ(combo->height, height);
    test::RecordingToolkit again;
    Project reopened(again, again);
    reopened.openBytes(p.fileBytes());
    EXPECT_EQ(test::designDifference(p.model(), reopened.model()), "");
}

}  // namespace
}  // namespace fw
