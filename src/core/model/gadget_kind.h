// Kind codes of design objects and structural marks of source lines.
//
// The codes are printable characters ('J' is a Button) because the project
// code compares them as characters; they are stored as 16-bit signed values
// in a line record. Values not named here may still turn up in a record
// (reserved codes 106 to 108); every consumer tolerates them.
#pragma once

#include <cstdint>

namespace fw {

enum class GadgetKind : int16_t {
    Plain = 0,              // ordinary source line
    Window = 72,            // 'H'
    LastEndProcedure = 73,  // 'I': the last "EndProcedure" of the file
    Button = 74,
    String = 75,
    CheckBox = 76,
    Panel = 77,
    PanelTab = 78,          // a tab item of a Panel
    Frame3D = 79,
    Text = 80,
    Option = 81,
    Web = 82,
    ButtonImage = 83,
    Tree = 84,
    ListView = 85,
    ListIcon = 86,
    ComboBox = 87,
    Spin = 88,
    TrackBar = 89,
    ProgressBar = 90,
    Image = 91,
    IPAddress = 92,
    ScrollBar = 93,
    Splitter = 94,
    ScrollArea = 95,
    HyperLink = 96,
    Editor = 97,
    Container = 98,
    ExplorerTree = 99,
    ExplorerList = 100,
    ExplorerCombo = 101,
    Date = 102,
    Calendar = 103,
    Scintilla = 104,
    ListIconColumn = 105,
    Reserved106 = 106,      // listed as a container by the Objects viewer
    StatusBarField = 107,   // reserved; owns flag rows and a label
    Reserved108 = 108,
    GadgetListEnd = 110,    // 'n': empty line ending a window's gadget list, never written
    CloseGadgetList = 111,  // 'o': "CloseGadgetList()" of a Panel, Container or ScrollArea
};

constexpr int16_t code(GadgetKind kind) { return static_cast<int16_t>(kind); }
constexpr char kindChar(GadgetKind kind) { return static_cast<char>(kind); }
constexpr GadgetKind kindFromCode(int code) { return static_cast<GadgetKind>(static_cast<int16_t>(code)); }

// Answered by the kind table (kind_table.cpp).
// Kinds whose children follow them in the line list and end with a
// "CloseGadgetList()" line.
bool hasGadgetList(GadgetKind kind);
// Kinds that own a container number.
bool ownsContainerNumber(GadgetKind kind);

}  // namespace fw
