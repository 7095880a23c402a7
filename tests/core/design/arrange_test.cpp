// Aligning, sizing, spacing and centring the selection through the door:
// the bytes each arrangement gives, its one undo step, the primary object,
// objects that cannot move, and selections it refuses.
#include "core/design/arrange.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/object_fields.h"
#include "support/reads_back.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using test::objectNamed;
using Line = Project::Line;
using test::Rewrites;

const std::string kFixture = std::string(FW_FIXTURES_DIR) + "/arrange/objects.kx";

std::string fixture() {
    const std::optional<std::string> bytes = test::readBytes(kFixture);
    EXPECT_TRUE(bytes) << kFixture;
    return bytes.value_or("");
}


const std::string kA = "ButtonGadget(#Button_A, 10, 10, 40, 20, \"A\")";
const std::string kB = "ButtonGadget(#Button_B, 40, 50, 50, 30, \"B\")";
const std::string kC = "ButtonGadget(#Button_C, 150, 120, 60, 24, \"C\")";

std::string a(int x, int y, int w, int h) {
    return "ButtonGadget(#Button_A, " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) +
           ", " + std::to_string(h) + ", \"A\")";
}
std::string b(int x, int y, int w, int h) {
    return "ButtonGadget(#Button_B, " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) +
           ", " + std::to_string(h) + ", \"B\")";
}
std::string c(int x, int y, int w, int h) {
    return "ButtonGadget(#Button_C, " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) +
           ", " + std::to_string(h) + ", \"C\")";
}

struct Fixture {
    test::RecordingToolkit toolkit;
    Project project{toolkit, toolkit};
    std::string opened = fixture();

    Fixture() { project.openBytes(opened); }

    // Selects the objects in this order; the last one is the primary.
    void select(std::initializer_list<const char*> constants) {
        bool alone = true;
        for (const char* constant : constants) {
            project.select(objectNamed(project, constant), alone);
            alone = false;
        }
    }

    // The saved file reads back as the designer holds it, and saves the same.
    void expectFileInvariant(const std::string& what) { test::expectReadsBackAsDesigned(project, what); }
};

TEST(Arrange, EachArrangementChangesOnlyTheFieldsItSetsAndUndoesInOneStep) {
    struct Case {
        Arrange op;
        const char* name;
        Rewrites lines;
    };
    // The primary is B (40, 50, 50 x 30); A is (10, 10, 40 x 20), C is
    // (150, 120, 60 x 24), in a window of 400 x 300.
    const Case cases[] = {
        {Arrange::AlignLeft, "align left", {{kA, a(40, 10, 40, 20)}, {kC, c(40, 120, 60, 24)}}},
        {Arrange::AlignRight, "align right", {{kA, a(50, 10, 40, 20)}, {kC, c(30, 120, 60, 24)}}},
        {Arrange::AlignTop, "align top", {{kA, a(10, 50, 40, 20)}, {kC, c(150, 50, 60, 24)}}},
        {Arrange::AlignBottom, "align bottom", {{kA, a(10, 60, 40, 20)}, {kC, c(150, 56, 60, 24)}}},
        {Arrange::AlignCentre, "align centres", {{kA, a(45, 10, 40, 20)}, {kC, c(35, 120, 60, 24)}}},
        {Arrange::AlignMiddle, "align middles", {{kA, a(10, 55, 40, 20)}, {kC, c(150, 53, 60, 24)}}},
        {Arrange::MatchWidth, "match width", {{kA, a(10, 10, 50, 20)}, {kC, c(150, 120, 50, 24)}}},
        {Arrange::MatchHeight, "match height", {{kA, a(10, 10, 40, 30)}, {kC, c(150, 120, 60, 30)}}},
        {Arrange::MatchSize, "match size", {{kA, a(10, 10, 50, 30)}, {kC, c(150, 120, 50, 30)}}},
        // 200 across holding 150 of objects: gaps of 25.
        {Arrange::DistributeAcross, "distribute across", {{kB, b(75, 50, 50, 30)}}},
        // 134 down holding 74: gaps of 30.
        {Arrange::DistributeDown, "distribute down", {{kB, b(40, 60, 50, 30)}}},
        // The block of 200 x 134 moves as one into the middle of the window.
        {Arrange::CentreAcross,
         "centre across",
         {{kA, a(100, 10, 40, 20)}, {kB, b(130, 50, 50, 30)}, {kC, c(240, 120, 60, 24)}}},
        {Arrange::CentreDown,
         "centre down",
         {{kA, a(10, 83, 40, 20)}, {kB, b(40, 123, 50, 30)}, {kC, c(150, 193, 60, 24)}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        f.select({"#Button_C", "#Button_A", "#Button_B"});
        ASSERT_TRUE(f.project.canArrange(k.op));
        ASSERT_TRUE(f.project.arrange(k.op));
        EXPECT_TRUE(test::sameBytes(k.name, test::withTextsRewritten(f.opened, k.lines), f.project.fileBytes()));
        f.expectFileInvariant(k.name);
        // Arranging again changes nothing, and makes no step.
        EXPECT_FALSE(f.project.arrange(k.op));
        ASSERT_TRUE(f.project.undo());
        EXPECT_TRUE(test::sameBytes(k.name, f.opened, f.project.fileBytes()));
        EXPECT_FALSE(f.project.canUndo());
        EXPECT_FALSE(f.project.isChanged());
    }
}

TEST(Arrange, ThePrimaryIsTheObjectClickedLastOrTheFirstSelectedInTheFile) {
    Fixture f;
    SurfaceSettings settings;
    auto click = [&](int x, int y, bool ctrl) {
        f.project.pressObject(objectAt(f.project.model(), x, y, settings, f.toolkit), ctrl);
    };
    click(160, 130, false);  // C
    click(20, 15, true);     // A
    ASSERT_TRUE(f.project.primarySelection());
    EXPECT_EQ((*f.project.primarySelection())->constant, "#Button_A");
    click(50, 60, true);  // B joins and leads
    EXPECT_EQ((*f.project.primarySelection())->constant, "#Button_B");
    click(50, 60, true);  // B leaves: the first selected in the file leads
    EXPECT_EQ((*f.project.primarySelection())->constant, "#Button_A");
    ASSERT_TRUE(f.project.arrange(Arrange::AlignTop));
    EXPECT_EQ(objectNamed(f.project, "#Button_C")->y, 10);
    EXPECT_EQ(objectNamed(f.project, "#Button_B")->y, 50);

    f.project.deselectAll();
    EXPECT_FALSE(f.project.primarySelection());
}

TEST(Arrange, LockedObjectsStayAndALockedPrimaryStillLeads) {
    Fixture f;
    f.project.setLock(objectNamed(f.project, "#Button_C"), true);
    const std::string locked = f.project.fileBytes();
    f.select({"#Button_C", "#Button_A"});
    // Only C could move, and it is locked.
    EXPECT_FALSE(f.project.canArrange(Arrange::AlignLeft));
    EXPECT_FALSE(f.project.arrange(Arrange::AlignLeft));
    EXPECT_TRUE(f.project.canArrange(Arrange::CentreAcross));

    f.select({"#Button_A", "#Button_B", "#Button_C"});
    ASSERT_TRUE(f.project.arrange(Arrange::AlignLeft));
    EXPECT_EQ(objectNamed(f.project, "#Button_A")->x, 150);
    EXPECT_EQ(objectNamed(f.project, "#Button_B")->x, 150);
    EXPECT_EQ(objectNamed(f.project, "#Button_C")->x, 150);
    f.expectFileInvariant("locked primary");
    ASSERT_TRUE(f.project.undo());
    EXPECT_EQ(f.project.fileBytes(), locked);

    // Distributing leaves the locked one out: two are too few.
    EXPECT_FALSE(f.project.canArrange(Arrange::DistributeAcross));
}

TEST(Arrange, RefusesTooFewObjectsAndObjectsOfDifferentParents) {
    Fixture f;
    f.select({"#Button_A"});
    for (Arrange op : kArrangements)
        EXPECT_EQ(f.project.canArrange(op), op == Arrange::CentreAcross || op == Arrange::CentreDown);
    f.select({"#Button_A", "#Button_B"});
    EXPECT_TRUE(f.project.canArrange(Arrange::AlignLeft));
    EXPECT_FALSE(f.project.canArrange(Arrange::DistributeAcross));

    f.select({"#Button_A", "#Button_D"});
    for (Arrange op : kArrangements) {
        EXPECT_FALSE(f.project.canArrange(op));
        EXPECT_FALSE(f.project.arrange(op));
    }
    EXPECT_EQ(f.project.fileBytes(), f.opened);
    EXPECT_FALSE(f.project.canUndo());
}

TEST(Arrange, CentringInAContainerUsesItsInside) {
    Fixture f;
    f.select({"#Button_D"});
    ASSERT_TRUE(f.project.arrange(Arrange::CentreAcross));
    ASSERT_TRUE(f.project.arrange(Arrange::CentreDown));
    // The container is 160 x 120 without a border; D is 50 x 20.
    EXPECT_TRUE(test::sameBytes("centred in the container",
                                test::withTextsRewritten(f.opened, {{"ButtonGadget(#Button_D, 10, 10, 50, 20, \"D\")",
                                                      "ButtonGadget(#Button_D, 55, 50, 50, 20, \"D\")"}}),
                                f.project.fileBytes()));
    f.expectFileInvariant("centred in the container");
}

}  // namespace
}  // namespace fw
