/*
 * Holds the main window's commands as one constant array and answers questions about it. Code that
 * needs the whole set, such as the shortcut setup, walks the span, while findCommand searches by
 * id. Toolbar buttons that repeat a menu command have ids of their own, and commandOfToolbarButton
 * turns these back into the menu's id so that both lead to one action. Ids have to stay unique,
 * because a search stops at the first match.
 */
#include "gui/workbench/command_table.h"

#include <array>

namespace fw::gui {

namespace {

using namespace command;

// The three bits make 2 + 4 + 32 = 38, so one entry puts a grid command in three places.
constexpr unsigned kGrid = InEditMenu | InGridMenu | InPopup;

// Menu order lives with the menus; this is the set of commands.
constexpr std::array<CommandEntry, 52> kCommands{{
    {Quit, 8, {}, InFileMenu},
    {NewWindow, 1, {"Ctrl+N"}, InFileMenu},
    {OpenProject, 2, {"Ctrl+O"}, InFileMenu},
    {SaveProject, 3, {"Ctrl+S"}, InFileMenu},
    {Cut, 11, {"Ctrl+X"}, InEditMenu | InPopup, true},
    {Copy, 12, {"Ctrl+C"}, InEditMenu | InPopup, true},
    {Paste, 13, {"Ctrl+V"}, InEditMenu | InPopup, true},
    {Delete, 22, {"Del"}, InEditMenu | InPopup, true},
    {About, 42, {}, InHelpMenu},
    {Run, 31, {"F5"}, InProjectMenu},
    {KorvexEditor, 32, {}, InProjectMenu},
    {ProjectOptions, 33, {}, InProjectMenu},
    {SelectAll, 14, {"Ctrl+A"}, InEditMenu | InPopup},
    {SaveAs, 4, {}, InFileMenu},
    {Preferences, 6, {}, InFileMenu},
    {ShowGrid, 16, {}, kGrid},
    {SnapToGrid, 17, {}, kGrid},
    {31, 18, {}, kGrid},
    {32, 19, {}, kGrid},
    {33, 20, {}, kGrid},
    {34, 21, {}, kGrid},
    {NewProject, 5, {}, InFileMenu},
    {PasteOffset, 25, {}, InPopup},
    {37, -1, {"Up"}, 0},
    {38, -1, {"Down"}, 0},
    {39, -1, {"Left"}, 0, true},
    {40, -1, {"Right"}, 0, true},
    {41, -1, {"Ctrl+Up", "Alt+Up"}, 0},
    {42, -1, {"Ctrl+Down", "Alt+Down"}, 0},
    {43, -1, {"Ctrl+Left", "Alt+Left"}, 0},
    {44, -1, {"Ctrl+Right", "Alt+Right"}, 0},
    {45, -1, {"Shift+Up"}, 0},
    {46, -1, {"Shift+Down"}, 0},
    {47, -1, {"Shift+Left"}, 0},
    {48, -1, {"Shift+Right"}, 0},
    {Undo, 10, {"Ctrl+Z"}, InEditMenu | InPopup},
    // The catalogs have no text for Redo: the menus take it from the
    // program's own table.
    {Redo, -1, {"Ctrl+Y", "Ctrl+Shift+Z"}, InEditMenu | InPopup},
    {Help, 41, {"F1"}, InHelpMenu},
    {LockGadget, 23, {}, InPopup},
    {UnlockGadget, 24, {}, InPopup},
    {ObjectsViewer, 45, {}, InEditMenu | InPopup},
    {AddItem, 27, {}, OnToolbar},
    {SelectionTool, 26, {}, OnToolbar},
    {ToolbarNewWindow, 1, {}, OnToolbar},
    {ToolbarOpen, 2, {}, OnToolbar},
    {ToolbarSave, 3, {}, OnToolbar},
    {ToolbarCut, 11, {}, OnToolbar},
    {ToolbarCopy, 12, {}, OnToolbar},
    {ToolbarPaste, 13, {}, OnToolbar},
    {ToolbarDelete, 22, {}, OnToolbar},
    {ToolbarRun, 31, {}, OnToolbar},
    {FirstRecentFile, 7, {}, InFileMenu},  // the submenu's title; its items follow the list
}};

}  // namespace

// The span points into constant storage, so it and the entries' addresses stay valid while the
// program runs.
std::span<const CommandEntry> commandTable() { return kCommands; }

// Ids that belong to a range can lack an entry: 56 is found, but 57, the next recent file, gives
// nullptr, so callers must check.
const CommandEntry* findCommand(int id) {
    for (const CommandEntry& entry : kCommands)
        if (entry.id == id) return &entry;
    return nullptr;
}

// Button 173 gives 15, the id of Cut. An id without a case comes back unchanged, so 66, 109 and
// plain menu ids can be passed through as well.
int commandOfToolbarButton(int id) {
    switch (id) {
        case ToolbarNewWindow: return NewWindow;
        case ToolbarOpen: return OpenProject;
        case ToolbarSave: return SaveProject;
        case ToolbarCut: return Cut;
        case ToolbarCopy: return Copy;
        case ToolbarPaste: return Paste;
        case ToolbarDelete: return Delete;
        case ToolbarRun: return Run;
        default: return id;
    }
}

}  // namespace fw::gui
