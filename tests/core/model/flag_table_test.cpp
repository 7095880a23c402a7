/*
 * Checks two lookup tables. The flag table links a gadget kind's style bits to named rows; it is
 * loaded from a built-in block, can be extended, and is asked which rows a given value switches
 * on. The command table lists the source calls in a fixed order, and an entry's index also leads
 * to its gadget kind, so both sides must keep the same order.
 */
#include "core/model/flag_table.h"

#include <gtest/gtest.h>

#include "core/model/kind_table.h"

namespace fw {
namespace {

// Keeps the order in which the table returns the rows, so the expected lists check order as well
// as content.
std::vector<std::string> labelsSetIn(const FlagTable& t, GadgetKind kind, uint32_t bits) {
    std::vector<std::string> out;
    for (const FlagRow* r : t.rowsSetIn(kind, bits)) out.push_back(r->label);
    return out;
}

TEST(FlagTable, BuiltInBlockUnpacksIntoTheRows) {
    FlagTable t;
    t.loadBuiltIn();
    ASSERT_EQ(t.rows().size(), 95u);
    EXPECT_EQ(t.rows().front().constant, "#KX_Window_SystemMenu");
    EXPECT_EQ(t.rows()[6].value, 0x80000000u);  // the top bit survives packing
    EXPECT_EQ(t.rows().back().label, "#KX_Editor_ReadOnly");
    // Loading again replaces rather than appends.
    t.loadBuiltIn();
    EXPECT_EQ(t.rows().size(), 95u);
}

// A row is on when all its bits are present, not just some. Minimize needs 0xCA0000, which is
// 0xC80000 with 0x020000 added, so 0x020000 alone lists nothing. Toggle needs 0x1003; 0x1001 lacks
// the bit 2 and leaves just Default. One value can therefore switch on several overlapping rows.
TEST(FlagTable, CompositeFlagsAreOnOnlyWithAllTheirBits) {
    FlagTable t;
    t.loadBuiltIn();
    struct Case {
        const char* situation;
        GadgetKind kind;
        uint32_t bits;
        std::vector<std::string> expected;
    } cases[] = {
        {"system-menu-alone", GadgetKind::Window, 0xC80000, {"KX_Window_SystemMenu", "KX_Window_TitleBar"}},
        {"minimize-implies-system-menu", GadgetKind::Window, 0xCA0000,
         {"KX_Window_SystemMenu", "KX_Window_MinimizeGadget", "KX_Window_TitleBar"}},
        {"part-of-minimize-is-not-minimize", GadgetKind::Window, 0x020000, {}},
        {"toggle-lists-default-too", GadgetKind::Button, 0x1003, {"KX_Button_Default", "KX_Button_Toggle"}},
        {"toggle-needs-all-bits", GadgetKind::Button, 0x1001, {"KX_Button_Default"}},
        {"center-checkbox-includes-right", GadgetKind::CheckBox, 0x300, {"KX_CheckBox_Right", "KX_CheckBox_Center"}},
        {"rows-of-other-kinds-ignored", GadgetKind::Text, 0x20, {}},
        {"web-label-keeps-hash", GadgetKind::Web, 1, {"#KX_Web_Mozilla"}},
    };
    for (const Case& c : cases) EXPECT_EQ(labelsSetIn(t, c.kind, c.bits), c.expected) << c.situation;
}

TEST(FlagTable, AppendedRowsJoinTheirKind) {
    FlagTable t;
    t.loadBuiltIn();
    // The number 91 ties the row to the Image kind. The label comes before the constant here, and
    // the new row follows the built-in one.
    t.append({91, 0x1000, "My_Flag", "#My_Flag"});
    auto rows = t.rowsOf(GadgetKind::Image);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->constant, "#My_Flag");
}

// The reader takes the first command of this list that a line holds; a
// caption naming another call ("ButtonGadget") decides by this order.
TEST(CommandTable, ReaderTestsTheCommandsInTheirFixedOrder) {
    const std::vector<std::string_view> expected{
        "ButtonGadget",       "StringGadget",     "CheckBoxGadget",      "Frame3DGadget",    "TextGadget",
        "OptionGadget",       "WebGadget",        "ButtonImageGadget",   "ExplorerTreeGadget", "ListViewGadget",
        "ListIconGadget",     "AddGadgetColumn",  "PanelGadget",         "AddGadgetItem",    "ComboBoxGadget",
        "SpinGadget",         "TrackBarGadget",   "ProgressBarGadget",   "ImageGadget",      "IPAddressGadget",
        "ScrollBarGadget",    "HyperLinkGadget",  "EditorGadget",        "ContainerGadget",  "TreeGadget",
        "ExplorerListGadget", "SplitterGadget",   "ScrollAreaGadget",    "ExplorerComboGadget", "DateGadget",
        "CloseGadgetList",    "CalendarGadget",   "ScintillaGadget"};
    const auto commands = commandTable();
    // Compares the complete list, so adding, removing or moving a command means updating the
    // expected order too.
    EXPECT_EQ(std::vector<std::string_view>(commands.begin(), commands.end()), expected);
    // Each entry makes the kind whose own line starts with that command.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const GadgetKind kind = commandKind(i);
        // The entry that closes a list makes no gadget line of its own, so it is left out of the
        // comparison and checked by its index, 30, after the loop.
        if (lineShape(kind) == LineShape::CloseList) continue;
        // The kind's command includes the opening bracket and the table's does not: entry 0,
        // ButtonGadget, must match "ButtonGadget(".
        EXPECT_EQ(std::string(sourceCommand(kind)), std::string(commands[i]) + "(") << commands[i];
    }
    EXPECT_EQ(lineShape(commandKind(30)), LineShape::CloseList);
    // The index just past the last entry, 33, is a valid argument and means a plain line.
    EXPECT_EQ(commandKind(commands.size()), GadgetKind::Plain);
}

}  // namespace
}  // namespace fw
