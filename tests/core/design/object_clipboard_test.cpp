// Copy, cut and paste of objects: what Copy gives as text is the file's own
// lines, pasting makes the objects again where the user pastes, under their
// own names while those are free and under new names otherwise, as one step
// of the history; comments and empty lines among pasted lines are passed
// over, and text that creates no object is refused without changing
// anything.
#include "core/design/object_clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/project_builder.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using Line = Project::Line;
using K = GadgetKind;

// Pointers into the model's own list, in file order. The tabs of a Panel count as objects too, so
// a Panel with two tabs and one object on each gives five entries.
std::vector<const DesignLine*> objectsOfWindow(const DesignModel& m, int32_t window) {
    std::vector<const DesignLine*> out;
    for (const DesignLine& l : m.lines)
        if (l.isObject && l.windowNumber == window) out.push_back(&l);
    return out;
}

// The result is an element of the model's list, so the tests can compare it by address with the
// entries of objectsOfWindow.
const DesignLine* containerOf(const DesignModel& m, const DesignLine& l) { return findContainer(m.lines, l.parentId); }

// A Panel with a button on its first page and a check box (in a bold font)
// on its second, on window 1.
struct PanelScene {
    // Kept so that a test can select the Panel; its tabs and their objects are then copied or cut
    // along with it.
    Line panel;
    explicit PanelScene(test::ProjectBuilder& p) {
        panel = p.add({.kind = K::Panel, .x = 10, .y = 10, .width = 200, .height = 120});
        // The Panel comes with its first tab already made, so that tab is looked up by its
        // parent's containerId. Only the second one has to be added.
        const Line page1 = std::find_if(p.model.lines.begin(), p.model.lines.end(), [&](const DesignLine& l) {
            return l.kind == K::PanelTab && l.parentId == panel->containerId;
        });
        p.project.setCaption(page1, "General");
        const Line page2 = p.addTab(panel, "Options");
        // An object is put on a page by taking the tab's containerId as its parent, not the
        // Panel's.
        p.add({.kind = K::Button, .x = 20, .y = 50, .width = 80, .height = 20, .caption = "Apply",
               .parent = page1->containerId});
        const Line box = p.add({.kind = K::CheckBox, .x = 30, .y = 60, .width = 90, .height = 20, .caption = "Sound",
                                .parent = page2->containerId});
        // Gives the copied text a SetGadgetFont line to carry besides the lines that create
        // objects.
        p.setFont(box, "Arial", 10, 0x100);
    }
};

// Opens the saved bytes in a second project and saves again. A pasted line that the reader took
// differently from how it was written could show up here as a difference in the bytes.
void expectFileReadsBackAsItself(test::ProjectBuilder& p) {
    const std::string bytes = p.save();
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(bytes);
    EXPECT_EQ(again.fileBytes(), bytes);
}

TEST(ObjectClipboard, APanelWithObjectsOnTwoPagesGoesToAnotherWindowUnderNewNames) {
    // A copy holds the same objects in two forms, the designer's own data and plain source text,
    // and paste accepts either. Both must give the same objects, names and positions.
    for (const bool ownForm : {true, false}) {
        SCOPED_TRACE(ownForm ? "own form" : "text");
        test::ProjectBuilder p(false);
        PanelScene scene(p);
        p.project.select(scene.panel, true);
        const CopiedObjects copied = copySelection(p.model);
        ASSERT_FALSE(copied.empty());
        // The copied text must hold more than creation lines: the end of the Panel's gadget list,
        // and the font call that refers to the check box by name.
        EXPECT_NE(copied.text.find("CloseGadgetList()"), std::string::npos);
        EXPECT_NE(copied.text.find("SetGadgetFont(#CheckBox_0"), std::string::npos);

        // The new window becomes the one pasted into. The bytes and the history position are taken
        // after adding it, so the undo below must lead back to an empty second window, not to a
        // project without one.
        const int32_t second = p.project.addWindow("Second", 400, 300, 0xCC0000);
        const std::string before = p.save();
        const std::size_t position = p.project.history().position();
        // paste returns an empty string on success and a reason otherwise. The second argument
        // asks for an offset and the third is the grid step, so here the objects keep their
        // coordinates.
        ASSERT_EQ(p.project.paste(ownForm ? copied.data : copied.text, false, 10), "");
        EXPECT_EQ(p.project.history().position(), position + 1) << "a paste is one step";

        const std::vector<const DesignLine*> pasted = objectsOfWindow(p.model, second);
        std::vector<std::string> kinds;
        for (const DesignLine* l : pasted) kinds.push_back(std::to_string(code(l->kind)) + " " + l->caption);
        // Each tab is followed by the objects on its page, and this order is what ties them
        // together in the file. The Panel has no caption, so its entry ends in a blank.
        EXPECT_EQ(kinds, (std::vector<std::string>{"77 ", "78 General", "74 Apply", "78 Options", "76 Sound"}));
        // Stops the test before the indexing below, since the comparison above lets it run on
        // after a failure.
        ASSERT_EQ(pasted.size(), 5u);
        const DesignLine& panel = *pasted[0];
        const DesignLine& button = *pasted[2];
        const DesignLine& box = *pasted[4];
        // The originals on the first window still hold the names ending in _0. Names are shared by
        // the whole project, so a copy on another window needs a free number as well.
        EXPECT_EQ(panel.constant, "#Panel_1");
        EXPECT_EQ(button.constant, "#Button_1");
        EXPECT_EQ(box.constant, "#CheckBox_1");
        // Each object lies on the page it lay on, where it lay.
        EXPECT_EQ(containerOf(p.model, button), pasted[1]);
        EXPECT_EQ(containerOf(p.model, box), pasted[3]);
        EXPECT_EQ(containerOf(p.model, *pasted[1]), &panel);
        EXPECT_EQ(panel.x, 10);
        EXPECT_EQ(box.x, 30);
        EXPECT_EQ(box.y, 60);
        // Only the outermost pasted object is selected; what lies inside it comes along without a
        // mark of its own.
        EXPECT_TRUE(panel.selected);
        EXPECT_FALSE(box.selected);
        // The font is checked for the designer's own form alone; the text form is not held to it
        // here.
        if (ownForm) {
            EXPECT_EQ(box.fontName, "Arial");
            EXPECT_EQ(box.fontStyle, 0x100u);
        }
        expectFileReadsBackAsItself(p);

        ASSERT_TRUE(p.project.undo());
        EXPECT_EQ(p.save(), before);
    }
}

TEST(ObjectClipboard, PasteWithOffsetGoesOneGridStepAwayAndIntoTheSelectedContainer) {
    test::ProjectBuilder p(false);
    const Line b = p.add({.kind = K::Button, .x = 40, .y = 30, .width = 80, .height = 20, .caption = "Go"});
    const Line container = p.add({.kind = K::Container, .x = 200, .y = 100, .width = 150, .height = 100});
    p.project.select(b, true);
    const CopiedObjects copied = copySelection(p.model);

    // With nothing selected the copy lands on the window itself, beside the original.
    p.project.deselectAll();
    ASSERT_EQ(p.project.paste(copied.data, true, 10), "");
    // A paste leaves the pasted object as the current line, which is how the tests here get hold
    // of it.
    ASSERT_TRUE(p.model.lines.hasCurrent());
    const DesignLine& copy = *p.model.lines.current();
    EXPECT_EQ(copy.constant, "#Button_1");
    // One grid step of 10 on both axes: 40 + 10 = 50 across and 30 + 10 = 40 down.
    EXPECT_EQ(copy.x, 50);
    EXPECT_EQ(copy.y, 40);
    EXPECT_EQ(copy.caption, "Go");

    p.project.select(container, true);
    ASSERT_EQ(p.project.paste(copied.data, false, 10), "");
    const DesignLine& inside = *p.model.lines.current();
    // With a container selected, the button's old position counts from the container's corner:
    // relX stays 40, and x becomes 200 + 40 = 240.
    EXPECT_EQ(inside.parentId, container->containerId);
    EXPECT_EQ(inside.relX, 40);
    EXPECT_EQ(inside.x, container->x + 40);
}

TEST(ObjectClipboard, CreationLinesFromATextEditorCreateTheirObjects) {
    test::ProjectBuilder p(false);
    p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 20});
    // As a user copies them from some other project's file, indented.
    const std::string text =
        "    ButtonGadget(#Button_0, 10, 200, 100, 24, \"OK\")\r\n"
        "    ContainerGadget(#Container_4, 150, 200, 120, 80, #KX_Container_Single)\r\n"
        "      StringGadget(#String_9, 5, 5, 100, 20, \"Name\")\r\n"
        "    CloseGadgetList()\r\n";
    const std::size_t position = p.project.history().position();
    ASSERT_EQ(p.project.paste(text, false, 10), "");
    EXPECT_EQ(p.project.history().position(), position + 1);

    const std::vector<const DesignLine*> objects = objectsOfWindow(p.model, 1);
    // One object was there before and three are pasted. The old button comes first, so the pasted
    // ones start at index 1.
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[1]->constant, "#Button_1");
    EXPECT_EQ(objects[1]->caption, "OK");
    EXPECT_EQ(objects[1]->y, 200);
    EXPECT_EQ(objects[2]->kind, K::Container);
    // The flags stay in the new line as the constant the user wrote, not as a number.
    EXPECT_NE(objects[2]->text.find("#KX_Container_Single"), std::string::npos);
    EXPECT_EQ(objects[3]->kind, K::String);
    EXPECT_EQ(objects[3]->caption, "Name");
    // The string gadget stood between ContainerGadget and CloseGadgetList, so it belongs to the
    // container under the container's new id, and its 5, 5 is measured from there.
    EXPECT_EQ(objects[3]->parentId, objects[2]->containerId);
    EXPECT_EQ(objects[3]->relX, 5);
    expectFileReadsBackAsItself(p);
}

// Each fixture is text a user pastes into a new project of the form its name
// begins with ("any-" or "constant-") that holds one button, Button_0; the
// golden file is the project saved afterwards.
TEST(ObjectClipboard, PastedTextGoldens) {
    const std::vector<std::filesystem::path> cases =
        test::filesWithExtension(FW_FIXTURES_DIR "/paste", ".txt");
    // Without this, a folder that yields no fixtures would let the test pass with nothing checked.
    ASSERT_FALSE(cases.empty());
    for (const std::filesystem::path& fixture : cases) {
        const std::string name = fixture.stem().string();
        SCOPED_TRACE(name);
        const std::optional<std::string> text = test::readBytes(fixture);
        ASSERT_TRUE(text);
        // The prefix of the fixture's name picks the project's form: "any-" gives true, and every
        // other name gives the constant form.
        test::ProjectBuilder p(name.starts_with("any-"));
        p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 20});
        const std::size_t position = p.project.history().position();
        const std::string refusal = p.project.paste(*text, false, 10);
        EXPECT_EQ(refusal, "");
        // A refused text has already failed above. Going on to the next fixture spares a
        // misleading golden difference and still checks the rest.
        if (!refusal.empty()) continue;
        EXPECT_EQ(p.project.history().position(), position + 1);
        EXPECT_TRUE(test::matchesGolden(std::filesystem::path(FW_GOLDEN_DIR "/paste") / (name + ".kx"), p.save()));
        expectFileReadsBackAsItself(p);
    }
}

TEST(ObjectClipboard, TextThatCreatesNoObjectIsRefusedAndChangesNothing) {
    test::ProjectBuilder p(false);
    PanelScene scene(p);
    p.project.select(scene.panel, true);
    const std::string data = copySelection(p.model).data;
    std::string damaged = data;
    // Spoils the designer's own form at its first tab character. The data must contain one, since
    // replace throws when find comes back with npos.
    damaged.replace(damaged.find('\t'), 1, "x");
    const std::string before = p.save();
    const std::size_t position = p.project.history().position();
    // Some of these texts hold a valid creation line next to an ordinary statement. They are
    // refused as a whole, so no button may be left behind from the good line.
    for (const std::string& garbage : {std::string("hello world"), std::string("Procedure Open_Window_1()\r\nEndProcedure"),
                                       std::string("ButtonGadget(#Button_0, 10, 10, 80, 20, \"OK\")\r\nx = 1"),
                                       std::string("; only a note\r\n\r\n"),
                                       std::string("; a note\r\nButtonGadget(#B, 1, 2, 3, 4, \"x\")\r\nx = 1 ; set"),
                                       std::string(""), damaged}) {
        SCOPED_TRACE(garbage);
        EXPECT_NE(p.project.paste(garbage, true, 10), "");
        // All texts go into the same project, so each round also relies on the ones before it
        // having left the bytes and the history alone.
        EXPECT_EQ(p.save(), before);
        EXPECT_EQ(p.project.history().position(), position);
    }
}

TEST(ObjectClipboard, CutIsOneStepAndPastesBack) {
    test::ProjectBuilder p(false);
    PanelScene scene(p);
    const std::string before = p.save();
    p.project.select(scene.panel, true);
    const std::size_t position = p.project.history().position();
    // Copied before the cut because cutSelection returns just the text, while the paste at the end
    // needs the data form.
    const CopiedObjects copied = copySelection(p.model);
    EXPECT_EQ(p.project.cutSelection(), copied.text);
    EXPECT_EQ(p.project.history().position(), position + 1);
    // Cutting the Panel takes its tabs and their objects with it, all five entries.
    EXPECT_EQ(objectsOfWindow(p.model, 1).size(), 0u);
    ASSERT_TRUE(p.project.undo());
    EXPECT_EQ(p.save(), before);
    // Undo brings back the selection along with the objects, so a second cut has something to
    // take. It also clears the window for the paste that follows.
    EXPECT_EQ(p.project.cutSelection().empty(), false) << "the panel put back is selected";
    ASSERT_EQ(p.project.paste(copied.data, false, 10), "");
    EXPECT_EQ(objectsOfWindow(p.model, 1).size(), 5u);
}

TEST(ObjectClipboard, PastedScrollAreaKeepsItsInnerSize) {
    for (const bool ownForm : {true, false}) {
        SCOPED_TRACE(ownForm ? "own form" : "text");
        test::ProjectBuilder p(false);
        // A scroll area keeps its inner width and height as text in splitFirst and splitSecond,
        // apart from the outer 150 by 80.
        const Line area = p.add({.kind = K::ScrollArea, .x = 10, .y = 10, .width = 150, .height = 80, .flags = 0x4,
                                 .splitFirst = "400", .splitSecond = "300"});
        p.project.select(area, true);
        const CopiedObjects copied = copySelection(p.model);
        ASSERT_EQ(p.project.paste(ownForm ? copied.data : copied.text, true, 10), "");
        const DesignLine& pasted = *p.model.lines.current();
        ASSERT_EQ(pasted.kind, K::ScrollArea);
        EXPECT_EQ(pasted.splitFirst, "400");
        EXPECT_EQ(pasted.splitSecond, "300");
        // Compares the model in memory with the one read from its file, so an inner size held in
        // the fields but not written to the line would be noticed.
        test::RecordingToolkit toolkit;
        Project again(toolkit, toolkit);
        again.openBytes(p.save());
        EXPECT_EQ(test::designDifference(p.model, again.model()), "");
    }
}

// A ScrollArea's inner size is pasted as its line wrote it, where that reads
// back as one argument of the new line; a text that would not (a string
// left open, a comma) gives way to the size a drawn scroll area takes.
TEST(PasteScrollArea, KeepsTheInnerSizeAsWrittenWhereANewLineCanHoldIt) {
    const struct {
        const char* situation;
        const char* line;
        const char* innerWidth;  // of the pasted copy
    } cases[] = {
        {"expression", "    ScrollAreaGadget(#S, 0, 0, 200, 100, w * 2, 300)", "w * 2"},
        {"string-left-open", "    ScrollAreaGadget#S,0,0,200,100,\"", "400"},
        {"comma-in-a-call", "    ScrollAreaGadget#S,0,0,200,100,Max(a, b)", "400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Wraps the case's line in the smallest window procedure. The CloseGadgetList line ends
        // the list that the scroll area opens.
        const std::string file = std::string("Procedure Open_Window_0()\r\n"
                                             "  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n") +
                                 c.line + "\r\n    CloseGadgetList()\r\n  EndIf\r\nEndProcedure\r\n";
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(file);
        // Exactly one object must be selected, which shows that even the oddly written lines are
        // read as a scroll area before anything is copied.
        ASSERT_EQ(project.selectAll(), 1);
        const CopiedObjects copied = copySelection(project.model());
        ASSERT_FALSE(copied.empty());
        ASSERT_EQ(project.paste(copied.data, true, 10), "");
        const DesignLine* pasted = nullptr;
        // The loop runs to the end and keeps the last match, because the first scroll area is the
        // original and the copy stands after it.
        for (const DesignLine& l : project.model().lines)
            if (l.isObject && l.kind == GadgetKind::ScrollArea) pasted = &l;
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(pasted->splitFirst, c.innerWidth);
        test::RecordingToolkit again;
        Project reopened(again, again);
        // The inner height has no column in the table; a height that the new line could not hold
        // would come out here, as a difference after reading back.
        reopened.openBytes(project.fileBytes());
        EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "") << project.fileBytes();
    }
}

}  // namespace
}  // namespace fw
