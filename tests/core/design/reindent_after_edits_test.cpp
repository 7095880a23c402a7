// After every change through the project's door the lines stand as a whole
// re-indent would leave them, though only the lines near what changed are
// looked at again: long seeded sequences of drawings, deletions, renames,
// form switches, windows, undo and redo, without a save (which re-indents
// everything) in between.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "support/project_builder.h"
#include "support/random_changes.h"

namespace fw {
namespace {

// A random change, or now and then an undo or a redo.
void randomEdit(test::ProjectBuilder& p, std::mt19937& rng) {
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
    case 0: p.project.undo(); break;
    case 1: p.project.redo(); break;
    default: test::randomChange(p, rng); break;
    }
}

// Each line's text and indentation.
std::vector<std::string> shape(const DesignModel& m) {
    std::vector<std::string> out;
    for (const DesignLine& l : m.lines) out.push_back("[" + l.indent + "]" + l.text);
    return out;
}

TEST(ReindentAfterEdits, EveryChangeLeavesWhatAWholeReindentGives) {
    for (unsigned seed : {3u, 11u, 99u, 5150u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        test::ProjectBuilder p(seed % 2 == 1, seed % 3 == 0);
        // Hand-written blocks above the designer's lines, whose levels the
        // edits below must carry on from.
        auto& lines = p.editedByHand().lines;
        auto at = lines.begin();
        for (const char* text : {"Procedure Helper()", "If a : b = 1 : EndIf", "Select b", "Case 1",
                                 "For i = 1 To 2", "x = 1", "Next", "Default", "Repeat : Until 1", "EndSelect",
                                 "EndProcedure", "Start:", "y = 2", "Return"}) {
            DesignLine l;
            l.text = text;
            lines.insert(at, l);
        }
        p.save();
        for (int n = 0; n < 300; ++n) {
            randomEdit(p, rng);
            DesignModel whole = p.model;
            reindent(whole);
            ASSERT_EQ(shape(p.model), shape(whole)) << "edit " << n;
            ASSERT_EQ(fileBody(p.model), fileBody(whole)) << "edit " << n;
        }
    }
}

}  // namespace
}  // namespace fw
