// Every command of the main window in one table: its id, the text that
// names it, the keys that give it and where it appears. The menus, the
// shortcuts and the dispatcher all read this table, so a command cannot be
// in a menu under one id and on a key under another.
#pragma once

#include <optional>
#include <span>

#include "core/project/language_text.h"

namespace fw::gui {

namespace command {
constexpr int Quit = 10, NewWindow = 11, OpenProject = 13, SaveProject = 14, Cut = 15, Copy = 16, Paste = 17,
              Delete = 18, About = 19, Run = 22, KorvexEditor = 23, ProjectOptions = 24, SelectAll = 25, SaveAs = 26,
              Preferences = 28, ShowGrid = 29, SnapToGrid = 30, Grid1 = 31, Grid4 = 34, NewProject = 35,
              PasteOffset = 36, MoveUp = 37, GrowWidth = 48, Undo = 49, Help = 50, LockGadget = 51,
              UnlockGadget = 52, Redo = 53, ObjectsViewer = 55, FirstRecentFile = 56, LastRecentFile = 65, AddItem = 66,
              FirstKind = 74, LastKind = 104, SelectionTool = 109, ToolbarNewWindow = 170, ToolbarOpen = 171,
              ToolbarSave = 172, ToolbarCut = 173, ToolbarCopy = 174, ToolbarPaste = 175, ToolbarDelete = 176,
              ToolbarRun = 177;
}  // namespace command

// Where a command appears; a command may appear in several places.
enum CommandPlace : unsigned {
    InFileMenu = 1,
    InEditMenu = 2,
    InGridMenu = 4,
    InProjectMenu = 8,
    InHelpMenu = 16,
    InPopup = 32,
    OnToolbar = 64,
};

struct CommandEntry {
    int id;
    std::optional<TextId> text;  // the menu text, if it has one
    const char* keys[2];  // key sequences in portable text; nullptr for none
    unsigned places;
    // Typing in a text field needs these keys for itself (MDI layout).
    bool yieldsToTyping = false;
};

std::span<const CommandEntry> commandTable();
// The entry of an id, or nullptr.
const CommandEntry* findCommand(int id);

// The toolbar's ids and the menu commands they stand for.
int commandOfToolbarButton(int id);

}  // namespace fw::gui
