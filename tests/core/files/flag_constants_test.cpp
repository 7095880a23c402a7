/*
 * Checks how rows of text become extra rows of a FlagTable that already holds the built-in ones.
 * Most of the parsing is tested on strings passed to appendFlagConstants, one table row per
 * situation; loadExtraFlags is then tested on a real file in a scratch folder. In both, the
 * built-in rows must be loaded first, because the checks look for the added rows behind them.
 */
#include "core/files/flag_constants.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace fw {
namespace {

// Returns a new table on each call, so rows appended in one case can't shift the positions or
// counts another relies on.
FlagTable builtIn() {
    FlagTable t;
    t.loadBuiltIn();
    return t;
}

TEST(FlagConstants, RowsOfTheFileFollowTheBuiltInOnes) {
    struct Case {
        const char* situation;
        const char* file;
        std::vector<FlagRow> expected;  // rows after the built-in ones
    } cases[] = {
        {"only-comments-and-empty-lines", "; my flags\r\n\r\n   \r\n   ; indented comment\r\n", {}},
        {"plain-row", "button, 16384, My flag, #My_Flag\r\n", {{74, 16384, "My flag", "#My_Flag"}}},
        {"kind-word-in-any-case", "Button,1,a,#A\r\nBUTTON,2,b,#B\r\nExplorerCombo,3,c,#C\r\n",
         {{74, 1, "a", "#A"}, {74, 2, "b", "#B"}, {101, 3, "c", "#C"}}},
        {"hex-value", "button, $4000, Hex, #KX_Button_Hex\r\n", {{74, 16384, "Hex", "#KX_Button_Hex"}}},
        {"binary-value", "text, %101, Bin, #Bin\r\n", {{80, 5, "Bin", "#Bin"}}},
        {"fields-trimmed-others-as-written", "  tree ,  8 ,  Shown Name  ,  #Tree_X  \r\n",
         {{84, 8, "Shown Name", "#Tree_X"}}},
        {"three-fields-empty-constant", "string, 4, Name only\r\n", {{75, 4, "Name only", ""}}},
        {"two-fields-empty-name-and-constant", "string, 4\r\n", {{75, 4, "", ""}}},
        {"kind-without-flags-is-kind-0", "panel, 1, P, #P\r\nspin, 2, S, #S\r\n", {{0, 1, "P", "#P"}, {0, 2, "S", "#S"}}},
        {"unknown-word-is-kind-0", "gizmo, 1, G, #G\r\n", {{0, 1, "G", "#G"}}},
        {"status-bar-field", "statusbarfield, 16, Right, #SB\r\n", {{107, 16, "Right", "#SB"}}},
        {"value-not-a-number", "button, lots, N, #N\r\n", {{74, 0, "N", "#N"}}},
        {"lf-and-cr-line-ends", "window,1,a,#A\nwindow,2,b,#B\rwindow,3,c,#C", {{72, 1, "a", "#A"}, {72, 2, "b", "#B"}, {72, 3, "c", "#C"}}},
    };
    for (const Case& c : cases) {
        FlagTable table = builtIn();
        // Marks where the appended rows start: expected row i is compared with the table's row
        // before + i.
        const std::size_t before = table.rows().size();
        int appended = appendFlagConstants(c.file, table);
        // The count covers rows of kind 0 too, so an unknown word such as "gizmo" still counts as
        // 1, while comments and blank lines count as 0.
        EXPECT_EQ(appended, int(c.expected.size())) << c.situation;
        // Must stop here on a mismatch, since the loop below would index past the end of a table
        // that is too short.
        ASSERT_EQ(table.rows().size(), before + c.expected.size()) << c.situation;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const FlagRow& got = table.rows()[before + i];
            EXPECT_EQ(got.kind, c.expected[i].kind) << c.situation << " row " << i;
            EXPECT_EQ(got.value, c.expected[i].value) << c.situation << " row " << i;
            EXPECT_EQ(got.label, c.expected[i].label) << c.situation << " row " << i;
            EXPECT_EQ(got.constant, c.expected[i].constant) << c.situation << " row " << i;
        }
    }
}

TEST(FlagConstants, AnAddedButtonFlagComesAfterTheBuiltInButtonFlags) {
    FlagTable table = builtIn();
    appendFlagConstants("button, $4000, Extra, #Extra\r\n", table);
    // The value 0x4001 has two bits set: 0x4000 matches the row just added, and 0x1 lets a
    // built-in row match as well, so the order of the two can be seen.
    auto rows = table.rowsSetIn(GadgetKind::Button, 0x4000 | 0x1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->constant, "#KX_Button_Default");
    EXPECT_EQ(rows[1]->constant, "#Extra");
}

TEST(FlagConstants, FileInTheFolderIsReadWhenThere) {
    test::ScratchFolder dir;
    FlagTable table = builtIn();
    EXPECT_EQ(loadExtraFlags(dir.path(), table), 0);  // missing
    dir.write("Formwright Constants.prefs", "");
    EXPECT_EQ(loadExtraFlags(dir.path(), table), 0);  // empty
    dir.write("Formwright Constants.prefs", "; mine\r\ncombobox, $8000, Sorted, #Combo_Sorted\r\n");
    EXPECT_EQ(loadExtraFlags(dir.path(), table), 1);
    EXPECT_EQ(table.rows().back().kind, 87);
    EXPECT_EQ(table.rows().back().value, 0x8000u);
    // The same table went through all three loads, so one extra row in total also shows that the
    // missing and the empty file added nothing.
    EXPECT_EQ(table.rows().size(), builtInFlagRowCount() + 1);
}

}  // namespace
}  // namespace fw
