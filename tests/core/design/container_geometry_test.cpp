// Whatever path changes where a container stands or where its inside
// begins (its fields, the door's setGeometry, the mouse, its border flag, its
// window, undo and redo of these), what lies inside it stays where the user
// sees it: the saved file keeps every child's offset to its parent, also
// after a later edit of the child, and the model is the one that reading the
// saved file gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/reads_back.h"
#include "support/recording_toolkit.h"
#include "support/object_fields.h"

namespace fw {
namespace {

using test::fieldsOf;
using test::objectNamed;

using Line = Project::Line;

const std::string kFixture = std::string(FW_FIXTURES_DIR) + "/geometry/containers.kx";

// What the properties panel does when the user types into X and Y.
void moveByFields(Project& project, const std::string& constant, int dx, int dy) {
    // The door takes the whole set of fields, so the current ones are read first and only the
    // position is shifted. dx and dy are distances, not targets: 30 and 10 on a container at 20,
    // 20 give 50, 30.
    const Line line = objectNamed(project, constant);
    Project::ObjectFields f = fieldsOf(*line);
    f.x += dx;
    f.y += dy;
    EXPECT_TRUE(project.applyObjectProperties(line, f).changed) << constant;
}

// What the properties panel does when the user types into Width.
void widenByField(Project& project, const std::string& constant, int dw) {
    // Position and height go back as they were read, so the child's own line shows whether the
    // model still holds its right offset.
    const Line line = objectNamed(project, constant);
    Project::ObjectFields f = fieldsOf(*line);
    f.width += dw;
    EXPECT_TRUE(project.applyObjectProperties(line, f).changed) << constant;
}

// The flags replace the whole set and are not added to it: 0 takes the double border away, and 0x2
// turns a single border into a raised one.
void setFlags(Project& project, const std::string& constant, uint32_t flags) {
    EXPECT_TRUE(project.setFlags(objectNamed(project, constant), flags)) << constant;
}

// One way of moving a container or its inside, with the edits that follow and the text expected in
// the saved file. A fixture line not named in the last member must come out byte for byte as it
// was.
struct Case {
    const char* situation;
    std::function<void(Project&)> change;
    // Objects edited after the change: each is widened by 5 through its
    // Width field, which writes its line again from the model.
    std::vector<std::string> editedAfter;
    // Lines of the fixture that differ in the saved file, and how.
    std::vector<std::pair<std::string, std::string>> rewritten;
};

// The expected texts stop after the last number that matters, so the rest of the line need not be
// repeated. When #Container_0 goes from 20, 20 to 50, 30, #Button_0 keeps 10, 12 and only its
// width goes from 80 to 85. A child's new X or Y in the file would mean that its offset had
// followed the parent.
const std::vector<Case>& cases() {
    static const std::vector<Case> table{
        {"container-moved-by-its-fields",
         [](Project& p) { moveByFields(p, "#Container_0", 30, 10); },
         {"#Button_0", "#Button_1"},
         {{"ContainerGadget(#Container_0, 20, 20,", "ContainerGadget(#Container_0, 50, 30,"},
          {"ButtonGadget(#Button_0, 10, 12, 80,", "ButtonGadget(#Button_0, 10, 12, 85,"},
          {"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"container-moved-and-sized-by-the-door",
         [](Project& p) { EXPECT_TRUE(p.setGeometry(objectNamed(p, "#Container_0"), 40, 25, 300, 200)); },
         {"#Button_1"},
         {{"ContainerGadget(#Container_0, 20, 20, 280, 180)", "ContainerGadget(#Container_0, 40, 25, 300, 200)"},
          {"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"container-moved-by-the-mouse",
         [](Project& p) {
             // applyGeometry is given no object and works on the selection, so the container must
             // be selected first. The rectangle keeps the size of 280 x 180, which leaves the
             // position as the only change.
             p.select(objectNamed(p, "#Container_0"));
             EXPECT_TRUE(p.applyGeometry(Rect{45, 35, 280, 180}));
         },
         {"#Button_1"},
         {{"ContainerGadget(#Container_0, 20, 20,", "ContainerGadget(#Container_0, 45, 35,"},
          {"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"nested-container-moved-by-its-fields",
         [](Project& p) { moveByFields(p, "#Container_1", -20, 15); },
         {"#Button_1"},
         {{"ContainerGadget(#Container_1, 100, 40,", "ContainerGadget(#Container_1, 80, 55,"},
          {"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"border-raised",
         [](Project& p) { setFlags(p, "#Container_0", 0x2); },
         {"#Button_0", "#Container_1", "#Button_1"},
         {{"ContainerGadget(#Container_0, 20, 20, 280, 180)",
           "ContainerGadget(#Container_0, 20, 20, 280, 180, #KX_Container_Raised)"},
          {"ButtonGadget(#Button_0, 10, 12, 80,", "ButtonGadget(#Button_0, 10, 12, 85,"},
          {"ContainerGadget(#Container_1, 100, 40, 160,", "ContainerGadget(#Container_1, 100, 40, 165,"},
          {"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"nested-border-taken-away",
         [](Project& p) { setFlags(p, "#Container_1", 0); },
         {"#Button_1"},
         {{"ContainerGadget(#Container_1, 100, 40, 160, 120, #KX_Container_Double)",
           "ContainerGadget(#Container_1, 100, 40, 160, 120)"},
          {"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"scroll-area-moved-by-its-fields",
         [](Project& p) { moveByFields(p, "#ScrollArea_0", 10, 10); },
         {"#String_0"},
         {{"ScrollAreaGadget(#ScrollArea_0, 320, 20,", "ScrollAreaGadget(#ScrollArea_0, 330, 30,"},
          {"StringGadget(#String_0, 5, 7, 90,", "StringGadget(#String_0, 5, 7, 95,"}}},
        {"scroll-area-border-raised",
         [](Project& p) { setFlags(p, "#ScrollArea_0", 0x2); },
         {"#String_0"},
         {{"#KX_ScrollArea_Single)", "#KX_ScrollArea_Raised)"},
          {"StringGadget(#String_0, 5, 7, 90,", "StringGadget(#String_0, 5, 7, 95,"}}},
        {"panel-moved-by-its-fields",
         [](Project& p) { moveByFields(p, "#Panel_0", 15, -5); },
         {"#CheckBox_0"},
         {{"PanelGadget(#Panel_0, 20, 220,", "PanelGadget(#Panel_0, 35, 215,"},
          {"CheckBoxGadget(#CheckBox_0, 8, 10, 100,", "CheckBoxGadget(#CheckBox_0, 8, 10, 105,"}}},
        {"window-moved-by-its-fields",
         [](Project& p) {
             // w refers into the model, and its values are read into the arguments before the call
             // changes anything. Name, title and size are passed back as they are; 5, 5 becomes
             // 45, 35.
             const DesignWindow& w = p.model().windows.front();
             p.applyWindowProperties(w.number, {w.constant, w.title, w.x + 40, w.y + 30, w.width, w.height});
         },
         {"#Button_0"},
         {{"OpenWindow(#Window_0, 5, 5,", "OpenWindow(#Window_0, 45, 35,"},
          {"ButtonGadget(#Button_0, 10, 12, 80,", "ButtonGadget(#Button_0, 10, 12, 85,"}}},
        {"move-undone",
         [](Project& p) {
             // The container is back at 20, 20 before the button is widened, so its line is
             // missing from the expected rewrites. A child offset left over from the move would
             // show in the button's line.
             moveByFields(p, "#Container_0", 30, 10);
             EXPECT_TRUE(p.undo());
         },
         {"#Button_1"},
         {{"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"move-undone-and-redone",
         [](Project& p) {
             // After the redo the container stands at 50, 30 again, while the button must still be
             // written at 6, 8.
             moveByFields(p, "#Container_0", 30, 10);
             EXPECT_TRUE(p.undo());
             EXPECT_TRUE(p.redo());
         },
         {"#Button_1"},
         {{"ContainerGadget(#Container_0, 20, 20,", "ContainerGadget(#Container_0, 50, 30,"},
          {"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"border-undone",
         [](Project& p) {
             // Undo must take the border constant out of the line again, and the button written
             // afterwards must not keep an offset measured from the raised border's inside.
             setFlags(p, "#Container_0", 0x2);
             EXPECT_TRUE(p.undo());
         },
         {"#Button_1"},
         {{"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
        {"border-undone-and-redone",
         [](Project& p) {
             // Redo brings back both the constant and the shifted inside; the button's offset of
             // 6, 8 has to survive both directions.
             setFlags(p, "#Container_0", 0x2);
             EXPECT_TRUE(p.undo());
             EXPECT_TRUE(p.redo());
         },
         {"#Button_1"},
         {{"ContainerGadget(#Container_0, 20, 20, 280, 180)",
           "ContainerGadget(#Container_0, 20, 20, 280, 180, #KX_Container_Raised)"},
          {"ButtonGadget(#Button_1, 6, 8, 70,", "ButtonGadget(#Button_1, 6, 8, 75,"}}},
    };
    return table;
}


TEST(ContainerGeometry, ChildrenKeepTheirPlaceInsideTheirContainer) {
    // Read once for all cases. The test stops here if the file is missing, since the bytes are
    // dereferenced below.
    const std::optional<std::string> fixture = test::readBytes(kFixture);
    ASSERT_TRUE(fixture) << kFixture;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        // Set before opening, and likewise on the reopened project below, so that both models are
        // built under the same layout.
        project.setMdiLayout(true);
        project.openBytes(*fixture);
        // The fixture must save unchanged before anything is done to it; otherwise a difference
        // found later could not be put down to the case's change.
        ASSERT_EQ(project.fileBytes(), *fixture);

        c.change(project);
        // Must come after the change. An untouched child line keeps its old text even when the
        // model holds a wrong offset, so only an edit that writes the line again brings such an
        // error into the saved bytes.
        for (const std::string& child : c.editedAfter) widenByField(project, child, 5);
        const std::string saved = project.fileBytes();
        EXPECT_TRUE(test::sameBytes(c.situation, test::withTextsRewritten(*fixture, c.rewritten), saved));

        // What the designer holds is what the file says.
        test::RecordingToolkit again;
        // A toolkit and project of its own, so this model comes from the saved bytes alone and
        // shares no state with the edited one.
        Project reopened(again, again);
        reopened.setMdiLayout(true);
        reopened.openBytes(saved);
        // Drops the selection a case may have left, as the mouse case does, so that it does not
        // count as a difference between the models. The bytes were taken before this.
        project.deselectAll();
        EXPECT_EQ(test::modelDifference(reopened.model(), project.model()), "");
        // Saving is stable: opening the saved file and writing it again gives the same bytes.
        EXPECT_EQ(reopened.fileBytes(), saved);
    }
}

}  // namespace
}  // namespace fw
