// Edits through the door of hand-written files whose lines hold what the
// designer cannot write the usual way: names spelled as commands of the
// language, double quotes where a string cannot hold one, tabs of one
// window's panel standing in another window. After each edit the file the
// designer saves is the golden one, it reads back as the objects the
// designer shows, and undoing every step gives the bytes it opened with.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/design/object_clipboard.h"
#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using Line = Project::Line;
using K = GadgetKind;

struct Case {
    const char* situation;  // the golden file's name
    std::function<void(Project&)> edit;
};

// The object of the name, the nth of them.
Line named(const Project& p, const std::string& name, int nth = 0) {
    for (auto it = p.model().lines.begin(); it != p.model().lines.end(); ++it)
        if (it->isObject && it->constant == name && nth-- == 0) return it;
    return p.model().lines.end();
}

// Opens the fixture, runs each case's edit on a fresh copy and checks what
// the user relies on.
void runCases(const std::string& fixture, std::initializer_list<Case> cases) {
    const auto bytes = test::readBytes(std::filesystem::path(FW_FIXTURES_DIR) / "reads_back" / (fixture + ".kx"));
    ASSERT_TRUE(bytes) << fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit toolkit;
        Project p(toolkit, toolkit);
        p.openBytes(*bytes);
        const std::string opened = p.fileBytes();
        c.edit(p);
        const std::string saved = p.fileBytes();
        EXPECT_TRUE(test::matchesGolden(std::filesystem::path(FW_GOLDEN_DIR) / "reads_back" / (std::string(c.situation) + ".kx"),
                                        saved));
        test::RecordingToolkit again;
        Project reopened(again, again);
        reopened.openBytes(saved);
        EXPECT_EQ(reopened.fileBytes(), saved);
        EXPECT_EQ(test::designDifference(p.model(), reopened.model()), "");
        while (p.canUndo()) ASSERT_TRUE(p.undo());
        EXPECT_TRUE(test::sameBytes("undone", opened, p.fileBytes()));
    }
}

// A hand-written file may name a gadget after a command ("#ButtonGadget" on
// a text, "#SetGadgetFont" on a button): in constant form the line still
// reads back. Pasted into the variable form, or cut and pasted after the
// project switched to it, such a name would make a line that reads back as
// no object ("SetGadgetFont = ..." is a font line to the reader): the
// pasted object takes a name of the designer's instead, as the Name field
// refuses such a name. A name that reads back is kept.
TEST(PastedNames, ANameTheLineWouldNotReadBackWithIsNotKept) {
    auto cutAndPasteInVariableForm = [](const char* which, bool ownForm) {
        return [=](Project& p) {
            p.select(named(p, which), true);
            const CopiedObjects copied = copySelection(p.model());
            ASSERT_FALSE(p.cutSelection().empty());
            ProjectOptions options = p.model().options;
            options.useAnyMode = 1;
            ASSERT_TRUE(p.setOptions(options));
            ASSERT_EQ(p.paste(ownForm ? copied.data : copied.text, false, 10), "");
        };
    };
    runCases("names-spelled-as-commands",
             {
                 {"text-named-as-a-button-command-pasted-as-a-variable", cutAndPasteInVariableForm("#ButtonGadget", true)},
                 {"button-named-as-the-font-command-pasted-as-a-variable",
                  cutAndPasteInVariableForm("#SetGadgetFont", true)},
                 {"button-named-as-the-font-command-pasted-from-its-lines",
                  cutAndPasteInVariableForm("#SetGadgetFont", false)},
                 {"button-with-a-plain-name-pasted-as-a-variable", cutAndPasteInVariableForm("#Cancel", true)},
             });
}

// The second window's container holds a tab line of the first window's
// panel: reading gives the tab to that panel, takes the container's close
// for the close of the tab's page, and goes on inside the first window's
// list around the panel. An object pasted or drawn on the second window
// goes where reading keeps it on that window, not into the first window's
// lines.
TEST(PagesOfAnotherWindowsPanel, ObjectsPastedOrDrawnOnTheWindowStayOnIt) {
    auto onTheSecondWindow = [](std::function<void(Project&)> then) {
        return [=](Project& p) {
            const int32_t second = p.model().windows.back().number;
            p.setCurrentWindow(second);
            ASSERT_EQ(p.model().currentWindowNumber, second);
            then(p);
        };
    };
    auto pasteOk = [](bool ownForm, const char* into) {
        return [=](Project& p) {
            p.select(named(p, "#Ok"), true);
            const CopiedObjects copied = copySelection(p.model());
            if (into) p.select(named(p, into), true);
            ASSERT_EQ(p.paste(ownForm ? copied.data : copied.text, true, 10), "");
        };
    };
    runCases("tab-of-another-windows-panel-inside-a-container",
             {
                 {"button-pasted-on-the-window", onTheSecondWindow(pasteOk(true, nullptr))},
                 {"button-pasted-from-its-lines-on-the-window", onTheSecondWindow(pasteOk(false, nullptr))},
                 {"button-pasted-into-the-container", onTheSecondWindow(pasteOk(true, "#Box"))},
                 {"button-drawn-on-the-window", onTheSecondWindow([](Project& p) {
                      ASSERT_TRUE(p.drawObject({.kind = K::Button, .x = 320, .y = 240, .width = 60, .height = 24}));
                  })},
             });
}

// The same, where the line that opens the list left open at the end of the
// second window itself stands inside another list: a second tab line of the
// other window's panel opens its page while the first tab's page is still
// open, or the tab line stands in a container of this window that is never
// closed. An object on the window goes above all of these lists.
TEST(PagesOfAnotherWindowsPanel, ObjectsOnTheWindowGoAboveEveryListOpenAtItsEnd) {
    auto onTheSecondWindow = [](std::function<void(Project&)> then) {
        return [=](Project& p) {
            const int32_t second = p.model().windows.back().number;
            p.setCurrentWindow(second);
            ASSERT_EQ(p.model().currentWindowNumber, second);
            then(p);
        };
    };
    auto pasteOk = [](Project& p) {
        p.select(named(p, "#Ok"), true);
        const CopiedObjects copied = copySelection(p.model());
        ASSERT_EQ(p.paste(copied.data, true, 10), "");
    };
    auto drawButton = [](Project& p) {
        ASSERT_TRUE(p.drawObject({.kind = K::Button, .x = 320, .y = 240, .width = 60, .height = 24}));
    };
    runCases("tabs-of-another-windows-panel-one-below-another",
             {
                 {"button-pasted-on-the-window-above-two-tabs", onTheSecondWindow(pasteOk)},
                 {"button-drawn-on-the-window-above-two-tabs", onTheSecondWindow(drawButton)},
             });
    runCases("tab-of-another-windows-panel-in-a-container-left-open",
             {
                 {"button-pasted-on-the-window-above-the-open-container", onTheSecondWindow(pasteOk)},
                 {"button-drawn-on-the-window-above-the-open-container", onTheSecondWindow(drawButton)},
             });
}

// Hand-written font lines whose name argument holds a double quote, each
// leaving a string open to the end of its line: "Ar"ial" reads as "Ar" and
// opens another string after it, "Tahoma never closes its own. A new
// variable is declared on a "Global" line of its own then, not after such
// a line's code: there it would be part of the string, declare nothing,
// and (on the last line) give the font another name.
TEST(FontNamesHoldingAQuote, ANewVariableIsNotDeclaredInsideTheirString) {
    runCases("font-names-holding-a-quote",
             {
                 {"button-drawn-below-fonts-holding-a-quote", [](Project& p) {
                      ASSERT_TRUE(p.drawObject({.kind = K::Button, .x = 10, .y = 80, .width = 100, .height = 25}));
                  }},
                 {"text-pasted-below-fonts-holding-a-quote", [](Project& p) {
                      p.select(named(p, "Title"), true);
                      const CopiedObjects copied = copySelection(p.model());
                      ASSERT_EQ(p.paste(copied.data, true, 10), "");
                  }},
             });
}

}  // namespace
}  // namespace fw
