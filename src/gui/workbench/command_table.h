// Every command of the main window in one table: its id, the text that
// names it, the keys that give it, where it appears and, for a toolbar
// button, how the button looks. The menus, the shortcuts, the toolbar and
// the dispatcher all read this table, so a command cannot be in a menu under
// one id and on a key under another.
#pragma once

#include <optional>
#include <span>

#include "core/files/language_text.h"
#include "core/files/recent_files.h"

namespace fw::gui {

// The ids are what a menu item's action carries as its data and a toolbar
// button as its id. A toolbox button carries its kind's code instead (74 to
// 104, between these numbers): arming a kind is no command.
enum class Command : int {
    Quit = 10,
    NewWindow = 11,
    OpenProject = 13,
    SaveProject = 14,
    Cut = 15,
    Copy = 16,
    Paste = 17,
    Delete = 18,
    About = 19,
    Run = 22,
    KorvexEditor = 23,
    ProjectOptions = 24,
    SelectAll = 25,
    SaveAs = 26,
    Preferences = 28,
    ShowGrid = 29,
    SnapToGrid = 30,
    // The four grid sizes of the Grid menu, in its order.
    Grid1 = 31,
    Grid2 = 32,
    Grid3 = 33,
    Grid4 = 34,
    NewProject = 35,
    PasteOffset = 36,
    // The arrow keys: a grid step, one point (with Ctrl or Alt), or the
    // size by one point (with Shift).
    MoveUp = 37,
    MoveDown = 38,
    MoveLeft = 39,
    MoveRight = 40,
    NudgeUp = 41,
    NudgeDown = 42,
    NudgeLeft = 43,
    NudgeRight = 44,
    ShrinkHeight = 45,
    GrowHeight = 46,
    ShrinkWidth = 47,
    GrowWidth = 48,
    Undo = 49,
    Help = 50,
    LockGadget = 51,
    UnlockGadget = 52,
    Redo = 53,
    ObjectsViewer = 55,
    // The items of the Recent Files menu, newest first: one id a place.
    FirstRecentFile = kFirstRecentFileItem,
    LastRecentFile = kFirstRecentFileItem + 9,
    AddItem = 66,
    SelectionTool = 109,
    // Toolbar buttons that give a menu command (commandOfToolbarButton).
    ToolbarNewWindow = 170,
    ToolbarOpen = 171,
    ToolbarSave = 172,
    ToolbarCut = 173,
    ToolbarCopy = 174,
    ToolbarPaste = 175,
    ToolbarDelete = 176,
    ToolbarRun = 177,
};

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

// How a command's toolbar button looks and behaves.
struct ToolbarLook {
    const char* art = nullptr;  // file stem of its pictures
    bool gapBefore = false;     // a wider gap separates it from the button before
    bool momentary = true;      // false: stays pressed while armed (the selection tool)
};

struct CommandEntry {
    Command id;
    std::optional<TextId> text = {};  // the menu text; a toolbar button's tooltip
    const char* keys[2] = {};    // key sequences in portable text; nullptr for none
    unsigned places = 0;
    // Typing in a text field needs these keys for itself (MDI layout).
    bool yieldsToTyping = false;
    // A toolbar button that gives a menu command: that command, whose text
    // is the button's tooltip.
    std::optional<Command> standsFor = {};
    ToolbarLook toolbar = {};
};

// In table order; the toolbar's buttons stand in this order.
std::span<const CommandEntry> commandTable();
// The entry of an id, or nullptr.
const CommandEntry* findCommand(Command id);

// The menu command a toolbar button gives; any other id as it is.
Command commandOfToolbarButton(Command id);
// The tooltip of a toolbar button: its own text or that of the command it
// stands for.
std::optional<TextId> toolbarText(const CommandEntry& entry);

// The grid size items in menu order, and the place (0 to 3) of one.
std::span<const Command> gridItems();
std::optional<int> gridItemPlace(Command id);
// The place in the Recent Files list (0 for the newest) of one of its items.
std::optional<int> recentFilePlace(Command id);
constexpr Command recentFileCommand(int place) { return Command(int(Command::FirstRecentFile) + place); }

}  // namespace fw::gui
