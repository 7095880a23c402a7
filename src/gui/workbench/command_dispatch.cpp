/*
 * Carries out the designer's commands, whichever menu, button or key they come from. Menus are
 * built from constant slot tables, and their actions are kept in two maps, one for the main menu
 * and one for the popup, through which later changes of enablement, text and check marks reach
 * them. Menu commands, shortcuts and the close box meet in dispatchCommand, which drops what is
 * disabled or comes after quitting, then calls the project, the file commands or a method here.
 * Toolbox buttons go through toolClicked and only arm a kind. The main menu is rebuilt when the
 * texts change, the popup each time it opens.
 */
#include "gui/workbench/command_dispatch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>

#include <algorithm>

#include "core/commands/run_design.h"
#include "core/design/project.h"
#include "core/design/step_label.h"
#include "core/model/built_in_flags.h"
#include "core/model/kind_table.h"
#include "core/files/edit_text.h"
#include "core/files/file_access.h"
#include "core/files/language_text.h"
#include "core/files/launch_text.h"
#include "core/files/preferences.h"
#include "core/files/recent_files.h"
#include "core/files/settings.h"
#include "core/text.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"
#include "gui/ui_text.h"
#include "gui/workbench/about_dialog.h"
#include "gui/workbench/art.h"
#include "gui/workbench/code_viewer.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/design_shortcuts.h"
#include "gui/workbench/edit_commands.h"
#include "gui/workbench/arrange_commands.h"
#include "gui/workbench/gadget_toolbox.h"
#include "gui/workbench/help_location.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/preferences_dialog.h"
#include "gui/workbench/project_options_dialog.h"

namespace fw::gui {

namespace {

using enum Command;

// What stands at a place of a menu: a command's item, a line, or one of
// the two submenus.
struct MenuSlot {
    enum Kind : uint8_t { Item, Separator, RecentFilesMenu, GridMenu };
    // Both constructors convert implicitly, so the tables below can mix bare command names with
    // the special slots.
    constexpr MenuSlot(Command given) : kind(Item), command(given) {}
    // A slot made this way leaves command at its zero value, so command means something only when
    // kind is Item.
    constexpr MenuSlot(Kind slot) : kind(slot) {}
    Kind kind;
    Command command{};
};
constexpr MenuSlot kSeparator{MenuSlot::Separator};
constexpr MenuSlot kRecentFilesMenu{MenuSlot::RecentFilesMenu};
constexpr MenuSlot kGridMenu{MenuSlot::GridMenu};

constexpr MenuSlot kFileMenu[] = {NewWindow,   kSeparator,       OpenProject, SaveProject, SaveAs, NewProject,
                                  kSeparator,  Preferences,      kRecentFilesMenu,          kSeparator, Quit};
// The objects viewer's item has to stay in this table: buildMainMenu takes its action from the map
// and uses it without a null test.
constexpr MenuSlot kEditMenu[] = {Undo,      Redo,       kSeparator, Cut,        Copy,   Paste,      kSeparator,
                                  SelectAll, kSeparator, kGridMenu,  kSeparator, Delete, kSeparator,
                                  Command::ObjectsViewer};
constexpr MenuSlot kProjectMenu[] = {Run, KorvexEditor, kSeparator, ProjectOptions};
constexpr MenuSlot kHelpMenu[] = {Help, kSeparator, About};
// buildPopupMenu uses the actions of LockGadget, UnlockGadget, PasteOffset and the objects viewer
// without a null test, so these four have to stay in this table.
constexpr MenuSlot kPopupMenu[] = {Undo,         Redo,       kSeparator, Cut,        Copy,   Paste,       kSeparator,
                                   SelectAll,    kSeparator, LockGadget, UnlockGadget, kSeparator, kGridMenu,
                                   kSeparator,   Delete,     PasteOffset, kSeparator, Command::ObjectsViewer};

// The arrow keys' commands: how far each moves or sizes the selection, in
// grid steps or in points.
struct Nudge {
    Command id;
    // dx and dy move the selection, dw and dh change its size. They are signs and counts of steps,
    // not final distances.
    int dx, dy, dw, dh;
    // Scales dx and dy alone; nudge() passes dw and dh on as they are, so a sizing entry works in
    // points whatever stands here.
    bool byGrid;
};
constexpr Nudge kNudges[] = {
    {MoveUp, 0, -1, 0, 0, true},        {MoveDown, 0, 1, 0, 0, true},     {MoveLeft, -1, 0, 0, 0, true},
    {MoveRight, 1, 0, 0, 0, true},      {NudgeUp, 0, -1, 0, 0, false},    {NudgeDown, 0, 1, 0, 0, false},
    {NudgeLeft, -1, 0, 0, 0, false},    {NudgeRight, 1, 0, 0, 0, false},  {ShrinkHeight, 0, 0, 0, -1, false},
    {GrowHeight, 0, 0, 0, 1, false},    {ShrinkWidth, 0, 0, -1, 0, false}, {GrowWidth, 0, 0, 1, 0, false},
};

// Null means the command is not an arrow-key one. dispatchCommand uses that as its test, which is
// why nudge() can dereference the result.
const Nudge* nudgeOf(Command id) {
    for (const Nudge& n : kNudges)
        if (n.id == id) return &n;
    return nullptr;
}


// The pictures of the office-style menu: the toolbar's art where it has
// some, the style's own symbols for the rest.
QIcon menuPicture(Command id) {
    const char* art = nullptr;
    switch (id) {
        case NewWindow: art = "new-window"; break;
        case OpenProject: art = "open-project"; break;
        case SaveProject: art = "save-project"; break;
        case Cut: art = "cut"; break;
        case Copy: art = "copy"; break;
        case Paste: art = "paste"; break;
        case Preferences: return qApp->style()->standardIcon(QStyle::SP_FileDialogDetailedView);
        case Undo: return qApp->style()->standardIcon(QStyle::SP_ArrowBack);
        case Redo: return qApp->style()->standardIcon(QStyle::SP_ArrowForward);
        // Leaves before the art is looked up, so art is never null at the return below.
        default: return {};
    }
    return QIcon(inPaletteColours(toolButtonPictures(QStringLiteral("toolbar"), QString::fromLatin1(art), 1.0).normal,
                                  QApplication::palette()));
}

// Names the same commands as the cases of menuPicture. One added only here would get an empty
// icon, one added only there would never be asked for.
bool hasPicture(Command id) {
    return id == NewWindow || id == OpenProject || id == SaveProject || id == Preferences || id == Undo ||
           id == Redo || id == Cut || id == Copy || id == Paste;
}

QString folderPath(const std::string& folder) {
    // An empty folder stands for the current directory; any other is made absolute.
    return folder.empty() ? QDir::currentPath() : QDir(pathToQString(folder)).absolutePath();
}

}  // namespace

CommandDispatch::CommandDispatch(Designer& designer) : m_designer(designer) {
    MainWindow& window = designer.mainWindow();
    // The shortcuts reach the commands through the same dispatchCommand as the menus, so the
    // enablement test holds for keys too.
    m_shortcuts = std::make_unique<DesignShortcuts>(window, [this](Command id) { dispatchCommand(id); });
    // The edit and arrange commands have to exist before buildMainMenu: each item asks
    // isCommandEnabled, which reads m_edit, and the arrange menu is added by m_arrange.
    m_edit = std::make_unique<EditCommands>(designer);
    connect(m_edit.get(), &EditCommands::enablementMayHaveChanged, this, &CommandDispatch::refreshEditItems);
    m_arrange = std::make_unique<ArrangeCommands>(designer);
    // Lets eventFilter catch the main window's Close event and turn it into the Quit command.
    window.installEventFilter(this);
    // A right click on the main window's own parts shows the popup menu.
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this, &window](const QPoint& at) { showPopupMenu(window.mapToGlobal(at)); });
    buildMainMenu();
    // The menu items took their state while being built; this call also brings the toolbar's Cut,
    // Copy and Paste buttons into line.
    refreshEditItems();
}

CommandDispatch::~CommandDispatch() {
    // The dialogs are created here without a parent being passed, so one still open is deleted by
    // hand.
    if (m_dialog) delete m_dialog.data();
}

// ---------------------------------------------------------------- enablement

bool CommandDispatch::isCommandEnabled(Command id) const {
    // A toolbar button is judged as the command it stands for, so ToolbarCut and Cut cannot
    // differ.
    switch (commandOfToolbarButton(id)) {
        case Undo:
            return m_edit->canUndo();
        case Redo:
            return m_edit->canRedo();
        case Cut:
        case Copy:
            return m_edit->canCopy();
        case Paste:
            return m_edit->canPaste();
        case Command::ObjectsViewer:
            return m_designer.state().layout == DesignLayout::Mdi;
        // All other commands count as enabled. The lock items are narrowed further by
        // buildPopupMenu, for the popup alone.
        default:
            return true;
    }
}

void CommandDispatch::refreshEditItems() {
    ToolButtonList& buttons = m_designer.mainWindow().toolButtons();
    for (Command id : {Undo, Redo, Cut, Copy, Paste}) {
        const bool enabled = isCommandEnabled(id);
        for (QAction* action : {mainMenuAction(id), popupMenuAction(id)}) {
            // The popup's action is null until a popup has been built, and is skipped then.
            if (!action) continue;
            action->setEnabled(enabled);
            if (id == Undo || id == Redo) {
                const QString text = historyItemText(id);
                // After the menu has been opened the item may carry a key mark, so its text
                // differs from the plain one and is set back to plain; markItemsWhenShown marks it
                // again at the next opening.
                if (action->text() != text) action->setText(text);
            }
        }
        for (Command button : {ToolbarCut, ToolbarCopy, ToolbarPaste})
            if (commandOfToolbarButton(button) == id) buttons.setToolButtonEnabled(int(button), enabled);
    }
}

bool CommandDispatch::hasSelection() const {
    // Looks only at the current window's selected lines, and counts a selection only if at least
    // one of them is an object.
    const DesignModel& model = m_designer.project().model();
    const auto selected = selectedLines(model, model.currentWindowNumber);
    return std::any_of(selected.begin(), selected.end(), [](DesignModel::ConstLineIter l) { return l->isObject; });
}

// ---------------------------------------------------------------- menus

QString CommandDispatch::historyItemText(Command id) const {
    const LanguageText& texts = m_designer.state().texts();
    const std::string& language = m_designer.state().settings().currentLanguage;
    const UndoHistory& history = m_designer.project().history();
    // Undo takes its wording from the command table, Redo from the edit texts; a missing table
    // text leaves the command part empty. The label of the step comes from the history in both
    // cases.
    if (id == Undo) {
        const CommandEntry* entry = findCommand(Undo);
        const std::string command = entry && entry->text ? texts[*entry->text] : std::string();
        return uiText(texts, fw::historyItemText(command, history.undoLabel(), language));
    }
    // Qt shows what follows the tab in the menu's shortcut column. It is text only and binds no
    // key.
    const std::string command = editText(EditText::Redo, language) + "\tCtrl+Y";
    // The fw:: is needed: inside the class the bare name finds this member and not the free
    // function.
    return uiText(texts, fw::historyItemText(command, history.redoLabel(), language));
}

// Makes one item, wires it to dispatchCommand and records it in the given map. The menu owns the
// action and the map holds a plain pointer, so a map has to be emptied when its menu is replaced.
QAction* CommandDispatch::addItem(QMenu* menu, Command id, std::map<Command, QAction*>& actions, bool withPicture) {
    const CommandEntry* entry = findCommand(id);
    const LanguageText& texts = m_designer.state().texts();
    QString text = entry && entry->text ? uiText(texts, *entry->text) : QString();
    if (id == Undo || id == Redo) text = historyItemText(id);
    // Grid sizes are worded from the settings. The place that picks the text here is the same
    // index setGridStep uses in gridSizes, so the item and its effect agree.
    if (const std::optional<int> place = gridItemPlace(id))
        text = uiText(texts, gridItemTexts(texts, m_designer.state().settings())[std::size_t(*place)]);
    QAction* action = menu->addAction(text);
    action->setData(int(id));
    if (withPicture && hasPicture(id)) action->setIcon(menuPicture(id));
    action->setEnabled(isCommandEnabled(id));
    // With this as the context object, the connection ends when the dispatcher is destroyed.
    connect(action, &QAction::triggered, this, [this, id] { dispatchCommand(id); });
    actions[id] = action;
    return action;
}

// Serves both menus; the map passed in decides whose actions these become. The sizes are made
// checkable here but marked later by setGridMarks.
void CommandDispatch::addGridMenu(QMenu* parent, std::map<Command, QAction*>& actions) {
    const LanguageText& texts = m_designer.state().texts();
    const Settings& settings = m_designer.state().settings();
    QMenu* grid = parent->addMenu(uiText(texts, TextId::GridMenu));
    addItem(grid, ShowGrid, actions, false)->setCheckable(true);
    // setChecked does not emit triggered, so showing the setting's state does not dispatch the
    // command and flip it.
    actions[ShowGrid]->setChecked(settings.showGrid != 0);
    addItem(grid, SnapToGrid, actions, false)->setCheckable(true);
    actions[SnapToGrid]->setChecked(settings.snapToGrid != 0);
    grid->addSeparator();
    for (Command id : gridItems()) addItem(grid, id, actions, false)->setCheckable(true);
}

void CommandDispatch::setGridMarks(const std::map<Command, QAction*>& actions) {
    const std::optional<int> marked = markedGridItem(m_designer.state().settings());
    for (Command id : gridItems()) {
        auto it = actions.find(id);
        // The test of marked comes first because two empty optionals compare equal. With no size
        // to mark, every size item is unchecked.
        if (it != actions.end()) it->second->setChecked(marked && marked == gridItemPlace(id));
    }
}

void CommandDispatch::buildMainMenu() {
    QMenuBar* bar = m_designer.mainWindow().menuBar();
    bar->clear();
    // The actions of the former menu must no longer be found by mainMenuAction, so the map is
    // emptied before the new ones go in.
    m_mainActions.clear();
    const LanguageText& texts = m_designer.state().texts();
    const Settings& settings = m_designer.state().settings();
    const bool pictures = settings.useOfficeMenu != 0;
    auto fill = [&](QMenu* menu, std::span<const MenuSlot> items) {
        for (const MenuSlot& slot : items) {
            if (slot.kind == MenuSlot::Separator) {
                menu->addSeparator();
            } else if (slot.kind == MenuSlot::GridMenu) {
                addGridMenu(menu, m_mainActions);
            } else if (slot.kind == MenuSlot::RecentFilesMenu) {
                // With no recent files the submenu is left out altogether instead of standing
                // there empty.
                if (settings.recentFiles.empty()) continue;
                QMenu* recent = menu->addMenu(uiText(texts, TextId::RecentFilesMenu));
                for (std::size_t i = 0; i < settings.recentFiles.size() && i < kMaxRecentFiles; ++i) {
                    // The item carries its place as a command number, not the path.
                    // dispatchCommand recognises it through recentFilePlace and hands the number
                    // to the file commands.
                    const Command item = recentFileCommand(int(i));
                    QAction* action = recent->addAction(
                        shownPath(recentFileMenuText(i, settings.recentFiles[i])));
                    action->setData(int(item));
                    connect(action, &QAction::triggered, this, [this, item] { dispatchCommand(item); });
                    m_mainActions[item] = action;
                }
            } else {
                addItem(menu, slot.command, m_mainActions, pictures);
            }
        }
    };
    // Passed from title to title, the arrange menu's included, so that all of them share one
    // record of the keys already taken in the bar. The order of the calls below is both the order
    // of the menus and the order in which they get a key.
    QString takenInBar;
    auto title = [&](TextId text) { return bar->addMenu(withMnemonic(uiText(texts, text), takenInBar)); };
    fill(title(TextId::FileMenu), kFileMenu);
    QMenu* edit = title(TextId::EditMenu);
    fill(edit, kEditMenu);
    // Comes before addMenu, so that the arrange commands have renewed their texts when their menu
    // is made.
    m_arrange->retranslate();
    m_arrange->addMenu(bar, takenInBar);
    fill(title(TextId::ProjectMenu), kProjectMenu);
    fill(title(TextId::HelpMenu), kHelpMenu);
    m_mainActions[Command::ObjectsViewer]->setCheckable(true);
    m_mainActions[Command::ObjectsViewer]->setChecked(isObjectsViewerDetached());
    setGridMarks(m_mainActions);

    // The MDI layout lists its design windows at the end of the Edit menu.
    if (m_designer.state().layout == DesignLayout::Mdi) {
        // The window list is made anew at each opening, since windows come and go. Qt calls slots
        // in the order they were connected, so this one has to be connected before the marking
        // slot at the end of the method; otherwise the new window items would miss their keys.
        connect(edit, &QMenu::aboutToShow, this, [this, edit] {
            // actions() returns a copy of the list, so deleting an action, which also takes it out
            // of the menu, does not disturb the loop.
            for (QAction* action : edit->actions())
                if (action->property("windowItem").toBool()) delete action;
            DesignArea* area = m_designer.mainWindow().designArea();
            bool first = true;
            for (int number : area->windowNumbers()) {
                QWidget* frame = area->windowFrame(number);
                if (!frame) continue;
                // The separator is added with the first window that has a frame, so there is none
                // when no window is listed. It bears the same property as the items and goes with
                // them at the next opening.
                if (first) edit->addSeparator()->setProperty("windowItem", true);
                first = false;
                QAction* action = edit->addAction(frame->windowTitle());
                action->setProperty("windowItem", true);
                // Captures the number and not the frame, so no pointer to a frame is kept between
                // the opening and the click.
                connect(action, &QAction::triggered, this, [this, number] {
                    m_designer.mainWindow().designArea()->showWindow(number);
                    m_designer.project().setCurrentWindow(number);
                });
            }
        });
    }
    // Each menu marks its items' keys when it opens, after the items that
    // come and go (the design windows) are in it, from their texts as they
    // stand then (Undo and Redo name the step they would undo).
    for (QAction* top : bar->actions()) markItemsWhenShown(top->menu());
}

// Works down through the submenus that exist at the time of the call; a submenu added afterwards
// is not covered. A null menu, which is what a plain item has, ends the descent.
void CommandDispatch::markItemsWhenShown(QMenu* menu) {
    if (!menu) return;
    connect(menu, &QMenu::aboutToShow, this, [menu] {
        // Starts empty at each opening, so keys are shared out afresh within each menu, in item
        // order.
        QString taken;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            // A text set since it was marked is taken as it stands.
            const QString shown = action->text();
            // Keeps marks from piling up. Say "Copy" was marked as "&Copy": at the next opening
            // the text equals markedText, so the stored "Copy" is marked again. If the text was
            // set to something else meanwhile, the two differ and the new text becomes the plain
            // one.
            const QString plain =
                shown == action->property("markedText").toString() ? action->property("plainText").toString() : shown;
            const QString marked = withMnemonic(plain, taken);
            action->setProperty("plainText", plain);
            action->setProperty("markedText", marked);
            action->setText(marked);
        }
    });
    for (QAction* action : menu->actions()) markItemsWhenShown(action->menu());
}

QMenu* CommandDispatch::buildPopupMenu() {
    // Replacing the menu destroys the former one with its actions, so the map is cleared straight
    // after, before anything can look in it. The pointer returned stays owned by m_popup and is
    // good until the next build.
    m_popup = std::make_unique<QMenu>();
    m_popupActions.clear();
    const Settings& settings = m_designer.state().settings();
    const bool pictures = settings.useOfficeMenu != 0;
    for (const MenuSlot& slot : kPopupMenu) {
        const Command id = slot.command;
        if (slot.kind == MenuSlot::Separator)
            m_popup->addSeparator();
        else if (slot.kind == MenuSlot::GridMenu)
            addGridMenu(m_popup.get(), m_popupActions);
        else
            addItem(m_popup.get(), id, m_popupActions, pictures && (id == Cut || id == Copy || id == Paste));
    }
    m_popupActions[Command::ObjectsViewer]->setCheckable(true);
    m_popupActions[Command::ObjectsViewer]->setChecked(isObjectsViewerDetached());
    setGridMarks(m_popupActions);
    m_popupActions[PasteOffset]->setCheckable(true);
    m_popupActions[PasteOffset]->setChecked(settings.pasteOffset != 0);
    m_popup->addSeparator();
    m_arrange->addSubmenu(m_popup.get());

    const DesignModel& model = m_designer.project().model();
    // An empty list disables both lock items. A selected current line leaves just one: locked, it
    // offers only Unlock; not locked, only Lock. With lines but no selected current one, both stay
    // enabled as addItem left them.
    if (model.lines.empty()) {
        m_popupActions[LockGadget]->setEnabled(false);
        m_popupActions[UnlockGadget]->setEnabled(false);
    } else if (model.lines.hasCurrent() && model.lines.current()->selected) {
        const bool locked = model.lines.current()->locked != 0;
        m_popupActions[LockGadget]->setEnabled(!locked);
        m_popupActions[UnlockGadget]->setEnabled(locked);
    }
    return m_popup.get();
}

void CommandDispatch::showPopupMenu(const QPoint& globalPosition) {
    m_shortcuts->restoreEditingShortcuts();
    // popup() returns at once while the menu is still open, so the menu has to live in a member
    // and not in a local.
    buildPopupMenu()->popup(globalPosition);
}

QAction* CommandDispatch::mainMenuAction(Command id) const {
    // Uses find because indexing would add a null entry for a command the menu does not have.
    // Callers have to expect null, as for LockGadget, which stands only in the popup.
    auto it = m_mainActions.find(id);
    return it == m_mainActions.end() ? nullptr : it->second;
}

QAction* CommandDispatch::popupMenuAction(Command id) const {
    auto it = m_popupActions.find(id);
    return it == m_popupActions.end() ? nullptr : it->second;
}

void CommandDispatch::applyTexts() {
    // Puts the present language's texts on the code viewer's title, the tooltips and the words
    // used for new names, then rebuilds the main menu. The popup needs nothing, since it reads the
    // texts whenever it opens.
    AppState& state = m_designer.state();
    const LanguageText& texts = state.texts();
    MainWindow& window = m_designer.mainWindow();
    window.designArea()->setCodeViewerTitle(uiText(texts, TextId::CodeViewerTitle));
    for (const CommandEntry& entry : commandTable())
        if (const std::optional<TextId> tooltip = toolbarText(entry); tooltip && (entry.places & OnToolbar))
            window.toolButtons().setToolTip(int(entry.id), uiText(texts, *tooltip));
    const auto labels = kindLabels(texts);
    for (const ToolboxEntry& entry : toolboxEntries())
        if (const KindInfo* info = findKind(entry.kind))
            window.toolButtons().setToolTip(code(entry.kind), uiText(texts, labels(info->label)));
    m_designer.files().setWindowWord(texts[TextId::WindowWord]);
    m_designer.project().setColumnWord(texts[TextId::ColumnWord]);
    buildMainMenu();
}

void CommandDispatch::refreshGridItems() {
    AppState& state = m_designer.state();
    const Settings& settings = state.settings();
    // A size of zero or less falls back to 10, so the surface always has a positive step: 8 gives
    // 8, 0 gives 10.
    state.surface.grid = settings.defaultGridSize > 0 ? settings.defaultGridSize : 10;
    const auto texts = gridItemTexts(state.texts(), settings);
    for (Command id : gridItems())
        if (QAction* action = mainMenuAction(id))
            action->setText(uiText(state.texts(), texts[std::size_t(*gridItemPlace(id))]));
    m_designer.mainWindow().refreshGrid(settings.showGrid != 0, state.surface.grid);
    // Clicking a checkable item flips its own mark, so the marks are worked out again from the
    // settings and not left as the click put them.
    setGridMarks(m_mainActions);
}

// ---------------------------------------------------------------- dispatch

DispatchResult CommandDispatch::toolClicked(int id) {
    // The id is either a kind's code or a command's number. Kinds on the toolbox are tried first,
    // so their codes must not coincide with command numbers; whatever else comes is taken as a
    // command.
    if (const KindInfo* kind = findKind(kindFromCode(id)); kind && kind->onToolbox) {
        if (!m_ended) armKind(kind->kind);
        return DispatchResult::Done;
    }
    return dispatchCommand(Command(id));
}

DispatchResult CommandDispatch::dispatchCommand(Command id) {
    // A command that is disabled or comes after quitting still reports Done. Only Quit returns
    // anything else.
    if (m_ended || !isCommandEnabled(id)) return DispatchResult::Done;
    AppState& state = m_designer.state();
    Settings& settings = state.settings();
    Project& project = m_designer.project();
    FileCommands& files = m_designer.files();
    // Arrow-key and recent-file commands are picked out by lookup before the switch, which has no
    // case for them.
    if (nudgeOf(id)) {
        nudge(id);
        return DispatchResult::Done;
    }
    if (recentFilePlace(id)) {
        files.openRecentFile(int(id));
        return DispatchResult::Done;
    }
    // A toolbar button takes the keyboard from the field being typed in.
    if (const CommandEntry* entry = findCommand(id); entry && entry->standsFor) m_shortcuts->restoreEditingShortcuts();
    // Maps a button to its command, so ToolbarCopy lands in the case of Copy.
    switch (commandOfToolbarButton(id)) {
        case Quit: return quit();
        case NewWindow: newWindow(); break;
        case OpenProject: files.openProjectCommand({}); break;
        case SaveProject: files.save(); break;
        case Delete: project.deleteSelection(); break;
        case About: showAbout(); break;
        case Run: run(false); break;
        case KorvexEditor: run(true); break;
        case ProjectOptions: showProjectOptions(); break;
        case SelectAll: project.selectAll(); break;
        case Undo: m_edit->undo(); break;
        case Redo: m_edit->redo(); break;
        case Cut: m_edit->cut(); break;
        case Copy: m_edit->copy(); break;
        case Paste: m_edit->paste(); break;
        case SaveAs: files.saveProjectAs(); break;
        case Preferences: showPreferences(); break;
        case ShowGrid:
            settings.showGrid = settings.showGrid ? 0 : 1;
            // The command may have come from the popup, whose click ticks only its own action, so
            // the main menu's mark is set from the setting.
            if (QAction* a = mainMenuAction(ShowGrid)) a->setChecked(settings.showGrid != 0);
            m_designer.mainWindow().refreshGrid(settings.showGrid != 0, state.surface.grid);
            break;
        case SnapToGrid:
            settings.snapToGrid = settings.snapToGrid ? 0 : 1;
            // The surface holds its own copy of the setting, and nudge() passes the surface on, so
            // the two have to change together.
            state.surface.snap = settings.snapToGrid != 0;
            if (QAction* a = mainMenuAction(SnapToGrid)) a->setChecked(settings.snapToGrid != 0);
            break;
        case Grid1:
        case Grid2:
        case Grid3:
        // The dereference relies on gridItemPlace having a place for each of these four commands.
        case Grid4: setGridStep(*gridItemPlace(id)); break;
        case NewProject: files.newProjectCommand(state.folder); break;
        // No mark needs setting: the item stands only in the popup, which reads the setting each
        // time it is built.
        case PasteOffset: settings.pasteOffset = settings.pasteOffset ? 0 : 1; break;
        case Help: openHelp(); break;
        case LockGadget: project.lockSelection(true); break;
        case UnlockGadget: project.lockSelection(false); break;
        case Command::ObjectsViewer:
            // The mark is set when the viewer has moved (objectsViewerMoved).
            emit objectsViewerDetachRequested(!isObjectsViewerDetached());
            break;
        case AddItem: project.addItem(); break;
        case SelectionTool:
            m_designer.armTool(kSelectionTool);
            break;
        default: break;
    }
    return DispatchResult::Done;
}

void CommandDispatch::armKind(GadgetKind kind) {
    // A Splitter is made of the two objects selected: arming it keeps them.
    if (kind != GadgetKind::Splitter) m_designer.project().deselectAll();
    m_designer.armTool(code(kind));
}

void CommandDispatch::nudge(Command id) {
    // Without a selected object the keys do nothing.
    if (!hasSelection()) return;
    const Nudge& s = *nudgeOf(id);
    const int g = m_designer.state().surface.grid;
    // The plain arrows move a whole grid step; with Ctrl or Alt one point.
    const int scale = s.byGrid ? g : 1;
    // With a grid of 10, MoveLeft gives -1 * 10, so dx is -10, while NudgeLeft gives -1. The size
    // changes are not scaled: GrowWidth adds one point whatever the grid.
    m_designer.project().nudge(s.dx * scale, s.dy * scale, s.dw, s.dh, m_designer.state().surface);
}

void CommandDispatch::setGridStep(int item) {
    Settings& settings = m_designer.state().settings();
    // item is an index from zero into gridSizes. Storing the size is not enough: refreshGridItems
    // carries it to the surface, the window and the menu marks.
    settings.defaultGridSize = settings.gridSizes[std::size_t(item)];
    refreshGridItems();
}

// Moves the place of the next new window past those loaded, 20 points right and down for each:
// three windows shift it by (60, 60).
void CommandDispatch::windowsLoaded(int count) { m_nextWindowPosition += QPoint(20, 20) * count; }

void CommandDispatch::newWindow() {
    Project& project = m_designer.project();
    const bool mdi = m_designer.state().layout == DesignLayout::Mdi;
    project.deselectAll();
    // The door numbers a new window one above the highest; its title counts
    // from the layout's first number.
    int32_t number = 0;
    // Takes the highest number, not the count of windows, so a gap left by a deleted window cannot
    // lead to a number already in use.
    for (const DesignWindow& w : project.model().windows) number = std::max(number, w.number);
    ++number;
    // In the MDI layout a highest number of 22 gives the new window 23 and the title number 3. In
    // the other layout a highest number of 2 gives window 3 and title number 2.
    const int n = mdi ? number - 20 : number - 1;
    const std::string title = m_designer.state().texts()[TextId::WindowWord] + " " + decimal(n);
    project.addWindow(title, int16_t(m_nextWindowPosition.x()), int16_t(m_nextWindowPosition.y()), 600, 400,
                      kNewWindowFlags);
    // Advanced after use, so the next new window does not cover this one exactly.
    m_nextWindowPosition += QPoint(20, 20);
}

void CommandDispatch::run(bool inEditor) {
    const std::string folder = m_designer.state().folder;
    const std::optional<Launch> launch =
        runDesign(m_designer.project(), inEditor ? RunTarget::Editor : RunTarget::Compiler, folder,
                  qgetenv("PATH").toStdString(), m_designer.toolkit());
    // No launch ends the command here, with nothing said in the status bar.
    if (!launch) return;
    const QString workingFolder = pathToQString(launch->workingFolder);
    // Three outcomes: a program to start, only a file to open with the desktop's own application,
    // or neither, when the place where the compiler was expected is named.
    if (!launch->program.empty()) {
        QStringList arguments;
        for (const std::string& a : launch->arguments) arguments << pathToQString(a);
        const QString program = pathToQString(launch->program);
        // Started detached, the program runs on after the designer quits. If it cannot be started
        // the desktop is asked to open it, and only when that fails too is the user told.
        if (QProcess::startDetached(program, arguments, workingFolder)) return;
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(program))) return;
        tellNothingShows(LaunchText::NotStarted, program);
    } else if (!launch->openFallback.empty()) {
        const QString file = pathToQString(launch->openFallback);
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) tellNothingShows(LaunchText::EditorMissing, file);
    } else {
        // The test file is written all the same: the user can hand it to a
        // compiler elsewhere.
        tellNothingShows(LaunchText::CompilerMissing,
                         QDir(workingFolder).filePath(QString::fromLatin1(kCompilerPath.data(), int(kCompilerPath.size()))));
    }
}

void CommandDispatch::openHelp() {
    const QFileInfo compiled(QDir(folderPath(m_designer.state().folder)).filePath(QStringLiteral("Formwright.chm")));
    // A help file in the project folder wins over the help index, but only if it is a regular
    // file; a folder of that name does not count.
    const QString page = compiled.isFile() ? compiled.absoluteFilePath() : helpIndexPath();
    if (page.isEmpty()) {
        tellNothingShows(LaunchText::HelpMissing, {});
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) tellNothingShows(LaunchText::HelpNotShown, page);
}

void CommandDispatch::tellNothingShows(LaunchText why, const QString& file) {
    AppState& state = m_designer.state();
    QString message = uiText(state.texts(), launchText(why, state.settings().currentLanguage));
    // A text without the {file} mark stays as it is, so an empty file name can be passed for
    // messages that name none.
    message.replace(QStringLiteral("{file}"), QDir::toNativeSeparators(file));
    // No time is given, so the message stays until another one replaces or clears it.
    m_designer.mainWindow().statusBar()->showMessage(message);
}

// ---------------------------------------------------------------- dialogs

void CommandDispatch::showDialog(QDialog* dialog) {
    // One dialog at a time: an earlier one is deleted before its pointer is overwritten.
    if (m_dialog) delete m_dialog.data();
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt emits finished whether the dialog is accepted, rejected or closed by its close box, so
    // the main window gets its input back in each case.
    connect(dialog, &QDialog::finished, this, [this] { dialogClosed(); });
    // The main window takes no input while a dialog is open.
    m_designer.mainWindow().setEnabled(false);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void CommandDispatch::dialogClosed() { m_designer.mainWindow().setEnabled(true); }

void CommandDispatch::showAbout() { showDialog(new AboutDialog(m_designer.state().texts())); }

void CommandDispatch::showProjectOptions() {
    showDialog(new ProjectOptionsDialog(m_designer.project(), m_designer.state().texts()));
}

void CommandDispatch::showPreferences() { showDialog(new PreferencesDialog(m_designer, *this)); }

// ---------------------------------------------------------------- quitting

DispatchResult CommandDispatch::quit() {
    m_shortcuts->restoreEditingShortcuts();
    QtToolkit& toolkit = m_designer.toolkit();
    // The question is handed over as a callback, so the file commands can settle the matter
    // without asking the user.
    const QuitDecision decision =
        m_designer.files().quitQuestion([&toolkit] { return toolkit.ask(Question::SaveBeforeQuit, {}); });
    // Nothing has been saved to the settings or closed up to here, so the program simply goes on.
    if (decision == QuitDecision::Stay) return DispatchResult::QuitCancelled;
    // Has to come before the windows close, since it reads their size and state from the live
    // windows.
    if (m_designer.state().settings().memorizeWindow != 0) writeSettings();
    // Set before the main window is closed: eventFilter lets a Close event through only once this
    // is true, and would otherwise dispatch Quit again. From here on dispatchCommand ignores every
    // command.
    m_ended = true;
    emit programEnding();
    if (m_dialog) m_dialog->close();
    m_designer.mainWindow().close();
    QCoreApplication::quit();
    return DispatchResult::EndProgram;
}

namespace {

LiveWindow liveWindowOf(const QMdiSubWindow& frame) {
    LiveWindow live;
    live.exists = true;
    live.minimized = frame.isMinimized();
    live.maximized = frame.isMaximized();
    // The rectangle is the frame's present one, so for a maximised or minimised frame it has to be
    // read together with the two flags.
    const QRect r = frame.geometry();
    live.rect = {r.x(), r.y(), r.width(), r.height()};
    return live;
}

}  // namespace

bool CommandDispatch::isObjectsViewerDetached() const { return m_designer.objectsViewer().isDetached(); }

// A click has already flipped the mark of the item clicked; this sets both menus to where the
// viewer really is. The popup's action may be null if no popup was built yet.
void CommandDispatch::objectsViewerMoved(bool detached) {
    for (QAction* a : {mainMenuAction(Command::ObjectsViewer), popupMenuAction(Command::ObjectsViewer)})
        if (a) a->setChecked(detached);
}

void CommandDispatch::writeSettings() {
    MainWindow& window = m_designer.mainWindow();
    LiveWindows live;
    live.mainMaximized = window.isMaximized();
    live.mainMinimized = window.isMinimized();
    // Only the MDI layout puts the two viewers in subwindows. Otherwise, or when a viewer has no
    // such frame, its entry keeps its default values.
    if (window.designArea()->layout() == DesignLayout::Mdi) {
        if (QWidget* viewer = window.designArea()->codeViewer())
            if (auto* frame = qobject_cast<QMdiSubWindow*>(viewer->parentWidget())) live.codeViewer = liveWindowOf(*frame);
        if (const QMdiSubWindow* objects = m_designer.objectsViewer().window()) live.objectsViewer = liveWindowOf(*objects);
    }
    saveSettings(m_designer.state().folder, m_designer.state().settings(),
                 m_designer.project().model().catalog.entries, live);
}

bool CommandDispatch::eventFilter(QObject* watched, QEvent* event) {
    // Ignoring the event keeps the window open while the user is asked, and returning true keeps
    // the event from reaching the window. If the user stays, nothing has changed; after a quit
    // m_ended is true and Close events pass.
    if (watched == &m_designer.mainWindow() && event->type() == QEvent::Close && !m_ended) {
        // The close box is the Quit command.
        event->ignore();
        dispatchCommand(Quit);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fw::gui
