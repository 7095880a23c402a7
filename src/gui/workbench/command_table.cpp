#include "gui/workbench/command_table.h"

#include <array>
#include <optional>

namespace fw::gui {

namespace {

using namespace command;

constexpr unsigned kGrid = InEditMenu | InGridMenu | InPopup;

// Menu order lives with the menus; this is the set of commands.
constexpr std::array<CommandEntry, 52> kCommands{{
    {Quit, TextId::QuitItem, {}, InFileMenu},
    {NewWindow, TextId::NewWindowItem, {"Ctrl+N"}, InFileMenu},
    {OpenProject, TextId::OpenProjectItem, {"Ctrl+O"}, InFileMenu},
    {SaveProject, TextId::SaveProjectItem, {"Ctrl+S"}, InFileMenu},
    {Cut, TextId::CutItem, {"Ctrl+X"}, InEditMenu | InPopup, true},
    {Copy, TextId::CopyItem, {"Ctrl+C"}, InEditMenu | InPopup, true},
    {Paste, TextId::PasteItem, {"Ctrl+V"}, InEditMenu | InPopup, true},
    {Delete, TextId::DeleteItem, {"Del"}, InEditMenu | InPopup, true},
    {About, TextId::AboutItem, {}, InHelpMenu},
    {Run, TextId::RunItem, {"F5"}, InProjectMenu},
    {KorvexEditor, TextId::KorvexEditorItem, {}, InProjectMenu},
    {ProjectOptions, TextId::ProjectOptionsItem, {}, InProjectMenu},
    {SelectAll, TextId::SelectAllItem, {"Ctrl+A"}, InEditMenu | InPopup},
    {SaveAs, TextId::SaveAsItem, {}, InFileMenu},
    {Preferences, TextId::PreferencesItem, {}, InFileMenu},
    {ShowGrid, TextId::ShowGridItem, {}, kGrid},
    {SnapToGrid, TextId::SnapToGridItem, {}, kGrid},
    {31, TextId::Grid1Item, {}, kGrid},
    {32, TextId::Grid2Item, {}, kGrid},
    {33, TextId::Grid3Item, {}, kGrid},
    {34, TextId::Grid4Item, {}, kGrid},
    {NewProject, TextId::NewProjectItem, {}, InFileMenu},
    {PasteOffset, TextId::PasteOffsetItem, {}, InPopup},
    {37, std::nullopt, {"Up"}, 0},
    {38, std::nullopt, {"Down"}, 0},
    {39, std::nullopt, {"Left"}, 0, true},
    {40, std::nullopt, {"Right"}, 0, true},
    {41, std::nullopt, {"Ctrl+Up", "Alt+Up"}, 0},
    {42, std::nullopt, {"Ctrl+Down", "Alt+Down"}, 0},
    {43, std::nullopt, {"Ctrl+Left", "Alt+Left"}, 0},
    {44, std::nullopt, {"Ctrl+Right", "Alt+Right"}, 0},
    {45, std::nullopt, {"Shift+Up"}, 0},
    {46, std::nullopt, {"Shift+Down"}, 0},
    {47, std::nullopt, {"Shift+Left"}, 0},
    {48, std::nullopt, {"Shift+Right"}, 0},
    {Undo, TextId::UndoItem, {"Ctrl+Z"}, InEditMenu | InPopup},
    // The catalogs have no text for Redo: the menus take it from the
    // program's own table.
    {Redo, std::nullopt, {"Ctrl+Y", "Ctrl+Shift+Z"}, InEditMenu | InPopup},
    {Help, TextId::HelpItem, {"F1"}, InHelpMenu},
    {LockGadget, TextId::LockGadgetItem, {}, InPopup},
    {UnlockGadget, TextId::UnlockGadgetItem, {}, InPopup},
    {ObjectsViewer, TextId::ObjectsViewerItem, {}, InEditMenu | InPopup},
    {AddItem, TextId::AddItemItem, {}, OnToolbar},
    {SelectionTool, TextId::SelectionToolItem, {}, OnToolbar},
    {ToolbarNewWindow, TextId::NewWindowItem, {}, OnToolbar},
    {ToolbarOpen, TextId::OpenProjectItem, {}, OnToolbar},
    {ToolbarSave, TextId::SaveProjectItem, {}, OnToolbar},
    {ToolbarCut, TextId::CutItem, {}, OnToolbar},
    {ToolbarCopy, TextId::CopyItem, {}, OnToolbar},
    {ToolbarPaste, TextId::PasteItem, {}, OnToolbar},
    {ToolbarDelete, TextId::DeleteItem, {}, OnToolbar},
    {ToolbarRun, TextId::RunItem, {}, OnToolbar},
    {FirstRecentFile, TextId::RecentFilesMenu, {}, InFileMenu},  // the submenu's title; its items follow the list
}};

}  // namespace

std::span<const CommandEntry> commandTable() { return kCommands; }

const CommandEntry* findCommand(int id) {
    for (const CommandEntry& entry : kCommands)
        if (entry.id == id) return &entry;
    return nullptr;
}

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
