// Moving objects in the order their parent makes them (the order of the
// focus): only their own lines move, never across hand-written ones, one
// undo step each, and the file reads back as the designer holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/object_fields.h"
#include "support/project_builder.h"
#include "support/reads_back.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using test::objectNamed;
using TabMove = Project::TabMove;

// Where each text stands in the file, in the order given; npos for a
// missing one.
std::vector<std::size_t> placesOf(const std::string& bytes, std::initializer_list<const char*> texts) {
    std::vector<std::size_t> out;
    // Takes the first occurrence only, so each text must be specific enough not to match earlier
    // in the file, which is why the tests search for the whole start of a call and not just a
    // name.
    for (const char* t : texts) out.push_back(bytes.find(t));
    return out;
}

// True when each text was found and none stands before the one listed ahead of it. Equal places
// pass, and so does an empty list.
bool inOrder(const std::vector<std::size_t>& places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Must be checked on its own: npos is the largest possible value, so a missing last text
        // would otherwise look as if it stood in order at the end.
        if (places[i] == std::string::npos) return false;
        if (i > 0 && places[i] < places[i - 1]) return false;
    }
    return true;
}

void expectReadsBack(Project& project, const std::string& what) { test::expectReadsBackAsDesigned(project, what); }

// Each kind of dependent line is present once: a child and a closing call for the container, a
// column for the list and a font for the field. The second argument of placeInTabOrder is the
// object to stand after, and nullopt means first.
TEST(TabOrder, AnObjectMovesWithItsLinesAndNothingElse) {
    test::ProjectBuilder p(false);
    p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20, .caption = "First"});
    const auto box = p.add({.kind = GadgetKind::Container, .x = 10, .y = 40, .width = 200, .height = 100});
    p.add({.kind = GadgetKind::Button, .x = 20, .y = 50, .width = 80, .height = 20, .caption = "Inside",
           .parent = box->containerId});
    const auto list = p.add({.kind = GadgetKind::ListIcon, .x = 220, .y = 40, .width = 150, .height = 100});
    p.addColumn(list, "Size", 50);
    const auto field = p.add({.kind = GadgetKind::String, .x = 10, .y = 150, .width = 100, .height = 20});
    p.setFont(field, "Arial", 10, 0);
    const std::string built = p.save();
    // Fixes the starting order and the generated names, on which the later searches rely. The
    // button inside the container is #Button_1.
    ASSERT_TRUE(inOrder(placesOf(built, {"ButtonGadget(#Button_0", "ContainerGadget(#Container_0",
                                         "ButtonGadget(#Button_1", "CloseGadgetList()", "ListIconGadget(#ListIcon_0",
                                         "AddGadgetColumn(#ListIcon_0", "StringGadget(#String_0",
                                         "SetGadgetFont(#String_0"}))) << built;

    // The field first: its font line comes with it.
    ASSERT_EQ(p.project.placeInTabOrder(field, std::nullopt), TabMove::Moved);
    std::string bytes = p.project.fileBytes();
    EXPECT_TRUE(inOrder(placesOf(bytes, {"StringGadget(#String_0", "SetGadgetFont(#String_0", "ButtonGadget(#Button_0",
                                         "ContainerGadget(#Container_0", "ListIconGadget(#ListIcon_0"})))
        << bytes;
    // A move only reorders lines. The same length, together with the final comparison after
    // undoing, shows that none was lost, doubled or rewritten.
    EXPECT_EQ(bytes.size(), built.size());
    expectReadsBack(p.project, "the field first");

    // The container after the ListIcon: what it holds and its close come
    // along; the ListIcon keeps its column.
    ASSERT_EQ(p.project.placeInTabOrder(objectNamed(p.project, "#Container_0"), objectNamed(p.project, "#ListIcon_0")),
              TabMove::Moved);
    bytes = p.project.fileBytes();
    EXPECT_TRUE(inOrder(placesOf(bytes, {"StringGadget(#String_0", "ButtonGadget(#Button_0", "ListIconGadget(#ListIcon_0",
                                         "AddGadgetColumn(#ListIcon_0", "ContainerGadget(#Container_0",
                                         "ButtonGadget(#Button_1", "CloseGadgetList()"})))
        << bytes;
    expectReadsBack(p.project, "the container last");
    // Asking again for the place it already has is reported as such and not as a move.
    EXPECT_EQ(p.project.placeInTabOrder(objectNamed(p.project, "#Container_0"), objectNamed(p.project, "#ListIcon_0")),
              TabMove::AlreadyThere);
    // Across parents, nothing.
    EXPECT_EQ(p.project.placeInTabOrder(objectNamed(p.project, "#Button_1"), objectNamed(p.project, "#Button_0")),
              TabMove::NotMovable);

    // Two undos are enough for four calls: only the two that returned Moved made a step, not the
    // AlreadyThere or the NotMovable one.
    ASSERT_TRUE(p.project.undo());
    ASSERT_TRUE(p.project.undo());
    EXPECT_TRUE(test::sameBytes("undone", built, p.project.fileBytes()));
}

TEST(TabOrder, ARunOfMovesUnderOneKeyIsOneStep) {
    test::ProjectBuilder p(false);
    for (int x : {10, 100, 190})
        p.add({.kind = GadgetKind::Button, .x = int16_t(x), .y = 10, .width = 80, .height = 20, .caption = "B"});
    const std::string built = p.save();
    // 2, then 1, then 0: the reverse order.
    std::optional<Project::Line> after;
    // Button_2 goes first, giving 2, 0, 1. Button_1 then goes after it, giving 2, 1, 0, so
    // Button_0 ends up last without a move of its own.
    for (const char* name : {"#Button_2", "#Button_1"}) {
        // Set again before each move with the same text, which joins the second move to the first
        // step. The single undo below has to take back both.
        p.project.setMergeKey("tab order 1");
        ASSERT_EQ(p.project.placeInTabOrder(objectNamed(p.project, name), after), TabMove::Moved) << name;
        // The object just placed becomes the one the next must follow. It is looked up again by
        // name, so the loop does not depend on an iterator from before the move.
        after = objectNamed(p.project, name);
    }
    const std::string bytes = p.project.fileBytes();
    // The comma ends the name, so that a longer one such as #Button_10 could not match.
    EXPECT_TRUE(inOrder(placesOf(bytes, {"#Button_2,", "#Button_1,", "#Button_0,"}))) << bytes;
    expectReadsBack(p.project, "reversed");
    ASSERT_TRUE(p.project.undo());
    EXPECT_TRUE(test::sameBytes("one undo", built, p.project.fileBytes()));
    // The merged step also comes back whole: one redo gives the fully reversed order, not the
    // state between the two moves.
    ASSERT_TRUE(p.project.redo());
    EXPECT_EQ(p.project.fileBytes(), bytes);
}

TEST(TabOrder, HandWrittenLinesKeepTheirPlaceOrTheMoveIsRefused) {
    const std::optional<std::string> opened = test::readBytes(std::string(FW_FIXTURES_DIR) + "/arrange/objects.kx");
    ASSERT_TRUE(opened);
    test::RecordingToolkit toolkit;
    Project project(toolkit, toolkit);
    project.openBytes(*opened);
    // C stands below a hand-written comment: it cannot pass it.
    EXPECT_EQ(project.placeInTabOrder(objectNamed(project, "#Button_C"), std::nullopt), TabMove::AcrossCode);
    // The same barrier from the other side: A stands above the comment and may not go below it,
    // just as C may not go above.
    EXPECT_EQ(project.placeInTabOrder(objectNamed(project, "#Button_A"), objectNamed(project, "#Button_C")),
              TabMove::AcrossCode);
    // A refused move must leave no trace, neither a changed byte nor an empty step that a later
    // undo would use up.
    EXPECT_EQ(project.fileBytes(), *opened);
    EXPECT_FALSE(project.canUndo());

    // A and B swap above the comment, which stays where it is; B, selected,
    // stays selected.
    project.select(objectNamed(project, "#Button_B"));
    ASSERT_EQ(project.placeInTabOrder(objectNamed(project, "#Button_B"), std::nullopt), TabMove::Moved);
    ASSERT_TRUE(project.primarySelection());
    EXPECT_EQ((*project.primarySelection())->constant, "#Button_B");
    const std::string a = "    ButtonGadget(#Button_A, 10, 10, 40, 20, \"A\")\r\n";
    const std::string b = "    ButtonGadget(#Button_B, 40, 50, 50, 30, \"B\")\r\n";
    std::string expected = *opened;
    // Both lines are searched for together, so they must be neighbours in the fixture. If they
    // were not found, replace would throw because npos lies past the end of the string. Swapping
    // them by hand leaves the rest of the file, the comment included, as the expected bytes.
    expected.replace(expected.find(a + b), a.size() + b.size(), b + a);
    EXPECT_TRUE(test::sameBytes("B before A", expected, project.fileBytes()));
    expectReadsBack(project, "B before A");
    ASSERT_TRUE(project.undo());
    EXPECT_EQ(project.fileBytes(), *opened);
}

}  // namespace
}  // namespace fw
