// Undo, Redo, Cut, Copy and Paste in the running designer, given through
// the keys, the Edit menu and the toolbar: each state the file passes
// through comes back byte for byte, the previews and the Code Viewer show
// the model after every step, the items are enabled exactly when they can
// act, and a refused paste says so and changes nothing.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTreeWidgetItem>
#include <QtTest>

#include <set>

#include "core/model/kind_table.h"
#include "core/model/object_tree.h"
#include "core/files/settings.h"
#include "gui/design/design_surface.h"
#include "gui/design/preview_factory.h"
#include "gui/text_convert.h"
#include "gui/workbench/code_viewer.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/edit_commands.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/properties_panel.h"
#include "support/designer_session.h"

using namespace fw;
using fw::test::DesignerSession;
using fw::gui::Command;

// Drives a whole designer session per test and checks it by comparing snapshots of the project
// file's bytes taken before and after a step. The usual path is startIn, which writes settings
// before the start, then openWithHandLine, then edits through Project or simulated input, with
// VERIFY_AGREES after the steps. That macro asks disagreement to compare model, previews, Code
// Viewer and Objects viewer, and it needs the hand-written line that openWithHandLine put in.
// Sessions are separate, but the clipboard is shared by the whole process, so init empties it
// first. The declaration here lets the layout be a column of a test data table.
Q_DECLARE_METATYPE(fw::gui::DesignLayout)

namespace {

// A line the designer does not know, which every step must leave alone.
constexpr std::string_view kHandLine = "  Debug \"written by hand\" ; keep me";

// Writes the settings into the session's folder before the start, so that the designer comes up
// with the layout, language and naming mode asked for. Calling start first would leave them
// without effect on that start. A false result means the session did not start.
bool startIn(DesignerSession& s, gui::DesignLayout layout, const std::string& language = "English",
             bool useAny = true) {
    Settings settings = defaultSettings(1280, 1024);
    settings.useKXAny = useAny ? 1 : 0;
    settings.useMDI = layout == gui::DesignLayout::Mdi ? 1 : 0;
    settings.currentLanguage = language;
    saveSettings(s.folder(), settings, makeKindEntries(), {});
    return s.start();
}

// Opens the project the designer starts with again, with a hand-written
// line in its event loop.
bool openWithHandLine(DesignerSession& s) {
    // The bytes searched for are eight long, six letters and CR LF, so loop + 8 is the start of
    // the line after the loop's opening, and the hand-written line goes in there with its own CR
    // LF. Without such a loop in the starting project the function gives false before writing a
    // file.
    std::string bytes = s.project().fileBytes();
    const std::size_t loop = bytes.find("Repeat\r\n");
    if (loop == std::string::npos) return false;
    bytes.insert(loop + 8, std::string(kHandLine) + "\r\n");
    const std::string path = s.file("hand.kx");
    test::writeBytes(path, bytes);
    s.designer->files().openProjectFile(path);
    // Looks for the line together with its line end in what the project would write now, so
    // success means that the file was opened and that the unknown line survived being read.
    return s.project().fileBytes().find(std::string(kHandLine) + "\r\n") != std::string::npos;
}

// Counts occurrences rather than testing for one, because a step can go wrong both ways: 0 means
// that the line was lost, 2 that it was written twice.
int handLines(Project& p) {
    const std::string bytes = p.fileBytes();
    int n = 0;
    for (std::size_t at = bytes.find(kHandLine); at != std::string::npos; at = bytes.find(kHandLine, at + 1)) ++n;
    return n;
}

// Tabs, columns and windows are objects in the model but are left out here: previewOf is not asked
// for them. Windows are checked through their canvas instead.
bool hasOwnPreview(const DesignLine& l) {
    return l.isObject && l.kind != GadgetKind::PanelTab && l.kind != GadgetKind::ListIconColumn &&
           l.kind != GadgetKind::Window;
}

// The model, the previews and the Code Viewer agree, and the file reads back
// as itself with the hand-written line in it once.
QString disagreement(DesignerSession& s) {
    // Gives an empty string when everything agrees, otherwise the first difference found. It
    // expects a project opened by openWithHandLine; in any other the count of hand-written lines
    // is 0 and the second check reports a change that no step made.
    gui::Designer& d = *s.designer;
    const DesignModel& model = s.project().model();
    if (!s.invariantHolds()) return QStringLiteral("the file does not read back as itself");
    if (handLines(s.project()) != 1) return QStringLiteral("the hand-written line changed");
    std::set<int32_t> recorded;
    for (const DesignLine& l : model.lines) {
        // One line can own up to four widget numbers, and 0 stands for none. All of them are
        // gathered, also for lines without a preview of their own, because the search for
        // leftovers below takes any registered widget whose number is not in this set for a
        // preview that outlived its object.
        for (int32_t n : {l.widget, l.hostWidget, l.splitFirstWidget, l.splitSecondWidget})
            if (n) recorded.insert(n);
        if (!hasOwnPreview(l)) continue;
        QWidget* preview = d.previewOf(l);
        const QString name = gui::toQString(l.constant);
        if (!preview) return QStringLiteral("%1 has no preview").arg(name);
        if (preview->geometry() != gui::previewGeometry(l, *preview))
            return QStringLiteral("the preview of %1 stands elsewhere").arg(name);
    }
    // No preview is left of an object that is gone.
    for (const DesignWindow& w : model.windows) {
        QWidget* canvas = d.previews().widget(w.canvas);
        if (!canvas) return QStringLiteral("window %1 has no canvas").arg(w.number);
        // findChildren goes down through every level, so previews nested in containers are reached
        // too. Widgets without a registered number, for which numberOf gives 0, are passed over.
        for (QWidget* child : canvas->findChildren<QWidget*>()) {
            const int32_t number = d.previews().numberOf(child);
            if (number && !recorded.count(number)) return QStringLiteral("a preview of a removed object is left");
        }
    }
    // The viewer, brought up to date step by step (a hidden one when it is
    // shown), shows what showing the whole list afresh shows.
    d.codeViewer().catchUp();
    // The new viewer gets the same colours and the full list in one go, so it has no earlier state
    // to carry errors over. Only the plain text is compared: a fault in the step-by-step updating
    // shows as a missing, doubled or stale line, while a difference in colour alone would not
    // show.
    gui::CodeViewer fresh{d.codeViewer().colours()};
    fresh.refreshViewer(model.lines);
    if (d.codeViewer().toPlainText() != fresh.toPlainText()) return QStringLiteral("the Code Viewer differs");
    // So does the Objects viewer: every object's entry shows its name.
    d.objectsViewer().catchUp();
    // Windows are included here, unlike in the preview check, since any object line counts unless
    // its window number marks it as left out of the tree. A missing entry is reported in the same
    // way as one with the wrong text.
    for (const DesignLine& l : model.lines) {
        if (!l.isObject || l.windowNumber == kWindowLeftOutOfTree) continue;
        const QTreeWidgetItem* item = d.objectsViewer().entryOf(l);
        if (!item || item->text(0) != gui::toQString(treeEntryText(l)))
            return QStringLiteral("the Objects viewer's entry of %1 differs").arg(gui::toQString(l.constant));
    }
    return {};
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: this way a
// disagreement ends the test itself and is reported at the line of the step that caused it. The
// do-while makes it behave as one statement.
#define VERIFY_AGREES(s)                              \
    do {                                              \
        const QString why = disagreement(s);          \
        QVERIFY2(why.isEmpty(), qPrintable(why));     \
    } while (false)

// Tabs are skipped because they carry the constant of their panel, so a search by that name could
// otherwise end at a tab. The first match wins, and a null result is how the tests see that an
// object is gone.
const DesignLine* objectNamed(Project& p, std::string_view constant) {
    for (const DesignLine& l : p.model().lines)
        if (l.isObject && l.constant == constant && l.kind != GadgetKind::PanelTab) return &l;
    return nullptr;
}

// Keeps the order of the model's lines, which the tests rely on when they index the result. Tabs
// are counted as objects: a panel with two tabs and two gadgets gives five entries. The pointers
// lead into the model and do not own anything.
std::vector<const DesignLine*> objectsOf(Project& p, int32_t window) {
    std::vector<const DesignLine*> out;
    for (const DesignLine& l : p.model().lines)
        if (l.isObject && l.windowNumber == window && l.kind != GadgetKind::Window) out.push_back(&l);
    return out;
}

// A real click on a toolbar button.
void clickTool(gui::Designer& d, Command id) {
    // Asks only that the button exists, not that it is enabled, because a test also clicks a
    // disabled button to see that nothing happens. As in the other helpers, a failed QVERIFY
    // returns from the helper; the test is marked as failed, but its next statement still runs.
    const gui::ToolButton* button = d.mainWindow().toolButtons().find(int(id));
    QVERIFY(button && button->widget);
    QTest::mouseClick(button->widget, Qt::LeftButton, {}, QPoint(5, 5));
}

bool toolEnabled(gui::Designer& d, Command id) {
    const gui::ToolButton* button = d.mainWindow().toolButtons().find(int(id));
    return button && button->widget && button->widget->isEnabled();
}

// Opens the Edit menu with the mouse and clicks one of its items.
void clickEditMenuItem(gui::Designer& d, Command id) {
    // Edit is found by its place, the second entry of the menu bar, so the helper works in any
    // language but depends on the order of the menus. The two waits let events run until the menu
    // is really open and then really closed; without the second, the next input could still go to
    // the popup.
    QMenuBar* bar = d.mainWindow().menuBar();
    QAction* edit = bar->actions().at(1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
    QMenu* menu = edit->menu();
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* item = d.commands().mainMenuAction(id);
    QVERIFY(item && item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
}

// Sends the key to the main window and not to the field that has the focus. With the default
// modifier, key(d, Qt::Key_Z) is Ctrl+Z.
void key(gui::Designer& d, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(&d.mainWindow(), k, modifiers);
}

void setClipboardText(const QString& text) {
    // The clipboard takes ownership of the data object, so it must not be deleted here. It carries
    // plain text alone, without the designer's own format, which makes a paste work from the text
    // as it would after a copy in another program.
    auto* mime = new QMimeData;
    mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime);
}

}  // namespace

// QtTest runs the private slots as tests; a slot ending in _data fills the rows for the test of
// the same name, which then runs once per row. The tests share no members, and each builds its own
// session, so they can be run singly or in another order.
class UndoClipboardTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row. Text left by an earlier test would enable Paste,
    // and a check such as expect(0, 0, 0, 0) on a new project would fail.
    void init() { QGuiApplication::clipboard()->clear(); }

    void drawDragUndoRedoByKeysAndMenu_data() {
        QTest::addColumn<gui::DesignLayout>("layout");
        QTest::newRow("panel") << gui::DesignLayout::Panel;
        QTest::newRow("mdi") << gui::DesignLayout::Mdi;
    }
    void drawDragUndoRedoByKeysAndMenu() {
        QFETCH(gui::DesignLayout, layout);
        DesignerSession s;
        QVERIFY(startIn(s, layout));
        QVERIFY(openWithHandLine(s));
        gui::Designer& d = *s.designer;
        Project& p = s.project();
        // This snapshot and the clean state checked next are what the third undo below must return
        // to, both in bytes and in the changed mark.
        const std::string opened = p.fileBytes();
        QVERIFY(!p.isChanged());

        QVERIFY(test::drawGadget(p, GadgetKind::Button, 20, 20));
        // The name is copied into a string because the undo further down removes the line it is
        // read from, and the name is needed after that to look for the object.
        const std::string button = p.model().lines.current()->constant;
        const std::string oneDrawn = p.fileBytes();
        QVERIFY(test::drawGadget(p, GadgetKind::String, 20, 80));
        const std::string drawn = p.fileBytes();
        VERIFY_AGREES(s);
        // A drag of the selected String is one step however far it went.
        const DesignLine* string = &*p.model().lines.current();
        QCOMPARE(string->kind, GadgetKind::String);
        // The history position is noted before the move, so that the check after it proves one
        // step exactly and not just that something was recorded. The move goes 40 right and 20
        // down and keeps the size.
        const std::size_t steps = p.history().position();
        QVERIFY(p.applyGeometry(Rect{string->x + 40, string->y + 20, string->width, string->height}));
        QCOMPARE(p.history().position(), steps + 1);
        const std::string dragged = p.fileBytes();
        QVERIFY(dragged != drawn);
        VERIFY_AGREES(s);

        // Three undos walk back through the snapshots in reverse: the move, the second drawing,
        // the first drawing. Each must hit its snapshot exactly, so two steps merged into one, or
        // one split in two, would show at the first comparison.
        key(d, Qt::Key_Z);
        QCOMPARE(p.fileBytes(), drawn);
        VERIFY_AGREES(s);
        QVERIFY(p.model().lines.current()->selected);  // what the step touched is selected
        key(d, Qt::Key_Z);
        QCOMPARE(p.fileBytes(), oneDrawn);
        VERIFY_AGREES(s);
        key(d, Qt::Key_Z);
        QCOMPARE(p.fileBytes(), opened);
        VERIFY_AGREES(s);
        QVERIFY(!p.isChanged());  // back where it was saved
        QVERIFY(!p.canUndo());
        QVERIFY(!objectNamed(p, button));

        // The way forward uses a different route for each step: Ctrl+Y, Ctrl+Shift+Z and then the
        // Edit menu. They must share one history, since each picks up where the one before
        // stopped.
        key(d, Qt::Key_Y);
        QCOMPARE(p.fileBytes(), oneDrawn);
        QVERIFY(objectNamed(p, button));
        VERIFY_AGREES(s);
        key(d, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.fileBytes(), drawn);
        VERIFY_AGREES(s);
        QVERIFY(p.isChanged());
        clickEditMenuItem(d, Command::Redo);
        QCOMPARE(p.fileBytes(), dragged);
        VERIFY_AGREES(s);
        QVERIFY(!p.canRedo());
        clickEditMenuItem(d, Command::Undo);
        QCOMPARE(p.fileBytes(), drawn);
        VERIFY_AGREES(s);
        QVERIFY(s.asked.empty());
    }

    // Typing in a field reaches the model at once, so Ctrl+Z there is the
    // project's: it takes back the typing (one step) and then the arrow move
    // made before it, and the fields show the model after each; Ctrl+Y
    // brings both back.
    void ctrlZInAFieldUndoesItsTypingAndThenTheMoveBefore_data() {
        QTest::addColumn<gui::DesignLayout>("layout");
        QTest::newRow("panel") << gui::DesignLayout::Panel;
        QTest::newRow("mdi") << gui::DesignLayout::Mdi;
    }
    void ctrlZInAFieldUndoesItsTypingAndThenTheMoveBefore() {
        QFETCH(gui::DesignLayout, layout);
        DesignerSession s;
        QVERIFY(startIn(s, layout, "English", false));
        QVERIFY(openWithHandLine(s));
        gui::Designer& d = *s.designer;
        Project& p = s.project();
        QVERIFY(test::drawGadget(p, GadgetKind::Button, 20, 20));
        // The pointer is held across the undos and redos below and read after them, so the test
        // relies on those steps changing the line in place. This works because the drawing itself
        // is never undone here; only the move and the typing are.
        const DesignLine* button = &*p.model().lines.current();
        // Nothing is selected before the click, so the check after it shows that the click on the
        // surface did the selecting. The point (40, 30) lies 20 right and 10 below the button's
        // corner at (20, 20).
        p.deselectAll();
        const std::string drawn = p.fileBytes();

        gui::Canvas* canvas = d.mainWindow().designArea()->canvas(p.model().currentWindowNumber);
        QVERIFY(canvas);
        auto* surface = canvas->findChild<gui::DesignSurface*>();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 30));
        QVERIFY(button->selected);
        // One press takes x from 20 to 30 and makes the first of the two history steps that the
        // field's Ctrl+Z has to take back.
        QTest::keyClick(surface, Qt::Key_Right);
        QCOMPARE(button->x, 30);
        const std::string moved = p.fileBytes();
        VERIFY_AGREES(s);

        const gui::PropertiesPanel::Fields& fields = d.propertiesPanel().fields();
        QTest::mouseClick(fields.text, Qt::LeftButton, {}, fields.text->rect().center());
        // Focus arrives through events, so the test waits for it before typing. End then puts the
        // cursor behind the existing caption, which makes the typed text a suffix that can be told
        // apart from what stood there.
        QVERIFY(QTest::qWaitFor([&] { return fields.text->hasFocus(); }));
        QTest::keyClick(fields.text, Qt::Key_End);
        QTest::keyClicks(fields.text, QStringLiteral(" OK"));
        const std::string caption = button->caption;
        QVERIFY(caption.ends_with(" OK"));
        const std::string typed = p.fileBytes();
        VERIFY_AGREES(s);

        // The key goes to the line edit itself, which has an undo of its own for typed text.
        // Landing on the bytes of moved with one press shows that the project's undo answered, and
        // that the three typed characters count as one step. The button's x is still 30, so the
        // move was not taken back along with them.
        QTest::keyClick(fields.text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.fileBytes(), moved);
        QCOMPARE(fields.text->text(), gui::toQString(button->caption));
        QVERIFY(!fields.text->text().endsWith(QStringLiteral(" OK")));
        QCOMPARE(button->x, 30);
        VERIFY_AGREES(s);
        QTest::keyClick(fields.text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.fileBytes(), drawn);
        QCOMPARE(button->x, 20);
        QCOMPARE(fields.x->text(), QStringLiteral("20"));
        VERIFY_AGREES(s);

        // Redo runs in the order in which the edits were made: first the move, x going from 20 to
        // 30 with the caption still old, then the typing. The caption is compared with the string
        // copied earlier, not only with the model, so field and model cannot both be wrong
        // unnoticed.
        QTest::keyClick(fields.text, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(p.fileBytes(), moved);
        QCOMPARE(fields.x->text(), QStringLiteral("30"));
        QTest::keyClick(fields.text, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(p.fileBytes(), typed);
        QCOMPARE(fields.text->text(), gui::toQString(caption));
        VERIFY_AGREES(s);
        QVERIFY(s.asked.empty());
    }

    void itemsAndButtonsFollowWhatCanAct() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        gui::CommandDispatch& c = d.commands();
        Project& p = s.project();
        // Gives 1 or 0 when the menu item and the dispatcher agree, and -1 when they do not. As
        // the expected values are only 0 and 1, a menu that was not updated fails whichever state
        // was expected.
        auto enabled = [&](Command id) {
            const bool menu = c.mainMenuAction(id)->isEnabled();
            if (menu != c.isCommandEnabled(id)) return -1;  // the menu lags behind
            return menu ? 1 : 0;
        };
        // Cut and Copy share one argument because both depend on there being a selection. The same
        // expectation is checked on the main menu, the toolbar and a popup built anew for each
        // call, so a state that reaches only one of them is caught.
        auto expect = [&](int undo, int redo, int cutCopy, int paste) {
            QCOMPARE(enabled(Command::Undo), undo);
            QCOMPARE(enabled(Command::Redo), redo);
            QCOMPARE(enabled(Command::Cut), cutCopy);
            QCOMPARE(enabled(Command::Copy), cutCopy);
            QCOMPARE(enabled(Command::Paste), paste);
            QCOMPARE(toolEnabled(d, Command::ToolbarCut), cutCopy == 1);
            QCOMPARE(toolEnabled(d, Command::ToolbarCopy), cutCopy == 1);
            QCOMPARE(toolEnabled(d, Command::ToolbarPaste), paste == 1);
            QMenu* popup = c.buildPopupMenu();
            QVERIFY(popup);
            for (auto [id, on] : {std::pair{Command::Undo, undo}, {Command::Redo, redo}, {Command::Cut, cutCopy},
                                  {Command::Paste, paste}})
                QCOMPARE(c.popupMenuAction(id)->isEnabled(), on == 1);
        };
        expect(0, 0, 0, 0);
        QVERIFY(test::drawGadget(p, GadgetKind::Button, 20, 20));
        // A newly drawn object is selected, which enables Cut and Copy, while Paste stays off
        // because the clipboard is still empty.
        expect(1, 0, 1, 0);
        p.deselectAll();
        expect(1, 0, 0, 0);
        // Disabled, the keys and the buttons do nothing.
        const std::string bytes = p.fileBytes();
        key(d, Qt::Key_C);
        key(d, Qt::Key_X);
        clickTool(d, Command::ToolbarPaste);
        QCOMPARE(p.fileBytes(), bytes);
        // An emptied clipboard may give no data object at all, so null is accepted as well. What
        // matters is that the disabled Copy and Cut put no objects there.
        const QMimeData* nothing = QGuiApplication::clipboard()->mimeData();
        QVERIFY(!nothing || !nothing->hasFormat(QString::fromLatin1(gui::kObjectsMimeType)));
        key(d, Qt::Key_Z);
        expect(0, 1, 0, 0);
        key(d, Qt::Key_Y);
        expect(1, 0, 1, 0);  // the redone drawing is selected again
        clickTool(d, Command::ToolbarCopy);
        expect(1, 0, 1, 1);
        QGuiApplication::clipboard()->clear();
        expect(1, 0, 1, 0);
        // Any text enables Paste. Whether it can be turned into objects is decided only when
        // pasting, where unsuitable text is refused with a message.
        setClipboardText(QStringLiteral("anything at all"));
        expect(1, 0, 1, 1);
        // Save keeps the history; New forgets it.
        s.files.push_back(s.file("kept.kx"));
        QVERIFY(s.designer->files().saveProjectAs());
        expect(1, 0, 1, 1);
        s.designer->files().newProjectCommand(d.state().folder);
        expect(0, 0, 0, 1);
    }

    void aPanelWithObjectsOnTwoPagesCopiedIntoAnotherWindow_data() {
        QTest::addColumn<gui::DesignLayout>("layout");
        QTest::newRow("panel") << gui::DesignLayout::Panel;
        QTest::newRow("mdi") << gui::DesignLayout::Mdi;
    }
    void aPanelWithObjectsOnTwoPagesCopiedIntoAnotherWindow() {
        QFETCH(gui::DesignLayout, layout);
        DesignerSession s;
        QVERIFY(startIn(s, layout));
        QVERIFY(openWithHandLine(s));
        gui::Designer& d = *s.designer;
        Project& p = s.project();
        // With the offset on and a grid of 10, a paste lands 10 pixels right and down of the
        // original. The other paste tests set the offset to 0 so that they can compare plain
        // coordinates.
        d.state().settings().pasteOffset = 1;
        d.state().surface.grid = 10;
        const int32_t first = p.model().currentWindowNumber;

        DrawnObject panelDrawn;
        panelDrawn.kind = GadgetKind::Panel;
        panelDrawn.x = 10, panelDrawn.y = 10, panelDrawn.width = 300, panelDrawn.height = 200;
        const auto panel = p.drawObject(panelDrawn);
        QVERIFY(panel);
        QVERIFY(p.addTab(*panel, "Second"));
        std::vector<int32_t> pages;
        // A tab is tied to its panel by parentId, and its own containerId is what gadgets on that
        // page name as their parent. The panel was drawn with one page, so with the added tab
        // there are two, kept in model order.
        for (const DesignLine& l : p.model().lines)
            if (l.kind == GadgetKind::PanelTab && l.parentId == (*panel)->containerId) pages.push_back(l.containerId);
        QCOMPARE(pages.size(), std::size_t(2));
        // Both gadgets get the same rectangle but different pages, so only the parent tells where
        // each belongs. A copy that lost the pages would still look right by its coordinates.
        for (auto [kind, page] : {std::pair{GadgetKind::Button, pages[0]}, {GadgetKind::String, pages[1]}}) {
            DrawnObject o;
            o.kind = kind;
            o.x = 40, o.y = 60, o.width = 90, o.height = 24;
            o.parent = page;
            QVERIFY(p.drawObject(o));
        }
        const std::vector<const DesignLine*> originals = objectsOf(p, first);
        QCOMPARE(originals.size(), std::size_t(5));  // the panel, two tabs, two gadgets
        std::set<std::string> originalNames;
        for (const DesignLine* l : originals) originalNames.insert(l->constant);

        // Only the panel is selected here. Its tabs and the gadgets on them have to come along
        // because they are inside it.
        QVERIFY(p.select(*panel, true));
        key(d, Qt::Key_C);
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime->hasFormat(QString::fromLatin1(gui::kObjectsMimeType)));
        QVERIFY(mime->text().contains(QStringLiteral("PanelGadget(")));
        QVERIFY(mime->text().contains(QStringLiteral("AddGadgetItem(")));
        QVERIFY(mime->text().contains(QStringLiteral("StringGadget(")));
        VERIFY_AGREES(s);

        // The new window becomes the current one, and the paste goes to the current window. Making
        // the window is a history step too, which is why the undos below need a second press to
        // get rid of it.
        clickTool(d, Command::ToolbarNewWindow);
        const int32_t second = p.model().currentWindowNumber;
        QVERIFY(second != first);
        const std::string beforePaste = p.fileBytes();
        key(d, Qt::Key_V);
        QVERIFY(s.asked.empty());
        const std::string pasted = p.fileBytes();
        VERIFY_AGREES(s);

        const std::vector<const DesignLine*> copies = objectsOf(p, second);
        QCOMPARE(copies.size(), originals.size());
        const DesignLine* panelCopy = copies[0];
        QCOMPARE(panelCopy->kind, GadgetKind::Panel);
        // The panel was drawn at 10, 10, so the copy stands at 20, 20. The sum is an int after
        // promotion and is cast back because QCOMPARE wants both sides of the same type.
        QCOMPARE(panelCopy->x, int16_t((*panel)->x + 10));  // one grid step off
        QCOMPARE(panelCopy->y, int16_t((*panel)->y + 10));
        QVERIFY(panelCopy->selected);
        std::vector<int32_t> copiedPages;
        for (const DesignLine* l : copies) {
            // Tabs are let through here since they bear their panel's name; the check below ties
            // them to the name of the copied panel, which itself must be new.
            QVERIFY2(!originalNames.count(l->constant) || l->kind == GadgetKind::PanelTab,
                     l->constant.c_str());
            if (l->kind == GadgetKind::PanelTab) {
                QCOMPARE(l->parentId, panelCopy->containerId);
                QCOMPARE(l->constant, panelCopy->constant);
                copiedPages.push_back(l->containerId);
            }
        }
        QCOMPARE(copiedPages.size(), std::size_t(2));
        for (auto [kind, page] :
             {std::pair{GadgetKind::Button, copiedPages[0]}, {GadgetKind::String, copiedPages[1]}}) {
            auto ofKind = [kind = kind](const DesignLine* l) { return l->kind == kind; };
            auto copy = std::find_if(copies.begin(), copies.end(), ofKind);
            auto original = std::find_if(originals.begin(), originals.end(), ofKind);
            QVERIFY(copy != copies.end() && original != originals.end());
            QCOMPARE((*copy)->parentId, page);
            // The offset moves the outermost object only. Positions relative to the page stay
            // equal, whereas adding the offset to the inner gadgets as well would move them 10
            // pixels on their page.
            QCOMPARE((*copy)->relX, (*original)->relX);  // where it was on its page
            QCOMPARE((*copy)->relY, (*original)->relY);
            QVERIFY((*copy)->constant != (*original)->constant);
            QVERIFY(d.previewOf(**copy));
        }
        QCOMPARE(p.model().lines.current()->windowNumber, second);

        // The whole paste is one step; the new window another, whose undo
        // takes its design window away and whose redo brings it back.
        auto shownWindows = [&] {
            std::vector<int> model;
            for (const DesignWindow& w : p.model().windows) model.push_back(w.number);
            std::vector<int> shown = d.mainWindow().designArea()->windowNumbers();
            std::sort(shown.begin(), shown.end());
            std::sort(model.begin(), model.end());
            return shown == model ? int(shown.size()) : -1;
        };
        key(d, Qt::Key_Z);
        QCOMPARE(p.fileBytes(), beforePaste);
        VERIFY_AGREES(s);
        key(d, Qt::Key_Z);
        QCOMPARE(shownWindows(), 1);
        QCOMPARE(p.model().currentWindowNumber, first);
        VERIFY_AGREES(s);
        QVERIFY(d.previewOf(**panel));
        key(d, Qt::Key_Y);
        QCOMPARE(shownWindows(), 2);
        QCOMPARE(p.fileBytes(), beforePaste);
        VERIFY_AGREES(s);
        key(d, Qt::Key_Y);
        QCOMPARE(p.fileBytes(), pasted);
        VERIFY_AGREES(s);
    }

    void linesCopiedFromAFilePasteAsObjects() {
        DesignerSession s;
        QVERIFY(startIn(s, gui::DesignLayout::Panel, "English", false));
        QVERIFY(openWithHandLine(s));
        gui::Designer& d = *s.designer;
        Project& p = s.project();
        d.state().settings().pasteOffset = 0;
        QVERIFY(test::drawGadget(p, GadgetKind::Button, 10, 10));
        // As a text editor puts them there: indented, with a comment, LF only.
        setClipboardText(
            QStringLiteral("    ButtonGadget(#Button_0, 20, 150, 100, 24, \"Caf\u00E9\") ; from elsewhere\n"
                           "    CheckBoxGadget(#Agree, 20, 180, 120, 20, \"Agree\")\n"));
        QVERIFY(d.commands().isCommandEnabled(Command::Paste));
        const std::string before = p.fileBytes();
        clickTool(d, Command::ToolbarPaste);
        QVERIFY(s.asked.empty());
        VERIFY_AGREES(s);
        const std::vector<const DesignLine*> objects = objectsOf(p, p.model().currentWindowNumber);
        QCOMPARE(objects.size(), std::size_t(3));
        QCOMPARE(objects[1]->constant, std::string("#Button_1"));  // the name is taken already
        QCOMPARE(objects[1]->caption, std::string("Caf\xE9"));
        QCOMPARE(objects[1]->y, int16_t(150));
        QCOMPARE(objects[2]->kind, GadgetKind::CheckBox);
        // After a paste the selection is what was pasted and nothing else: the button drawn before
        // loses its own.
        QVERIFY(objects[1]->selected && objects[2]->selected && !objects[0]->selected);
        key(d, Qt::Key_Z);
        QCOMPARE(p.fileBytes(), before);
        VERIFY_AGREES(s);
    }

    // Lines copied out of a program with its notes: the comment and empty
    // lines make nothing, and a name the project does not use yet stays.
    void pastedLinesWithNotesKeepTheirFreeNames() {
        DesignerSession s;
        QVERIFY(startIn(s, gui::DesignLayout::Panel));
        QVERIFY(openWithHandLine(s));
        gui::Designer& d = *s.designer;
        Project& p = s.project();
        d.state().settings().pasteOffset = 0;
        QVERIFY(test::drawGadget(p, GadgetKind::Button, 10, 10));
        const std::string drawn = objectsOf(p, p.model().currentWindowNumber).front()->constant;
        // The placeholder takes the name of the button already drawn, so the second pasted line
        // clashes with it for certain, whatever that name is. Two comments and an empty line stand
        // around the two gadgets, so three objects in the end means that none of these made one.
        setClipboardText(QStringLiteral("; the pointer buttons\n\n"
                                        "Hand = ButtonGadget(#KX_Any, 20, 150, 100, 24, \"Hand\")\n"
                                        "  ; the same name again\n"
                                        "%1 = ButtonGadget(#KX_Any, 20, 180, 100, 24, \"Point\")\n")
                             .arg(QString::fromStdString(drawn)));
        key(d, Qt::Key_V);
        QVERIFY(s.asked.empty());
        VERIFY_AGREES(s);
        const std::vector<const DesignLine*> objects = objectsOf(p, p.model().currentWindowNumber);
        QCOMPARE(objects.size(), std::size_t(3));
        QCOMPARE(objects[1]->constant, std::string("Hand"));
        QCOMPARE(objects[1]->caption, std::string("Hand"));
        QVERIFY(objects[2]->constant != drawn && objects[2]->constant != "Hand");
        QCOMPARE(objects[2]->caption, std::string("Point"));
        QVERIFY(s.invariantHolds());
    }

    void garbageIsRefusedWithAMessageAndChangesNothing() {
        DesignerSession s;
        QVERIFY(startIn(s, gui::DesignLayout::Panel, "Deutsch"));
        gui::Designer& d = *s.designer;
        Project& p = s.project();
        QVERIFY(test::drawGadget(p, GadgetKind::Button, 10, 10));
        const std::string before = p.fileBytes();
        const std::size_t steps = p.history().position();
        const bool changed = p.isChanged();
        // The first text is no program line at all. The second starts with a line that could be
        // pasted and fails only on the next, which shows that a paste is all or nothing: no button
        // may be left from the good line.
        for (const QString& garbage : {QStringLiteral("Dear diary, today"),
                                       QStringLiteral("ButtonGadget(#B, 1, 2, 3, 4, \"x\")\nIf x = 1")}) {
            setClipboardText(garbage);
            // Exactly one answer is queued for the one message expected. A further question would
            // find none and show up in outOfAnswers.
            s.answers.push_back(Answer::Ok);
            key(d, Qt::Key_V);
            QCOMPARE(s.asked.size(), std::size_t(1));
            QCOMPARE(s.asked.back(), Question::PasteRefused);
            // In the language chosen, and why.
            const std::string& message = s.details.back();
            QVERIFY(message.rfind("Die Zwischenablage", 0) == 0);
            // The reason follows the general sentence after an empty line, and the length check
            // asks for at least nine characters of it. For the second text the reason must quote
            // the line that was refused, which is searched for from there on.
            const std::size_t why = message.find("\n\n");
            QVERIFY(why != std::string::npos && message.size() > why + 10);
            if (garbage.contains(QStringLiteral("If x"))) QVERIFY(message.find("If x = 1", why) != std::string::npos);
            QCOMPARE(p.fileBytes(), before);
            QCOMPARE(p.history().position(), steps);
            QCOMPARE(p.isChanged(), changed);
            QVERIFY(!s.outOfAnswers);
            // Emptied so that the count of one holds in the next round too.
            s.asked.clear();
        }
        // The file check is called directly and not through VERIFY_AGREES, because this test does
        // not put in the hand-written line which that macro requires.
        QVERIFY(s.invariantHolds());
    }

    void cutIsOneStepAndPastesBack() {
        DesignerSession s;
        QVERIFY(s.start());
        QVERIFY(openWithHandLine(s));
        gui::Designer& d = *s.designer;
        Project& p = s.project();
        d.state().settings().pasteOffset = 0;
        DrawnObject container;
        container.kind = GadgetKind::Container;
        container.x = 10, container.y = 10, container.width = 200, container.height = 150;
        const auto box = p.drawObject(container);
        QVERIFY(box);
        DrawnObject inside;
        inside.kind = GadgetKind::Button;
        // The button is given in window coordinates: at x 20 in a container at x 10, its position
        // inside is 10, the relX expected after pasting.
        inside.x = 20, inside.y = 20, inside.width = 80, inside.height = 24;
        inside.parent = (*box)->containerId;
        const auto button = p.drawObject(inside);
        QVERIFY(button);
        const std::string boxName = (*box)->constant, buttonName = (*button)->constant;
        // Only the container is selected, yet the cut must take the button inside it too and still
        // count as one step.
        QVERIFY(p.select(*box, true));
        const std::string before = p.fileBytes();
        const std::size_t steps = p.history().position();

        key(d, Qt::Key_X);
        QCOMPARE(p.history().position(), steps + 1);
        QVERIFY(!objectNamed(p, boxName) && !objectNamed(p, buttonName));
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.contains(QStringLiteral("ContainerGadget(")) && copied.contains(gui::toQString(boxName)));
        VERIFY_AGREES(s);
        const std::string cut = p.fileBytes();
        key(d, Qt::Key_Z);
        QCOMPARE(p.fileBytes(), before);
        VERIFY_AGREES(s);
        key(d, Qt::Key_Y);
        QCOMPARE(p.fileBytes(), cut);
        // Pasted back: the container with its button inside.
        key(d, Qt::Key_V);
        const std::vector<const DesignLine*> pasted = objectsOf(p, p.model().currentWindowNumber);
        QCOMPARE(pasted.size(), std::size_t(2));
        QCOMPARE(pasted[0]->kind, GadgetKind::Container);
        QCOMPARE(pasted[1]->kind, GadgetKind::Button);
        QCOMPARE(pasted[1]->parentId, pasted[0]->containerId);
        QCOMPARE(pasted[1]->relX, int16_t(10));
        VERIFY_AGREES(s);
    }

    void redoSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("redo");
        QTest::newRow("English") << "English" << "Redo\tCtrl+Y";
        QTest::newRow("Deutsch") << "Deutsch" << "Wiederholen\tCtrl+Y";
        QTest::newRow("Greek") << "Greek" << QString::fromUtf8("Επανάληψη\tCtrl+Y");
    }
    void redoSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, redo);
        DesignerSession s;
        QVERIFY(startIn(s, gui::DesignLayout::Panel, language.toStdString()));
        gui::CommandDispatch& c = s.designer->commands();
        // The menus are reached by position because their titles change with the language. Redo
        // must be the second entry both here and in the popup, which has to be built before its
        // entries can be read.
        QMenu* edit = s.designer->mainWindow().menuBar()->actions().at(1)->menu();
        QCOMPARE(edit->actions().at(1), c.mainMenuAction(Command::Redo));
        QCOMPARE(c.mainMenuAction(Command::Redo)->text(), redo);
        c.buildPopupMenu();
        QCOMPARE(c.popupMenu()->actions().at(1)->text(), redo);
    }
};

// Supplies a main that creates the application object and runs the test class. The generated moc
// code is included after it because the class is defined in this source file and must be known at
// that point.
QTEST_MAIN(UndoClipboardTest)
#include "undo_clipboard_test.moc"
