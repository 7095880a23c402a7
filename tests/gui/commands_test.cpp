// The menus, the keys and the dispatcher in the running designer: what each
// menu holds and enables, every key once, New window in both layouts, the
// popup menu's states, the grid items, the keys stepping aside for typing,
// Help, and Run with a stand-in compiler.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#include <filesystem>

#include "core/commands/run_design.h"
#include "core/files/settings.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/design_shortcuts.h"
#include "support/designer_session.h"

using namespace fw;
using fw::test::DesignerSession;
using fw::gui::Command;

// Makes the enum storable in a QVariant, which addColumn and QFETCH need for the "layout" column
// of newWindowInBothLayouts. The macro has to stand at global scope and before that first use.
Q_DECLARE_METATYPE(fw::gui::DesignLayout)

// Records the pages the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival. everyKeyOnce reads it by index, so entry 0 belongs to the F1 key
    // and entry 1 to the Help menu item.
    QList<QUrl> opened;
public slots:
    // setUrlHandler finds this by the text "open" and calls it with one QUrl, so it must stay a
    // slot, and a change of name or parameter has to be made in everyKeyOnce too without the
    // compiler noticing.
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Separators become "|" entries, so one list comparison checks the wording, the order and the
// grouping of a menu at once. An item's key is part of its text, after the tab.
QStringList itemTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}

// The index counts the entries of the menu bar from 0, so a menu inserted further left shifts the
// numbers the tests pass.
QMenu* topMenu(gui::Designer& d, int index) { return d.mainWindow().menuBar()->actions().at(index)->menu(); }

// Null when there is no current line or when the current line is not an object. The result points
// into the model, so the tests ask for it again after every edit instead of keeping it.
const DesignLine* currentObject(Project& p) {
    const auto& lines = p.model().lines;
    return lines.hasCurrent() && lines.current()->isObject ? &*lines.current() : nullptr;
}

// A real click on a toolbar or toolbox button.
void clickTool(gui::Designer& d, int id) {
    // A failed QVERIFY leaves only this helper: the test is marked as failed, but its caller runs
    // on after the call.
    const gui::ToolButton* button = d.mainWindow().toolButtons().find(id);
    QVERIFY(button && button->widget);
    QTest::mouseClick(button->widget, Qt::LeftButton, {}, QPoint(5, 5));
}

// The MDI setting has to be in the session's folder before start() runs. For the panel layout
// nothing is written, and the session starts with what it finds in a fresh folder.
bool startIn(DesignerSession& s, gui::DesignLayout layout) {
    if (layout == gui::DesignLayout::Mdi) {
        Settings settings = defaultSettings(1280, 1024);
        settings.useMDI = 1;
        saveSettings(s.folder(), settings, makeKindEntries(), {});
    }
    return s.start();
}

}  // namespace

// Every test slot makes its own DesignerSession, so no project or setting passes from one to the
// next. What they do share belongs to the process or the desktop: the clipboard, the URL handler
// and PATH, which the tests therefore clear or put back. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void mainMenuHoldsTheCommands() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        QCOMPARE(itemTexts(topMenu(d, 0)),
                 (QStringList{"New window\tCtrl+N", "|", "Open project...\tCtrl+O", "Save project\tCtrl+S",
                              "Save as...", "New project", "|", "Preferences...", "|", "Quit"}));
        QCOMPARE(itemTexts(topMenu(d, 2)),
                 (QStringList{"Align left edges\tCtrl+Shift+L", "Align right edges\tCtrl+Shift+R",
                              "Align top edges\tCtrl+Shift+T", "Align bottom edges\tCtrl+Shift+B", "Align centres",
                              "Align middles", "|", "Make same width\tCtrl+Shift+W",
                              "Make same height\tCtrl+Shift+H", "Make same size", "|", "Space evenly across",
                              "Space evenly down", "|", "Centre across in parent", "Centre down in parent", "|",
                              "Tab order", "Preview the window\tCtrl+R", "|", "Smart guides",
                              "Arrange toolbar"}));
        QCOMPARE(itemTexts(topMenu(d, 3)), (QStringList{"Run", "Korvex Editor", "|", "Project options..."}));
        QCOMPARE(itemTexts(topMenu(d, 4)), (QStringList{"Help...\tF1", "|", "About..."}));
        // In a freshly started session nothing has been drawn, selected or undone, so the commands
        // that need such a state are grey. The Objects viewer is grey for another reason: it
        // depends on the layout, as newWindowInBothLayouts checks.
        for (Command id : {Command::Undo, Command::Cut, Command::Copy, Command::Paste, Command::ObjectsViewer})
            QVERIFY2(!d.commands().mainMenuAction(id)->isEnabled(), qPrintable(QString::number(int(id))));
        QVERIFY(d.commands().mainMenuAction(Command::SelectAll)->isEnabled());
        // Pictures by the setting, which is on by default.
        QVERIFY(!d.commands().mainMenuAction(Command::OpenProject)->icon().isNull());
        QVERIFY(d.commands().mainMenuAction(Command::SaveAs)->icon().isNull());
        // The setting is written straight into the state, so the menu is rebuilt by hand. The
        // action is then looked up again, not reused from before the rebuild.
        d.state().settings().useOfficeMenu = 0;
        d.commands().buildMainMenu();
        QVERIFY(d.commands().mainMenuAction(Command::OpenProject)->icon().isNull());
        // The number in the text is the grid step, not the item's place: Grid1 reads "Grid 5". The
        // tick on Grid2 shows that the default step is the second size on offer.
        QCOMPARE(d.commands().mainMenuAction(Command::Grid1)->text(), QStringLiteral("Grid 5"));
        QVERIFY(d.commands().mainMenuAction(Command::Grid2)->isChecked());
    }

    // The steps build on one another and cannot be reordered freely: Paste needs what Cut put on
    // the clipboard, the moves need the pasted button as the current object, and Delete needs what
    // Select all marked.
    void everyKeyOnce() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        QWidget* w = &d.mainWindow();
        Project& p = s.project();
        QVERIFY(test::drawGadget(p, GadgetKind::Button, 40, 40));
        // The bytes the project would save serve as a snapshot of its whole state. Comparing them
        // after a Redo shows that everything stored came back, not just that a button exists
        // again.
        const std::string before = p.fileBytes();
        // Copy, then Undo takes the drawing away and both Redo keys bring it back.
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        // One Undo must already change the bytes. If Copy had recorded a step of its own, this key
        // would take back only that and the check below would fail.
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(p.fileBytes() != before);
        QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(p.fileBytes(), before);
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.fileBytes(), before);
        // Cut takes it away, Paste puts a copy back.
        QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!currentObject(p));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(currentObject(p) && currentObject(p)->kind == GadgetKind::Button);
        QVERIFY(s.asked.empty());

        // One key press and the change it must make to the current object's position and size.
        struct Move {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int dx, dy, dw, dh;
        };
        // Plain arrows move by 10, Alt arrows by 1, and Shift arrows change the size by 1. The
        // first eight rows cancel out, +10 and -10, then +1 and -1, so the Control rows start from
        // the position the button had before the first row. A new row should keep that balance.
        const Move moves[] = {
            {Qt::Key_Right, {}, 10, 0, 0, 0},           {Qt::Key_Down, {}, 0, 10, 0, 0},
            {Qt::Key_Left, {}, -10, 0, 0, 0},           {Qt::Key_Up, {}, 0, -10, 0, 0},
            {Qt::Key_Right, Qt::AltModifier, 1, 0, 0, 0}, {Qt::Key_Down, Qt::AltModifier, 0, 1, 0, 0},
            {Qt::Key_Left, Qt::AltModifier, -1, 0, 0, 0}, {Qt::Key_Up, Qt::AltModifier, 0, -1, 0, 0},
            {Qt::Key_Right, Qt::ControlModifier, 0, 0, 0, 0},  // snapped back onto the grid
            {Qt::Key_Down, Qt::ControlModifier, 0, 0, 0, 0},   {Qt::Key_Left, Qt::ControlModifier, 0, 0, 0, 0},
            {Qt::Key_Up, Qt::ControlModifier, 0, 0, 0, 0},
            {Qt::Key_Down, Qt::ShiftModifier, 0, 0, 0, 1},  {Qt::Key_Up, Qt::ShiftModifier, 0, 0, 0, -1},
            {Qt::Key_Right, Qt::ShiftModifier, 0, 0, 1, 0}, {Qt::Key_Left, Qt::ShiftModifier, 0, 0, -1, 0},
        };
        d.state().surface.snap = false;
        for (const Move& m : moves) {
            // Snapping is on only for the Control rows, where the small step is rounded back and
            // the expected change is 0. All other rows run with it off, so their steps show in
            // full.
            d.state().surface.snap = m.modifiers == Qt::ControlModifier;
            const DesignLine* o = currentObject(p);
            QVERIFY(o);
            // Copied as plain numbers before the key is sent, because the pointer looks into the
            // live model and would show the new values afterwards.
            const int x = o->x, y = o->y, width = o->width, height = o->height;
            QTest::keyClick(w, m.key, m.modifiers);
            o = currentObject(p);
            QCOMPARE(o->x - x, m.dx);
            QCOMPARE(o->y - y, m.dy);
            QCOMPARE(o->width - width, m.dw);
            QCOMPARE(o->height - height, m.dh);
            QVERIFY(s.invariantHolds());
        }
        // With the selection emptied first, the check after Ctrl+A can pass only if that key
        // selected the button itself.
        p.deselectAll();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(currentObject(p) && currentObject(p)->selected);
        QTest::keyClick(w, Qt::Key_Delete);
        QVERIFY(std::none_of(p.model().lines.begin(), p.model().lines.end(),
                             [](const DesignLine& l) { return l.isObject && l.kind == GadgetKind::Button; }));
        QVERIFY(s.invariantHolds());

        const std::size_t windows = p.model().windows.size();
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(p.model().windows.size(), windows + 1);

        // One file answer is queued for each of the two keys. The comparison below covers the
        // whole list of questions, so it also shows that no earlier key asked anything.
        s.files = {"", ""};
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.asked, (std::vector<Question>{Question::ChooseProjectToOpen, Question::ChooseProjectToSave}));

        // Run writes the project to its test file even though this session has no compiler, so the
        // file's presence is enough to show that F5 arrived.
        QTest::keyClick(w, Qt::Key_F5);
        QVERIFY(std::filesystem::exists(s.file("FormwrightTestFile.kx")));

        UrlRecorder help;
        // Catches the file pages before the desktop can start a real viewer. The registration
        // holds for the whole process and points at a local object, so it is taken back at the end
        // of the test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &help, "open");
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(help.opened.size(), 1);
        QVERIFY(help.opened[0].toLocalFile().endsWith(QStringLiteral("index.html")));
        // A compiled help file in the working folder wins.
        test::writeBytes(s.file("Formwright.chm"), "help");
        d.commands().mainMenuAction(Command::Help)->trigger();
        QCOMPARE(help.opened.size(), 2);
        QCOMPARE(help.opened[1].toLocalFile(), QString::fromStdString(s.file("Formwright.chm")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void menuItemsOnce() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        gui::CommandDispatch& c = d.commands();
        Settings& settings = d.state().settings();
        auto trigger = [&](Command id) { c.mainMenuAction(id)->trigger(); };

        // Copied, because settings refers to the live values that the triggers change. Any value
        // but 0 counts as on and toggles to 0; 0 toggles to 1.
        const int show = settings.showGrid, snap = settings.snapToGrid;
        trigger(Command::ShowGrid);
        QCOMPARE(settings.showGrid, show ? 0 : 1);
        // The setting, the grid on the design area and the tick in the menu are three separate
        // places, and one trigger has to bring all of them into step.
        QCOMPARE(d.mainWindow().designArea()->grid().visible, settings.showGrid != 0);
        QCOMPARE(c.mainMenuAction(Command::ShowGrid)->isChecked(), settings.showGrid != 0);
        trigger(Command::SnapToGrid);
        QCOMPARE(settings.snapToGrid, snap ? 0 : 1);
        QCOMPARE(d.state().surface.snap, settings.snapToGrid != 0);
        const std::span<const Command> sizes = gui::gridItems();
        // Item i stands for settings.gridSizes[i], so gridItems() and the sizes must keep the same
        // order. The inner loop goes over all items to show that the new tick also removed the old
        // one.
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            trigger(sizes[i]);
            QCOMPARE(settings.defaultGridSize, settings.gridSizes[i]);
            QCOMPARE(d.state().surface.grid, settings.defaultGridSize);
            for (Command other : sizes) QCOMPARE(c.mainMenuAction(other)->isChecked(), other == sizes[i]);
        }
        // A step none of the sizes offer marks no item.
        settings.defaultGridSize = 7;
        // The 7 was written past the dispatcher, so the ticks have to be refreshed by hand.
        c.refreshGridItems();
        for (Command id : sizes) QVERIFY(!c.mainMenuAction(id)->isChecked());

        for (Command id : {Command::About, Command::ProjectOptions, Command::Preferences}) {
            trigger(id);
            // The trigger returns while the dialog is still open, which lets the test look at it
            // and send it a key. It closes through the event loop, hence the wait before the main
            // window is expected to be enabled again.
            QVERIFY(c.openDialog());
            QVERIFY(!d.mainWindow().isEnabled());
            // Enter answers the dialog, not the main window.
            QTest::keyClick(c.openDialog(), Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([&] { return !c.openDialog(); }));
            QVERIFY(d.mainWindow().isEnabled());
            QCOMPARE(d.state().armedTool, 74);
        }

        trigger(Command::KorvexEditor);
        QVERIFY(std::filesystem::exists(s.file("FormwrightTestFile.kx")));

        // The drawing gives the project an unsaved change, without which New project would have
        // nothing to ask about. No keeps the change, Yes drops it, and each answer serves one
        // question.
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
        s.answers.push_back(Answer::No);  // "destroy all gadgets?"
        trigger(Command::NewProject);
        QVERIFY(s.project().isChanged());
        s.answers.push_back(Answer::Yes);
        trigger(Command::NewProject);
        QVERIFY(!s.project().isChanged());
        QCOMPARE(s.asked, (std::vector<Question>{Question::ConfirmDiscard, Question::ConfirmDiscard}));

        s.files.push_back("");
        trigger(Command::OpenProject);
        s.files.push_back("");
        trigger(Command::SaveProject);
        s.files.push_back("");
        trigger(Command::SaveAs);
        // Two questions about discarding and three about a file name make five. The list is never
        // emptied in this test, so a stray question from an earlier item would show here as well.
        QCOMPARE(s.asked.size(), std::size_t(5));
        const std::size_t windows = s.project().model().windows.size();
        trigger(Command::NewWindow);
        QCOMPARE(s.project().model().windows.size(), windows + 1);
        trigger(Command::SelectAll);
        trigger(Command::Delete);
        s.answers.push_back(Answer::No);  // "Save before Quit?"
        trigger(Command::Quit);
        QVERIFY(c.hasEnded());
        QVERIFY(!s.outOfAnswers);
    }

    void newWindowInBothLayouts_data() {
        QTest::addColumn<gui::DesignLayout>("layout");
        // The number of the first window added; the second gets the next one. That gives 2 and 3
        // in the panel layout, 21 and 22 in MDI.
        QTest::addColumn<int>("firstNumber");
        QTest::newRow("panel") << gui::DesignLayout::Panel << 2;
        QTest::newRow("mdi") << gui::DesignLayout::Mdi << 21;
    }
    void newWindowInBothLayouts() {
        QFETCH(gui::DesignLayout, layout);
        QFETCH(int, firstNumber);
        DesignerSession s;
        QVERIFY(startIn(s, layout));
        // Makes sure the saved setting really took effect, so that the MDI row does not run in the
        // panel layout.
        QCOMPARE(s.designer->state().layout, layout);
        gui::DesignArea* area = s.designer->mainWindow().designArea();
        for (int i = 0; i < 2; ++i) {
            // The drawn button gives each round a selection that the new window has to clear, as
            // the none_of check further down expects.
            QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
            clickTool(*s.designer, 170);
            const DesignWindow& w = s.project().model().windows.back();
            QCOMPARE(w.number, firstNumber + i);
            // Titles and constants count on their own, apart from the window numbers: in the panel
            // layout the first window added has the number 2 but is called "Window 1" and
            // Window_1.
            QCOMPARE(w.title, "Window " + std::to_string(i + 1));
            QCOMPARE(w.constant, "Window_" + std::to_string(i + 1));
            // Five, and 20 on for the window the new project brought and each made since.
            QCOMPARE(int(w.x), 25 + 20 * i);
            // Both coordinates step together: the first new window stands at 25, 25 and the second
            // at 45, 45.
            QCOMPARE(int(w.y), 25 + 20 * i);
            QCOMPARE(int(w.width), 600);
            QCOMPARE(w.flagBits, 0xCC0000u);
            QCOMPARE(area->currentWindowNumber(), w.number);
            QVERIFY(area->canvas(w.number));
            QVERIFY(std::none_of(s.project().model().lines.begin(), s.project().model().lines.end(),
                                 [](const DesignLine& l) { return l.selected; }));
            QVERIFY(s.invariantHolds());
        }
        QCOMPARE(s.designer->commands().mainMenuAction(Command::ObjectsViewer)->isEnabled(),
                 layout == gui::DesignLayout::Mdi);
    }

    void armingKindsAndTheSelectionTool() {
        DesignerSession s;
        QVERIFY(s.start());
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
        clickTool(*s.designer, 80);
        QCOMPARE(s.designer->state().armedTool, 80);
        // Being current and being selected are separate states. Arming a kind clears the selection
        // but leaves the button as the current line, so the pointer is not null here.
        QVERIFY(!currentObject(s.project())->selected);
        clickTool(*s.designer, 109);
        QCOMPARE(s.designer->state().armedTool, 109);
    }

    void popupMenuStates() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::CommandDispatch& c = s.designer->commands();
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
        // The clipboard outlives a session, and everyKeyOnce leaves a copied button on it. It has
        // to be empty before the menu is built for Paste to come out grey.
        QGuiApplication::clipboard()->clear();  // nothing to paste
        // Only the first eleven entries are compared, separators included, so this list ends with
        // Unlock Gadgets and leaves the items after it out.
        QMenu* popup = c.buildPopupMenu();
        // Undo names the step it would take back, as in the Edit menu.
        QCOMPARE(itemTexts(popup).mid(0, 11),
                 (QStringList{"Undo: Drawing Button_0\tCtrl+Z", "Redo\tCtrl+Y", "|", "Cut\tCtrl+X", "Copy\tCtrl+C", "Paste\tCtrl+V", "|",
                              "Select all\tCtrl+A", "|", "Lock Gadgets", "Unlock Gadgets"}));
        QVERIFY(c.popupMenuAction(Command::LockGadget)->isEnabled());
        QVERIFY(!c.popupMenuAction(Command::UnlockGadget)->isEnabled());
        QVERIFY(!c.popupMenuAction(Command::Paste)->isEnabled());
        QCOMPARE(c.popupMenuAction(Command::PasteOffset)->isChecked(), s.designer->state().settings().pasteOffset != 0);
        c.popupMenuAction(Command::LockGadget)->trigger();
        QVERIFY(currentObject(s.project())->locked);
        // Built again after the change so that the items show the new state; actions are looked up
        // anew after each build. Lock and Unlock must always be enabled the opposite way round for
        // a single gadget.
        c.buildPopupMenu();
        QVERIFY(!c.popupMenuAction(Command::LockGadget)->isEnabled());
        QVERIFY(c.popupMenuAction(Command::UnlockGadget)->isEnabled());
        c.popupMenuAction(Command::UnlockGadget)->trigger();
        QVERIFY(!currentObject(s.project())->locked);
        const int offset = s.designer->state().settings().pasteOffset;
        c.popupMenuAction(Command::PasteOffset)->trigger();
        QCOMPARE(s.designer->state().settings().pasteOffset, offset ? 0 : 1);
        c.buildPopupMenu();
        QCOMPARE(c.popupMenuAction(Command::PasteOffset)->isChecked(), offset == 0);
    }

    void editingKeysStepAsideWhileTyping() {
        DesignerSession s;
        QVERIFY(startIn(s, gui::DesignLayout::Mdi));
        gui::DesignShortcuts& keys = s.designer->commands().shortcuts();
        // The panel's host is the parent and therefore owns the field and deletes it.
        auto* field = new QLineEdit(s.designer->mainWindow().propertiesPanelHost());
        field->show();
        // The field is already visible at this point and the key still works: it is the focus that
        // counts, not the presence of a text field.
        QVERIFY(keys.isKeyActive(Command::Delete));
        // A widget gets the keyboard focus only in the active window, and activation arrives as an
        // event. That is why the test waits for Delete to go quiet instead of checking at once.
        s.designer->mainWindow().activateWindow();
        field->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return !keys.isKeyActive(Command::Delete); }));
        for (Command id : {Command::MoveLeft, Command::MoveRight, Command::Cut, Command::Copy, Command::Paste})
            QVERIFY(!keys.isKeyActive(id));
        // Left and Right move the cursor in a single-line field, so they belong to the typing. Up
        // has no use there and goes on moving gadgets.
        QVERIFY(keys.isKeyActive(Command::MoveUp));  // Up stays
        field->clearFocus();
        s.designer->mainWindow().setFocus();
        QVERIFY(QTest::qWaitFor([&] { return keys.isKeyActive(Command::Delete); }));
        QVERIFY(keys.isKeyActive(Command::Paste));
    }

    // Run, Korvex Editor and Help on a system that lacks what they start
    // (no compiler in the folder, no editor on the path, nothing to show a
    // page with, as under the offscreen platform): the status bar says
    // what is missing, in the language in use.
    void whatIsMissingIsSaid_data() {
        QTest::addColumn<QString>("language");
        // The command travels as an int, since only DesignLayout is declared as a metatype here,
        // and is cast back in the test.
        QTest::addColumn<int>("commandId");
        QTest::addColumn<QString>("file");  // the path the message names
        QTest::addColumn<QString>("words");
        QTest::newRow("run") << "English" << int(Command::Run) << "compilers/KXcompiler.exe"
                             << "Run needs the Korvex compiler";
        QTest::newRow("run-deutsch") << "Deutsch" << int(Command::Run) << "compilers/KXcompiler.exe"
                                     << "Ausführen braucht den Korvex-Compiler";
        QTest::newRow("editor") << "English" << int(Command::KorvexEditor) << "FormwrightTestFile.kx"
                                << "The Korvex editor (Korvex.exe) is not on the search path";
        QTest::newRow("help") << "English" << int(Command::Help) << "index.html"
                              << "No program was found to show the help pages";
        QTest::newRow("help-greek") << "Greek" << int(Command::Help) << "index.html"
                                    << "Δεν βρέθηκε πρόγραμμα";
    }
    void whatIsMissingIsSaid() {
        QFETCH(QString, language);
        QFETCH(int, commandId);
        const Command command = Command(commandId);
        QFETCH(QString, file);
        QFETCH(QString, words);
        DesignerSession s;
        // The language is read at the start, so the preferences must be in the folder before
        // start() is called.
        test::writeBytes(s.file("Formwright.prefs"),
                         "PreferenceVersion = 400\r\n[Global]\r\nCurrentLanguage = " + language.toStdString() + "\r\n");
        QVERIFY(s.start());
        // PATH is narrowed to the session's folder so that an editor installed on the machine
        // cannot be found. It is put back before the first check that follows, because a failed
        // check returns at once and would leave the changed PATH to later tests.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(QString::fromStdString(s.folder())));
        gui::MainWindow& window = s.designer->mainWindow();
        // Clears anything shown during the start, so that the text read later comes from this
        // command.
        window.statusBar()->clearMessage();
        if (command == Command::Run)
            QTest::keyClick(&window, Qt::Key_F5);
        else if (command == Command::Help)
            QTest::keyClick(&window, Qt::Key_F1);
        else
            s.designer->commands().mainMenuAction(command)->trigger();
        qputenv("PATH", path);
        const QString said = window.statusBar()->currentMessage();
        QVERIFY2(said.startsWith(words), qPrintable(said));
        QVERIFY2(said.contains(file), qPrintable(said));
        // Run and the editor write the project to the test file even when they cannot go on, and
        // their message gives its path in the session's folder. Help writes nothing and names a
        // page from elsewhere.
        if (command != Command::Help) {
            QVERIFY(said.contains(QString::fromStdString(s.folder())));
            QCOMPARE(test::readBytes(s.file("FormwrightTestFile.kx")), s.project().fileBytes());
        }
    }

    void runGivesTheStandInCompilerItsArguments_data() {
        QTest::addColumn<bool>("xpSkins");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("plain") << false << QStringList{"FormwrightTestFile.kx", "/DEBUGGER"};
        QTest::newRow("xp-skins") << true << QStringList{"FormwrightTestFile.kx", "/DEBUGGER", "/XP"};
    }
    void runGivesTheStandInCompilerItsArguments() {
        QFETCH(bool, xpSkins);
        QFETCH(QStringList, arguments);
        DesignerSession s;
        QVERIFY(s.start());
        std::filesystem::create_directories(s.file("compilers"));
        const std::string compiler = s.file("compilers/KXcompiler.exe");
        test::writeBytes(compiler, "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.part && mv args.part args.txt\n");
        // Without the execute permission the script could not be started as a program.
        std::filesystem::permissions(compiler, std::filesystem::perms::owner_all);
        ProjectOptions options = s.project().model().options;
        options.includeXPSkins = xpSkins;
        s.project().setOptions(options);
        s.files.push_back(s.file("named.kx"));
        QVERIFY(s.designer->files().saveProjectAs());
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
        // Read after the drawing, so it is the title of a named project with unsaved changes, the
        // state that Run must leave alone.
        const QString title = s.designer->mainWindow().windowTitle();
        for (int run = 0; run < 2; ++run) {
            // The second round would otherwise find the first round's file and pass without a
            // second start.
            std::filesystem::remove(s.file("args.txt"));
            QTest::keyClick(&s.designer->mainWindow(), Qt::Key_F5);
            QVERIFY(QTest::qWaitFor([&] { return std::filesystem::exists(s.file("args.txt")); }, 5000));
            QCOMPARE(QString::fromStdString(test::readBytes(s.file("args.txt"))).split('\n', Qt::SkipEmptyParts),
                     arguments);
            QCOMPARE(test::readBytes(s.file("FormwrightTestFile.kx")), s.project().fileBytes());
            // Changes the project between the runs, so the second round shows that the test file
            // is written anew and not left from the first.
            if (run == 0) QVERIFY(test::drawGadget(s.project(), GadgetKind::CheckBox, 10, 50));
        }
        // Run saves to its own file only: the project still counts as changed and keeps its title
        // and the name named.kx.
        QVERIFY(s.project().isChanged());
        QCOMPARE(s.designer->mainWindow().windowTitle(), title);
        QCOMPARE(s.designer->files().currentFileName(), s.file("named.kx"));
    }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
