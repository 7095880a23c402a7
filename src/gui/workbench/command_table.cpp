/*
 * Holds the fixed set of commands, with the texts, shortcuts, places and toolbar pictures each one
 * has, and answers lookups on it. A toolbar button has an id and a row of its own; the lookups
 * follow that row to the command it stands for, which supplies both the action and the text. Grid
 * items and recent files are instead turned into zero-based places, from a small list and from the
 * id's distance to the first one. Everything is constant and the table's rules are checked while
 * compiling, so the lookups need no set-up and no order of calls.
 */
#include "gui/workbench/command_table.h"

#include <array>
#include <optional>

#include "core/files/settings.h"

namespace fw::gui {

namespace {

using enum Command;
using T = TextId;

// Shared by the six grid rows, so a place added or removed here applies to them all.
constexpr unsigned kGrid = InEditMenu | InGridMenu | InPopup;

// Menu order lives with the menus; this is the set of commands. The toolbar
// takes its buttons in this order.
constexpr std::array<CommandEntry, 52> kCommands{{
    {Quit, T::QuitItem, {}, InFileMenu},
    {NewWindow, T::NewWindowItem, {"Ctrl+N"}, InFileMenu},
    {OpenProject, T::OpenProjectItem, {"Ctrl+O"}, InFileMenu},
    {SaveProject, T::SaveProjectItem, {"Ctrl+S"}, InFileMenu},
    {Cut, T::CutItem, {"Ctrl+X"}, InEditMenu | InPopup, true},
    {Copy, T::CopyItem, {"Ctrl+C"}, InEditMenu | InPopup, true},
    {Paste, T::PasteItem, {"Ctrl+V"}, InEditMenu | InPopup, true},
    {Delete, T::DeleteItem, {"Del"}, InEditMenu | InPopup, true},
    {About, T::AboutItem, {}, InHelpMenu},
    {Run, T::RunItem, {"F5"}, InProjectMenu},
    {KorvexEditor, T::KorvexEditorItem, {}, InProjectMenu},
    {ProjectOptions, T::ProjectOptionsItem, {}, InProjectMenu},
    {SelectAll, T::SelectAllItem, {"Ctrl+A"}, InEditMenu | InPopup},
    {SaveAs, T::SaveAsItem, {}, InFileMenu},
    {Preferences, T::PreferencesItem, {}, InFileMenu},
    {ShowGrid, T::ShowGridItem, {}, kGrid},
    {SnapToGrid, T::SnapToGridItem, {}, kGrid},
    {Grid1, T::Grid1Item, {}, kGrid},
    {Grid2, T::Grid2Item, {}, kGrid},
    {Grid3, T::Grid3Item, {}, kGrid},
    {Grid4, T::Grid4Item, {}, kGrid},
    {NewProject, T::NewProjectItem, {}, InFileMenu},
    {PasteOffset, T::PasteOffsetItem, {}, InPopup},
    {MoveUp, std::nullopt, {"Up"}, 0},
    {MoveDown, std::nullopt, {"Down"}, 0},
    {MoveLeft, std::nullopt, {"Left"}, 0, true},
    {MoveRight, std::nullopt, {"Right"}, 0, true},
    {NudgeUp, std::nullopt, {"Ctrl+Up", "Alt+Up"}, 0},
    {NudgeDown, std::nullopt, {"Ctrl+Down", "Alt+Down"}, 0},
    {NudgeLeft, std::nullopt, {"Ctrl+Left", "Alt+Left"}, 0},
    {NudgeRight, std::nullopt, {"Ctrl+Right", "Alt+Right"}, 0},
    {ShrinkHeight, std::nullopt, {"Shift+Up"}, 0},
    {GrowHeight, std::nullopt, {"Shift+Down"}, 0},
    {ShrinkWidth, std::nullopt, {"Shift+Left"}, 0},
    {GrowWidth, std::nullopt, {"Shift+Right"}, 0},
    {Undo, T::UndoItem, {"Ctrl+Z"}, InEditMenu | InPopup},
    // The catalogs have no text for Redo: the menus take it from the
    // program's own table.
    {Redo, std::nullopt, {"Ctrl+Y", "Ctrl+Shift+Z"}, InEditMenu | InPopup},
    {Help, T::HelpItem, {"F1"}, InHelpMenu},
    {LockGadget, T::LockGadgetItem, {}, InPopup},
    {UnlockGadget, T::UnlockGadgetItem, {}, InPopup},
    {ObjectsViewer, T::ObjectsViewerItem, {}, InEditMenu | InPopup},
    {FirstRecentFile, T::RecentFilesMenu, {}, InFileMenu},  // the submenu's title; its items follow the list
    // The toolbar, left to right.
    {.id = ToolbarNewWindow, .places = OnToolbar, .standsFor = NewWindow, .toolbar = {"new-window"}},
    {.id = ToolbarOpen, .places = OnToolbar, .standsFor = OpenProject, .toolbar = {"open-project"}},
    {.id = ToolbarSave, .places = OnToolbar, .standsFor = SaveProject, .toolbar = {"save-project"}},
    {.id = ToolbarDelete, .places = OnToolbar, .standsFor = Delete, .toolbar = {"delete", true}},
    {.id = ToolbarCut, .places = OnToolbar, .standsFor = Cut, .toolbar = {"cut", true}},
    {.id = ToolbarCopy, .places = OnToolbar, .standsFor = Copy, .toolbar = {"copy"}},
    {.id = ToolbarPaste, .places = OnToolbar, .standsFor = Paste, .toolbar = {"paste"}},
    {.id = ToolbarRun, .places = OnToolbar, .standsFor = Run, .toolbar = {"run", true}},
    {SelectionTool, T::SelectionToolItem, {}, OnToolbar, false, std::nullopt, {"selection-tool", true, false}},
    {AddItem, T::AddItemItem, {}, OnToolbar, false, std::nullopt, {"add-item"}},
}};

// Scans the rows in order and returns a pointer into the constant table, which stays valid for the
// whole run. An id without a row gives nullptr. It is constexpr because the compile-time check
// below calls it too.
constexpr const CommandEntry* entryOf(Command id) {
    for (const CommandEntry& entry : kCommands)
        if (entry.id == id) return &entry;
    return nullptr;
}

// A button that stands for a command shows that command's text, so the two
// cannot drift apart; every toolbar button has pictures and a tooltip.
constexpr bool toolbarRowsComplete() {
    for (const CommandEntry& entry : kCommands) {
        if (!(entry.places & OnToolbar)) continue;
        if (!entry.toolbar.art) return false;
        if (entry.standsFor) {
            const CommandEntry* target = entryOf(*entry.standsFor);
            // The button may have no text of its own, and its target must have one: ToolbarCut
            // passes through Cut's CutItem, while a button for Redo would stop the build, since
            // Redo's row has no text. The target may not be a toolbar row itself, so following
            // standsFor once always reaches the real command.
            if (entry.text || !target || !target->text || (target->places & OnToolbar)) return false;
        } else if (!entry.text) {
            return false;
        }
    }
    return true;
}
static_assert(toolbarRowsComplete(), "each toolbar button has pictures and one text");

// Compares each pair of rows once. entryOf stops at the first match, so a second row with the same
// id would never be found.
constexpr bool eachIdOnce() {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (kCommands[i].id == kCommands[j].id) return false;
    return true;
}
static_assert(eachIdOnce(), "a command has one row");

// The order counts: an item's index here is the place gridItemPlace returns.
constexpr Command kGridItems[] = {Grid1, Grid2, Grid3, Grid4};

// Both end ids are included, hence the + 1. recentFilePlace relies on this to stay within 0 to
// kMaxRecentFiles - 1.
static_assert(int(LastRecentFile) - int(FirstRecentFile) + 1 == int(kMaxRecentFiles),
              "one Recent Files item for each place of the list");

}  // namespace

std::span<const CommandEntry> commandTable() { return kCommands; }

const CommandEntry* findCommand(Command id) { return entryOf(id); }

// ToolbarCut gives Cut; an id that stands for nothing, or has no row, comes back unchanged, so
// menu commands can be passed through as well.
Command commandOfToolbarButton(Command id) {
    const CommandEntry* entry = entryOf(id);
    return entry && entry->standsFor ? *entry->standsFor : id;
}

// For a row on the toolbar the checks above guarantee a text; other rows, such as MoveUp, can give
// nullopt.
std::optional<TextId> toolbarText(const CommandEntry& entry) {
    if (!entry.standsFor) return entry.text;
    const CommandEntry* target = entryOf(*entry.standsFor);
    return target ? target->text : std::nullopt;
}

std::span<const Command> gridItems() { return kGridItems; }

// Grid1 gives 0 and Grid4 gives 3; ShowGrid and SnapToGrid give nullopt. As 0 is a real place,
// test whether there is a value, not the number.
std::optional<int> gridItemPlace(Command id) {
    for (std::size_t i = 0; i < std::size(kGridItems); ++i)
        if (kGridItems[i] == id) return int(i);
    return std::nullopt;
}

// Works on the id alone, without the table: FirstRecentFile gives 0 and the id after it 1, though
// only the first has a row.
std::optional<int> recentFilePlace(Command id) {
    const int place = int(id) - int(FirstRecentFile);
    if (place < 0 || id > LastRecentFile) return std::nullopt;
    return place;
}

}  // namespace fw::gui
