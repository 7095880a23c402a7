// The program's own flag constants, one row each: the kind that takes it,
// its value, the label the flag list shows and the constant the source
// names. The flag table is loaded from these rows, and code that tests a
// flag names it here (builtInFlag) instead of repeating its value.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/gadget_kind.h"

namespace fw {

// Holds a constant table pairing kind numbers with flag values, and a compile-time search over it
// that turns a kind and a constant's name into a number. A caller's name and kind go through
// builtInFlag, which scans the rows and leaves only the value in the program, so changing a row's
// value changes each place that names it at the next build. kNewWindowFlags is made this way:
// 0xC80000, 0xC40000 and 0xC00000 combine to 0xCC0000. The table must stand before the search and
// the search before kNewWindowFlags, since each is evaluated from the one above.
struct BuiltInFlagRow {
    // The number that code() gives for a GadgetKind, so a renumbered kind needs its rows changed
    // too. It is part of a row's identity, because constants repeat across kinds:
    // "#KX_Explorer_NoMyDocuments" has a row under 99, 100 and 101. Rows of one kind stand
    // together, but the groups are not in number order, so a search cannot rely on sorting.
    int32_t kind;
    // A mask that may hold several bits, and it has meaning only together with the kind: 0x1 is
    // "#KX_Button_Default" for 74 but "#KX_Text_Center" for 80. Masks of one kind can overlap.
    // 0xCA0000 contains all the bits of 0xC80000, and both contain 0xC00000, so a nonzero result
    // from a bitwise and does not prove that a particular flag was chosen, and clearing one flag's
    // bits can damage another's. Unsigned because 0x80000000 uses the top bit.
    uint32_t value;
    // Kept apart from the constant because one cannot be derived from the other by a fixed rule:
    // the labels mostly drop the leading "#", but the rows of kinds 82 and 97 keep it.
    std::string_view label;
    // Compared character by character, so the "#" and the letter case count: the calendar's row
    // ends in "Borderless" while the string gadget's ends in "BorderLess". The view owns no text;
    // it points at a string literal, which lives as long as the program.
    std::string_view constant;
};

// clang-format off
inline constexpr BuiltInFlagRow kBuiltInFlagRows[] = {
    {72, 0xC80000, "KX_Window_SystemMenu", "#KX_Window_SystemMenu"},
    {72, 0xCA0000, "KX_Window_MinimizeGadget", "#KX_Window_MinimizeGadget"},
    {72, 0xC90000, "KX_Window_MaximizeGadget", "#KX_Window_MaximizeGadget"},
    {72, 0xC40000, "KX_Window_SizeGadget", "#KX_Window_SizeGadget"},
    {72, 0x10000000, "KX_Window_Invisible", "#KX_Window_Invisible"},
    {72, 0xC00000, "KX_Window_TitleBar", "#KX_Window_TitleBar"},
    {72, 0x80000000, "KX_Window_BorderLess", "#KX_Window_BorderLess"},
    {72, 0x1, "KX_Window_ScreenCentered", "#KX_Window_ScreenCentered"},
    {72, 0x2, "KX_Window_WindowCentered", "#KX_Window_WindowCentered"},
    {74, 0x200, "KX_Button_Right", "#KX_Button_Right"},
    {74, 0x100, "KX_Button_Left", "#KX_Button_Left"},
    {74, 0x1, "KX_Button_Default", "#KX_Button_Default"},
    {74, 0x2000, "KX_Button_MultiLine", "#KX_Button_MultiLine"},
    {74, 0x1003, "KX_Button_Toggle", "#KX_Button_Toggle"},
    {76, 0x200, "KX_CheckBox_Right", "#KX_CheckBox_Right"},
    {76, 0x300, "KX_CheckBox_Center", "#KX_CheckBox_Center"},
    {87, 0x42, "KX_ComboBox_Editable", "#KX_ComboBox_Editable"},
    {87, 0x4000, "KX_ComboBox_LowerCase", "#KX_ComboBox_LowerCase"},
    {87, 0x2000, "KX_ComboBox_UpperCase", "#KX_ComboBox_UpperCase"},
    {79, 0x2, "KX_Frame3D_Single", "#KX_Frame3D_Single"},
    {79, 0x1, "KX_Frame3D_Double", "#KX_Frame3D_Double"},
    {91, 0x200, "KX_Image_Border", "#KX_Image_Border"},
    {86, 0x1, "KX_ListIcon_CheckBoxes", "#KX_ListIcon_CheckBoxes"},
    {86, 0x4, "KX_ListIcon_MultiSelect", "#KX_ListIcon_MultiSelect"},
    {86, 0x10000, "KX_ListIcon_GridLines", "#KX_ListIcon_GridLines"},
    {86, 0x40000000, "KX_ListIcon_FullRowSelect", "#KX_ListIcon_FullRowSelect"},
    {86, 0x10000000, "KX_ListIcon_HeaderDragDrop", "#KX_ListIcon_HeaderDragDrop"},
    {86, 0x8, "KX_ListIcon_AlwaysShowSelection", "#KX_ListIcon_AlwaysShowSelection"},
    {85, 0x8, "KX_ListView_Clickselect", "#KX_ListView_Clickselect"},
    {85, 0x800, "KX_ListView_Multiselect", "#KX_ListView_Multiselect"},
    {90, 0x1, "KX_ProgressBar_Smooth", "#KX_ProgressBar_Smooth"},
    {90, 0x4, "KX_ProgressBar_Vertical", "#KX_ProgressBar_Vertical"},
    {75, 0x20, "KX_String_Password", "#KX_String_Password"},
    {75, 0x800, "KX_String_ReadOnly", "#KX_String_ReadOnly"},
    {75, 0x2000, "KX_String_Numeric", "#KX_String_Numeric"},
    {75, 0x10, "KX_String_LowerCase", "#KX_String_LowerCase"},
    {75, 0x8, "KX_String_UpperCase", "#KX_String_UpperCase"},
    {75, 0x20000, "KX_String_BorderLess", "#KX_String_BorderLess"},
    {80, 0x2, "KX_Text_Right", "#KX_Text_Right"},
    {80, 0x1, "KX_Text_Center", "#KX_Text_Center"},
    {80, 0x20000, "KX_Text_Border", "#KX_Text_Border"},
    {89, 0x1, "KX_TrackBar_Ticks", "#KX_TrackBar_Ticks"},
    {89, 0x2, "KX_TrackBar_Vertical", "#KX_TrackBar_Vertical"},
    {84, 0x20, "KX_Tree_AlwaysShowSelection", "#KX_Tree_AlwaysShowSelection"},
    {84, 0x2, "KX_Tree_NoLines", "#KX_Tree_NoLines"},
    {84, 0x1, "KX_Tree_NoButtons", "#KX_Tree_NoButtons"},
    {84, 0x100, "KX_Tree_CheckBoxes", "#KX_Tree_CheckBoxes"},
    {84, 0x8, "KX_Tree_Collapsed", "#KX_Tree_Collapsed"},
    {107, 0x8, "KX_StatusBar_Right", "#KX_StatusBar_Right"},
    {107, 0x4, "KX_StatusBar_Center", "#KX_StatusBar_Center"},
    {107, 0x2, "KX_StatusBar_BorderLess", "#KX_StatusBar_BorderLess"},
    {107, 0x1, "KX_StatusBar_Raised", "#KX_StatusBar_Raised"},
    {93, 0x1, "KX_ScrollBar_Vertical", "#KX_ScrollBar_Vertical"},
    {99, 0x1000000, "KX_Explorer_AlwaysShowSelection", "#KX_Explorer_AlwaysShowSelection"},
    {99, 0x40, "KX_Explorer_AutoSort", "#KX_Explorer_AutoSort"},
    {99, 0x100000, "KX_Explorer_BorderLess", "#KX_Explorer_BorderLess"},
    {99, 0x8000000, "KX_Explorer_NoButtons", "#KX_Explorer_NoButtons"},
    {99, 0x10, "KX_Explorer_NoDriveRequester", "#KX_Explorer_NoDriveRequester"},
    {99, 0x1, "KX_Explorer_NoFiles", "#KX_Explorer_NoFiles"},
    {99, 0x4000000, "KX_Explorer_NoLines", "#KX_Explorer_NoLines"},
    {99, 0x200, "KX_Explorer_NoMyDocuments", "#KX_Explorer_NoMyDocuments"},
    {100, 0x1000000, "KX_Explorer_AlwaysShowSelection", "#KX_Explorer_AlwaysShowSelection"},
    {100, 0x40, "KX_Explorer_AutoSort", "#KX_Explorer_AutoSort"},
    {100, 0x100000, "KX_Explorer_BorderLess", "#KX_Explorer_BorderLess"},
    {100, 0x2000000, "KX_Explorer_FullRowSelect", "#KX_Explorer_FullRowSelect"},
    {100, 0x400000, "KX_Explorer_GridLines", "#KX_Explorer_GridLines"},
    {100, 0x800000, "KX_Explorer_HeaderDragDrop", "#KX_Explorer_HeaderDragDrop"},
    {100, 0x200000, "KX_Explorer_MultiSelect", "#KX_Explorer_MultiSelect"},
    {100, 0x8, "KX_Explorer_NoDirectoryChange", "#KX_Explorer_NoDirectoryChange"},
    {100, 0x10, "KX_Explorer_NoDriveRequester", "#KX_Explorer_NoDriveRequester"},
    {100, 0x1, "KX_Explorer_NoFiles", "#KX_Explorer_NoFiles"},
    {100, 0x4, "KX_Explorer_NoFolders", "#KX_Explorer_NoFolders"},
    {100, 0x200, "KX_Explorer_NoMyDocuments", "#KX_Explorer_NoMyDocuments"},
    {100, 0x2, "KX_Explorer_NoParentFolder", "#KX_Explorer_NoParentFolder"},
    {100, 0x20, "KX_Explorer_NoSort", "#KX_Explorer_NoSort"},
    {98, 0x1, "KX_Container_Flat", "#KX_Container_Flat"},
    {98, 0x2, "KX_Container_Raised", "#KX_Container_Raised"},
    {98, 0x4, "KX_Container_Single", "#KX_Container_Single"},
    {98, 0x8, "KX_Container_Double", "#KX_Container_Double"},
    {101, 0x80, "KX_Explorer_DrivesOnly", "#KX_Explorer_DrivesOnly"},
    {101, 0x100, "KX_Explorer_Editable", "#KX_Explorer_Editable"},
    {101, 0x200, "KX_Explorer_NoMyDocuments", "#KX_Explorer_NoMyDocuments"},
    {95, 0x8, "KX_ScrollArea_BorderLess", "#KX_ScrollArea_BorderLess"},
    {95, 0x1, "KX_ScrollArea_Flat", "#KX_ScrollArea_Flat"},
    {95, 0x2, "KX_ScrollArea_Raised", "#KX_ScrollArea_Raised"},
    {95, 0x4, "KX_ScrollArea_Single", "#KX_ScrollArea_Single"},
    {102, 0x2, "KX_Date_CheckBox", "#KX_Date_CheckBox"},
    {102, 0x1, "KX_Date_UpDown", "#KX_Date_UpDown"},
    {103, 0x800000, "KX_Calendar_Borderless", "#KX_Calendar_Borderless"},
    {94, 0x1, "KX_Splitter_Vertical", "#KX_Splitter_Vertical"},
    {94, 0x2, "KX_Splitter_Separator", "#KX_Splitter_Separator"},
    {94, 0x4, "KX_Splitter_FirstFixed", "#KX_Splitter_FirstFixed"},
    {94, 0x8, "KX_Splitter_SecondFixed", "#KX_Splitter_SecondFixed"},
    {82, 0x1, "#KX_Web_Mozilla", "#KX_Web_Mozilla"},
    {97, 0x800, "#KX_Editor_ReadOnly", "#KX_Editor_ReadOnly"},
};
// clang-format on

// The value of a kind's built-in flag constant ("#KX_Button_Default"). A
// name no row of that kind has does not compile.
consteval uint32_t builtInFlag(GadgetKind kind, std::string_view constant) {
    // A plain scan from the top that stops at the first row where both kind and constant agree. No
    // pair occurs twice, so row order does not affect the result; a second row for the same pair
    // would never be reached. For the Window kind and "#KX_Window_SizeGadget" it passes the first
    // three rows of kind 72 and returns 0xC40000 from the fourth. The scan costs nothing at run
    // time, since consteval makes the compiler do it.
    for (const BuiltInFlagRow& row : kBuiltInFlagRows)
        if (row.kind == code(kind) && row.constant == constant) return row.value;
    // Never thrown in a running program: reaching a throw means the call is not a constant
    // expression, which a consteval call must be, so the build stops here. A real constant under
    // the wrong kind ends here as well, such as "#KX_Explorer_NoFolders" asked of kind 99, since
    // only kind 100 has that row. Returning 0 instead would let a misspelt name silently drop its
    // flag from a combined mask.
    throw "no built-in flag of that kind has that constant";
}

// The flags of a window the designer makes: system menu, size gadget and
// title bar.
inline constexpr uint32_t kNewWindowFlags = builtInFlag(GadgetKind::Window, "#KX_Window_SystemMenu") |
                                            builtInFlag(GadgetKind::Window, "#KX_Window_SizeGadget") |
                                            builtInFlag(GadgetKind::Window, "#KX_Window_TitleBar");

}  // namespace fw
