// How the structure of a program written by hand is read: an object of a
// Panel lies on the page of the tab it follows, whatever position the tab's
// call passes; a gadget list closed on the line that opens it holds
// nothing; a window opened into a declared variable is named by the
// variable; lines that create gadgets the design cannot show are told
// apart. The fixtures stand in tests/fixtures/open_save, whose driver also
// opens and saves each through every door.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "core/design/surface.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/project_builder.h"
#include "support/quiet_toolkit.h"
#include "support/sample_projects.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using K = GadgetKind;
using Line = Project::Line;

std::string fixtureBytes(const std::string& name) {
    const std::optional<std::string> bytes = test::readBytes(fs::path(FW_FIXTURES_DIR) / "open_save" / name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or(std::string());
}

// What saving writes right after opening those bytes.
std::string savedAfterOpening(const std::string& bytes) {
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project(toolkit, listener);
    project.openBytes(bytes);
    return project.fileBytes();
}

struct Opened {
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project{toolkit, listener};
    std::string input;

    explicit Opened(const std::string& fixture) : input(fixtureBytes(fixture)) { project.openBytes(input); }

    const DesignModel& model() const { return project.model(); }

    // The object of that name; tabs carry their panel's name and are none.
    Line object(const std::string& name) const {
        for (auto it = model().lines.begin(); it != model().lines.end(); ++it)
            if (it->isObject && it->constant == name && it->kind != K::PanelTab) return it;
        ADD_FAILURE() << "no object " << name;
        return model().lines.end();
    }

    // The tab items of a panel in reading order.
    std::vector<Line> tabsOf(const std::string& panel) const {
        std::vector<Line> tabs;
        for (auto it = model().lines.begin(); it != model().lines.end(); ++it)
            if (it->kind == K::PanelTab && it->constant == panel) tabs.push_back(it);
        return tabs;
    }

    // Where an object stands: "window", its container's name, or its
    // panel's name and page ("#Panel_0 page 2").
    std::string placeOf(const std::string& name) const {
        const Line line = object(name);
        if (line == model().lines.end()) return "?";
        if (line->parentId == 0) return "window";
        const DesignLine* parent = findContainer(model().lines, line->parentId);
        if (!parent) return "unknown parent";
        if (parent->kind == K::PanelTab) return parent->constant + " page " + std::to_string(tabPageOf(model(), *parent));
        return parent->constant;
    }

    std::vector<std::string> keptAsCode() const {
        std::vector<std::string> kept;
        for (const DesignLine& l : model().lines)
            if (l.keptAsCode) kept.push_back(l.text);
        return kept;
    }
};

struct Place {
    std::string object;
    std::string where;
    bool hidden;
};

struct StructureCase {
    std::string fixture;
    std::string windowName;
    std::vector<Place> places;
};

TEST(HandWrittenStructure, ObjectsStandOnThePageAndInTheListTheProgramPutsThemIn) {
    const std::vector<Place> onThreePages = {
        {"#First", "#Panel_0 page 1", false},
        {"#Second", "#Panel_0 page 2", true},
        {"#Third", "#Panel_0 page 3", true},
    };
    const StructureCase cases[] = {
        {"tabs-at-zero-based-positions.kx", "#Window_0", onThreePages},
        {"tabs-appended-at-minus-one.kx", "#Window_0", onThreePages},
        {"tabs-numbered-as-the-designer-numbers-them.kx", "#Window_0", onThreePages},
        {"lists-closed-on-the-line-that-opens-them.kx",
         "#Window_0",
         {{"#Box", "window", false},
          {"#Scroll", "window", false},
          {"#Tabs", "window", false},
          {"#Below", "window", false},
          {"#Outer", "window", false},
          {"#Quoted", "#Outer", false},
          {"#Inner", "#Outer", false},
          {"#After", "window", false}}},
        {"window-opened-into-a-global-variable.kx", "win", {{"Button_0", "window", false}}},
        // A statement after a child's call that closes no list leaves the
        // list open for the next child.
        {"statements-after-calls-inside-a-list.kx",
         "#Window_0",
         {{"#Hidden", "#Box", false}, {"#Second", "#Box", false}, {"#After", "window", false}}},
    };
    for (const StructureCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        Opened opened(c.fixture);
        ASSERT_EQ(opened.model().windows.size(), 1u);
        EXPECT_EQ(opened.model().windows.front().constant, c.windowName);
        for (const Place& place : c.places) {
            SCOPED_TRACE(place.object);
            EXPECT_EQ(opened.placeOf(place.object), place.where);
            const Line line = opened.object(place.object);
            if (line != opened.model().lines.end()) {
                EXPECT_EQ(line->hidden != 0, place.hidden);
            }
        }
        EXPECT_TRUE(test::sameBytes(c.fixture, opened.input, opened.project.fileBytes()));
    }
}

// A tab's line keeps the position its author wrote when the tab is edited;
// when a tab goes, the later ones count down as the designer's do (-1
// stays -1); a tab added numbers itself as the panel's others do.
TEST(HandWrittenStructure, ATabKeepsItsWrittenPositionThroughEditsOfItsPanel) {
    struct Case {
        std::string fixture;
        std::string renamedSecond;               // the second tab's line after its caption is typed
        std::vector<std::string> afterDeletion;  // the tabs' lines once the first tab is deleted
        std::string added;                       // the line of a tab added to the panel as read
    };
    const Case cases[] = {
        {"tabs-at-zero-based-positions.kx",
         "    AddGadgetItem(#Panel_0, 1, \"Renamed\")",
         {"    AddGadgetItem(#Panel_0, 0, \"Renamed\")", "    AddGadgetItem(#Panel_0, 1, \"Three\")"},
         "    AddGadgetItem(#Panel_0, 3, \"Four\")"},
        {"tabs-appended-at-minus-one.kx",
         "    AddGadgetItem(#Panel_0, -1, \"Renamed\")",
         {"    AddGadgetItem(#Panel_0, -1, \"Renamed\")", "    AddGadgetItem(#Panel_0, -1, \"Three\")"},
         "    AddGadgetItem(#Panel_0, -1, \"Four\")"},
        {"tabs-numbered-as-the-designer-numbers-them.kx",
         "    AddGadgetItem(#Panel_0, 2, \"Renamed\")",
         {"    AddGadgetItem(#Panel_0, 1, \"Renamed\")", "    AddGadgetItem(#Panel_0, 2, \"Three\")"},
         "    AddGadgetItem(#Panel_0, 4, \"Four\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Opened opened(c.fixture);
        std::vector<Line> tabs = opened.tabsOf("#Panel_0");
        ASSERT_EQ(tabs.size(), 3u);

        ASSERT_TRUE(opened.project.setCaption(tabs[1], "Renamed"));
        EXPECT_EQ(tabs[1]->text, c.renamedSecond);
        const std::string edited = opened.project.fileBytes();
        std::string expected = opened.input;
        const std::size_t at = expected.find("\"Two\")");
        ASSERT_NE(at, std::string::npos);
        expected.replace(at, 6, "\"Renamed\")");
        EXPECT_TRUE(test::sameBytes("after typing the caption", expected, edited));
        EXPECT_TRUE(test::sameBytes("saved again", edited, opened.project.fileBytes()));

        ASSERT_TRUE(opened.project.select(tabs[0]));
        ASSERT_TRUE(opened.project.deleteSelection());
        tabs = opened.tabsOf("#Panel_0");
        ASSERT_EQ(tabs.size(), 2u);
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(tabs[i]->text, c.afterDeletion[i]);
            EXPECT_EQ(tabPageOf(opened.model(), *tabs[i]), int(i + 1)) << "page of tab " << i;
        }
        // The page that was second is the first now, and shows.
        EXPECT_EQ(opened.placeOf("#Second"), "#Panel_0 page 1");
        EXPECT_EQ(opened.object("#Second")->hidden, 0);

        ASSERT_TRUE(opened.project.undo());
        ASSERT_TRUE(opened.project.undo());
        EXPECT_TRUE(test::sameBytes("undone", opened.input, opened.project.fileBytes()));

        const std::optional<Line> added = opened.project.addTab(opened.object("#Panel_0"), "Four");
        ASSERT_TRUE(added);
        EXPECT_EQ((*added)->text, c.added);
        EXPECT_EQ(tabPageOf(opened.model(), **added), 4);
        const std::string withFour = opened.project.fileBytes();
        EXPECT_TRUE(test::sameBytes("reopened after adding a tab", withFour, savedAfterOpening(withFour)));
    }
}

TEST(HandWrittenStructure, AListClosedOnItsOwnLineTakesNothingAndMovesNothing) {
    Opened opened("lists-closed-on-the-line-that-opens-them.kx");
    const Line box = opened.object("#Box");
    const Line below = opened.object("#Below");
    const int16_t belowX = below->x;

    ASSERT_TRUE(opened.project.select(box));
    SurfaceSettings settings;
    settings.snap = false;
    ASSERT_TRUE(opened.project.nudge(10, 0, 0, 0, settings));
    EXPECT_EQ(box->x, 20);
    EXPECT_EQ(below->x, belowX);
    EXPECT_EQ(opened.placeOf("#Below"), "window");
    // The move rewrites the container's x alone: the close after the ":"
    // stays, so the file read back has #Below on the window too.
    std::string expected = opened.input;
    const std::string before = "ContainerGadget(#Box, 10, 10,", after = "ContainerGadget(#Box, 20, 10,";
    ASSERT_NE(expected.find(before), std::string::npos);
    expected.replace(expected.find(before), before.size(), after);
    const std::string saved = opened.project.fileBytes();
    EXPECT_TRUE(test::sameBytes("the move of a list closed on its line", expected, saved));
    {
        test::QuietToolkit toolkit;
        SilentListener listener;
        Project reopened(toolkit, listener);
        reopened.openBytes(saved);
        bool onWindow = false;
        for (const DesignLine& l : reopened.model().lines)
            if (l.isObject && l.constant == "#Below") onWindow = l.parentId == 0;
        EXPECT_TRUE(onWindow);
    }

    // A drawing that ends inside such a list goes onto the window: a line
    // written below the container would stand outside its list. So does one
    // over #Outer, whose list #Inner's line closes.
    struct Point {
        std::string over;
        int x, y;
        std::string target;  // "" for the window
    };
    const Point points[] = {
        {"#Box", box->x + 20, box->y + 20, ""},
        {"#Scroll", 30, 110, ""},
        {"#Outer", 200, 240, ""},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.over);
        const std::optional<DropTarget> drop = dropTargetAt(opened.model(), p.x, p.y, opened.toolkit);
        EXPECT_EQ(drop ? drop->line->constant : std::string(), p.target);
    }
}

// A declared window keeps its declaration when its open line is written
// again for an edit, its title or its name.
TEST(HandWrittenStructure, AWindowOpenedIntoAGlobalVariableKeepsTheDeclarationWhenEdited) {
    Opened opened("window-opened-into-a-global-variable.kx");
    const DesignWindow& window = opened.model().windows.front();
    Project::WindowFields fields{window.constant, "Edited", window.x, window.y, window.width, window.height};
    ASSERT_TRUE(opened.project.applyWindowProperties(window.number, fields).changed);
    std::string saved = opened.project.fileBytes();
    EXPECT_NE(saved.find("\r\n  Global win = OpenWindow(#KX_Any, 5, 5, 400, 300, \"Edited\", "), std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("Global Global"), std::string::npos);

    fields.name = "main";
    ASSERT_TRUE(opened.project.applyWindowProperties(window.number, fields).changed);
    saved = opened.project.fileBytes();
    EXPECT_NE(saved.find("\r\n  Global main = OpenWindow(#KX_Any, 5, 5, 400, 300, \"Edited\", "), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\r\n  If main\r\n"), std::string::npos) << saved;
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project reopened(toolkit, listener);
    reopened.openBytes(saved);
    ASSERT_EQ(reopened.model().windows.size(), 1u);
    EXPECT_EQ(reopened.model().windows.front().constant, "main");
    EXPECT_TRUE(test::sameBytes("reopened after the rename", saved, reopened.fileBytes()));
}

TEST(HandWrittenStructure, LinesCreatingGadgetsTheDesignCannotShowAreKeptAsCode) {
    Opened opened("gadgets-the-design-cannot-show.kx");
    const std::vector<std::string> expected = {
        "ButtonGadget(gadget, 10, 100, 80, 25, \"Ok\")",                      // in a macro
        "    ButtonGadget(#Placed, 10 + margin, 40, 100, 25, \"Placed by code\")",  // an expression
        "    dial = DialGadget(#KX_Any, 10, 70, 50, 50)",                    // a kind the designer lacks
    };
    EXPECT_EQ(opened.keptAsCode(), expected);
    EXPECT_EQ(opened.placeOf("#Shown"), "window");
    EXPECT_EQ(opened.placeOf("#Choice"), "window");

    // What the designer writes itself reads back without one.
    for (const test::SampleProject& sample : test::sampleProjects()) {
        SCOPED_TRACE(sample.golden);
        const std::string bytes = sample.make()->save();
        test::QuietToolkit toolkit;
        SilentListener listener;
        Project reopened(toolkit, listener);
        reopened.openBytes(bytes);
        for (const DesignLine& l : reopened.model().lines) EXPECT_EQ(l.keptAsCode, 0) << l.text;
    }
}

// A list closed by a statement on a child's line ends there: an object drawn
// or pasted over such a container or page could only go below that close,
// outside the list, so it goes onto the window, and the file reads back
// with every object where the designer shows it.
TEST(HandWrittenStructure, AListClosedOnAChildsLineTakesNoNewObjects) {
    const struct {
        std::string over;
        int x, y;
    } points[] = {{"#Box", 100, 120}, {"#Tabs", 350, 150}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.over);
        Opened opened("lists-closed-on-a-childs-line.kx");
        const std::optional<DropTarget> drop = dropTargetAt(opened.model(), p.x, p.y, opened.toolkit);
        EXPECT_FALSE(drop) << "dropped into " << drop->line->constant;
        const auto drawn = opened.project.drawObject({.kind = K::Button, .x = int16_t(p.x), .y = int16_t(p.y),
                                                      .width = 40, .height = 20, .parent = drop ? drop->containerId : 0});
        ASSERT_TRUE(drawn);
        test::QuietToolkit toolkit;
        SilentListener listener;
        Project reopened(toolkit, listener);
        reopened.openBytes(opened.project.fileBytes());
        EXPECT_EQ(test::designDifference(opened.model(), reopened.model()), "");
        EXPECT_EQ(opened.placeOf("#Inside"), "#Box");
        EXPECT_EQ(opened.placeOf("#OnPage"), "#Tabs page 1");
    }
}

// Deleting a child whose line closes its parent's list keeps the close, on
// a line of its own where the child's line stood: the gadget goes, the
// program's structure stays, and the objects below stay where they are.
TEST(HandWrittenStructure, DeletingAChildKeepsTheCloseOnItsLine) {
    for (const char* child : {"#Inside", "#OnPage"}) {
        SCOPED_TRACE(child);
        Opened opened("lists-closed-on-a-childs-line.kx");
        ASSERT_TRUE(opened.project.select(opened.object(child), true));
        ASSERT_TRUE(opened.project.deleteSelection());
        const std::string saved = opened.project.fileBytes();
        const std::string line = std::string("    ButtonGadget(") + child;
        const std::size_t at = opened.input.find(line);
        ASSERT_NE(at, std::string::npos);
        std::string expected = opened.input;
        expected.replace(at, expected.find("\r\n", at) - at, "    CloseGadgetList()");
        const std::string declaration = std::string("  ") + child + "\r\n";
        expected.erase(expected.find(declaration), declaration.size());
        EXPECT_TRUE(test::sameBytes("saved", expected, saved));
        test::QuietToolkit toolkit;
        SilentListener listener;
        Project reopened(toolkit, listener);
        reopened.openBytes(saved);
        EXPECT_EQ(test::designDifference(opened.model(), reopened.model()), "");
        EXPECT_EQ(opened.placeOf("#After"), "window");
        while (opened.project.canUndo()) opened.project.undo();
        EXPECT_TRUE(test::sameBytes("undone", opened.input, opened.project.fileBytes()));
    }
    // With the list itself the close goes too.
    Opened opened("lists-closed-on-a-childs-line.kx");
    ASSERT_TRUE(opened.project.select(opened.object("#Box"), true));
    ASSERT_TRUE(opened.project.deleteSelection());
    const std::string saved = opened.project.fileBytes();
    std::size_t closes = 0;
    for (std::size_t at = saved.find("CloseGadgetList()"); at != std::string::npos;
         at = saved.find("CloseGadgetList()", at + 1))
        ++closes;
    EXPECT_EQ(closes, 1u) << saved;
}

// An event procedure whose end a hand-written file left out runs on, as the
// text goes, into the next procedure: deleting its gadget leaves such a
// procedure alone rather than take a window and its objects with it.
TEST(HandWrittenStructure, DeletingAGadgetLeavesAnEventProcedureRunningIntoAWindowAlone) {
    const std::string file =
        "Procedure Button_0_Event(Window, Event, Gadget, Type)\r\n"
        "  Debug \"#Button_0\"\r\n"
        "\r\n"
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 100, 25, \"Go\")\r\n"
        "    ButtonGadget(#Button_1, 10, 40, 100, 25, \"Stay\")\r\n"
        "  EndIf\r\n"
        "EndProcedure\r\n";
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project(toolkit, listener);
    project.openBytes(file);
    const auto go = std::find_if(project.model().lines.begin(), project.model().lines.end(),
                                 [](const DesignLine& l) { return l.isObject && l.constant == "#Button_0"; });
    ASSERT_NE(go, project.model().lines.end());
    ASSERT_TRUE(project.select(go, true));
    ASSERT_TRUE(project.deleteSelection());
    const std::string saved = project.fileBytes();
    EXPECT_NE(saved.find("Procedure Button_0_Event("), std::string::npos);
    EXPECT_NE(saved.find("OpenWindow(#Window_0"), std::string::npos);
    test::QuietToolkit again;
    SilentListener heard;
    Project reopened(again, heard);
    reopened.openBytes(saved);
    EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "");
}

}  // namespace
}  // namespace fw
