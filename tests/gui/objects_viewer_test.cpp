// The Objects viewer under real mouse events: a click on an object on a
// hidden page of a nested Panel switches both Panels and selects it, a click
// on another window's object switches the window, the tree keeps its
// entries (and their expanded states) when only a caption changes, and in
// the MDI layout it moves to its own window and back, also by its close box.
// Drawing, renaming, deleting and undoing with real events change only the
// entries that differ, and leave the tree as a full rebuild makes it. The
// menu's mark follows the viewer's window, also when its close box docks
// it; the window's place reaches the settings file at quit; a right click
// makes the entry's object current, so the popup acts on it; and a click
// leaves the branches the user opened open.
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "core/model/kind_entry.h"
#include "gui/design/design_surface.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/properties_panel.h"
#include "support/designer_fixture.h"
#include "support/designer_session.h"
#include "support/mdi_title_bar.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;
using K = GadgetKind;

namespace {

// Pages are lines of their own: kind PanelTab, parentId equal to the panel's containerId, and the
// page number, counted from 1, in x. The result is lines.end() when no page matches, and the tests
// use the result at once, so a page must have been added before it is asked for.
Project::Line tabOf(test::DesignerFixture& f, Project::Line panel, int number) {
    for (auto it = f.model().lines.begin(); it != f.model().lines.end(); ++it)
        if (it->kind == K::PanelTab && it->parentId == panel->containerId && it->x == number) return it;
    return f.model().lines.end();
}

// Clicks the entry of a window or object as a user does: the branches
// above it are opened first, so that it can be seen.
template <class Subject>
bool clickEntry(ObjectsViewer& viewer, const Subject& subject) {
    QTreeWidgetItem* item = viewer.entryOf(subject);
    if (!item) return false;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
    viewer.tree()->scrollToItem(item);
    const QRect rect = viewer.tree()->visualItemRect(item);
    if (rect.isEmpty()) return false;
    QTest::mouseClick(viewer.tree()->viewport(), Qt::LeftButton, {}, rect.center());
    return true;
}

// Opens a menu of the menu bar with the mouse and clicks one of its items.
void clickMenuItem(gui::Designer& d, int menuIndex, gui::Command id) {
    QMenuBar* bar = d.mainWindow().menuBar();
    QAction* top = bar->actions().at(menuIndex);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu* menu = top->menu();
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* item = d.commands().mainMenuAction(id);
    QVERIFY(item && item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
}

// A right click as the window system delivers it: through the window, so
// that the context menu request follows the press.
bool rightClickEntry(ObjectsViewer& viewer, const DesignLine& line) {
    QTreeWidgetItem* item = viewer.entryOf(line);
    if (!item) return false;
    viewer.tree()->scrollToItem(item);
    const QRect rect = viewer.tree()->visualItemRect(item);
    if (rect.isEmpty()) return false;
    QWidget* top = viewer.tree()->window();
    const QPoint at = viewer.tree()->viewport()->mapTo(top, rect.center());
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, at);
    return true;
}

// The value of a key in the settings file of the folder.
QString settingsValue(const std::string& folder, const QString& key) {
    QFile file(QString::fromStdString(folder + "/Formwright.prefs"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('=');
        if (parts.size() == 2 && parts[0].trimmed() == key.toLatin1()) return QString::fromLatin1(parts[1].trimmed());
    }
    return {};
}

// Every entry as "depth text icon expanded selected", depth first.
// Brings the Objects tab forward, as a click on it does: a tree out of
// sight leaves the steps it misses until it is shown.
bool showObjectsTab(Designer& d) {
    QWidget* page = d.propertiesPanel().objectsPage();
    for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            tabs->setCurrentWidget(page);
            break;
        }
    return QTest::qWaitFor([&] { return d.objectsViewer().tree()->isVisible(); });
}

// Every entry as "depth text icon expanded selected", depth first.
QStringList treeShape(QTreeWidget* tree) {
    // The walk uses a stack of its own instead of recursion. Siblings are pushed last to first, so
    // the first one is popped first: for A holding B and C, followed by D, the stack gives A, B,
    // C, D.
    QStringList out;
    std::vector<std::pair<QTreeWidgetItem*, int>> pending;
    for (int i = tree->topLevelItemCount(); i-- > 0;) pending.push_back({tree->topLevelItem(i), 0});
    while (!pending.empty()) {
        auto [item, depth] = pending.back();
        pending.pop_back();
        // Copies of one QIcon share a cacheKey, so two shapes agree only if both trees took their
        // icons from the same source, not merely if the pictures look alike.
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(depth)
                   .arg(item->text(0))
                   .arg(item->icon(0).cacheKey())
                   .arg(item->isExpanded())
                   .arg(item->isSelected());
        for (int i = item->childCount(); i-- > 0;) pending.push_back({item->child(i), depth + 1});
    }
    return out;
}

}  // namespace

class ObjectsViewerTest : public QObject {
    Q_OBJECT

private slots:
    void aClickRevealsAnObjectOnHiddenPagesOfNestedPanels() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        Project& p = f.project();
        auto outer = f.draw({.kind = K::Panel, .x = 10, .y = 10, .width = 400, .height = 300});
        QVERIFY(p.addTab(outer, "Outer two"));
        auto inner = f.draw({.kind = K::Panel, .x = 20, .y = 50, .width = 300, .height = 200,
                             .parent = tabOf(f, outer, 2)->containerId});
        QVERIFY(p.addTab(inner, "Inner two"));
        auto box = f.draw({.kind = K::Container, .x = 30, .y = 90, .width = 200, .height = 100,
                           .parent = tabOf(f, inner, 2)->containerId});
        auto deep = f.draw({.kind = K::Button, .x = 40, .y = 100, .width = 80, .height = 24,
                            .parent = box->containerId});
        p.showPanelPage(outer, 1);
        p.showPanelPage(inner, 1);
        p.deselectAll();
        QCOMPARE(deep->hidden, 1);
        QCOMPARE(box->hidden, 1);

        PropertiesPanel& panel = f.designer->propertiesPanel();
        panel.setCurrentWidget(panel.objectsPage());
        ObjectsViewer& viewer = f.designer->objectsViewer();
        QVERIFY(clickEntry(viewer, *deep));

        QCOMPARE(outer->activeTab, 2);
        QCOMPARE(inner->activeTab, 2);
        QCOMPARE(qobject_cast<QTabWidget*>(f.designer->previewOf(*outer))->currentIndex(), 1);
        QCOMPARE(qobject_cast<QTabWidget*>(f.designer->previewOf(*inner))->currentIndex(), 1);
        QCOMPARE(deep->hidden, 0);
        QCOMPARE(deep->selected, 1);
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Object);
        QCOMPARE(panel.fields().name->text(), QString::fromStdString(deep->constant));
        QVERIFY(viewer.entryOf(*deep)->isSelected());

        // Back on the outer panel's first page everything inside is hidden again.
        QVERIFY(clickEntry(viewer, *tabOf(f, outer, 1)));
        QCOMPARE(outer->activeTab, 1);
        QCOMPARE(deep->hidden, 1);
        QCOMPARE(box->hidden, 1);
        QCOMPARE(f.designer->state().dropTarget, tabOf(f, outer, 1)->containerId);
        QVERIFY(f.readsBackAsItself());
    }

    void aClickOnAnotherWindowsObjectSwitchesTheWindow() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        const int32_t first = f.model().currentWindowNumber;
        auto button = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 24});
        const int32_t second = f.project().addWindow("Second", 300, 200, 0);
        QVERIFY(second != first);
        QCOMPARE(f.model().currentWindowNumber, second);
        ObjectsViewer& viewer = f.designer->objectsViewer();
        f.designer->propertiesPanel().setCurrentWidget(f.designer->propertiesPanel().objectsPage());
        QVERIFY(clickEntry(viewer, *button));
        QCOMPARE(f.model().currentWindowNumber, first);
        QCOMPARE(f.designer->mainWindow().designArea()->currentWindowNumber(), first);
        QCOMPARE(button->selected, 1);

        // The second window's own entry shows its fields.
        const DesignWindow* secondWindow = nullptr;
        for (const DesignWindow& w : f.model().windows)
            if (w.number == second) secondWindow = &w;
        QVERIFY(clickEntry(viewer, *secondWindow));
        QCOMPARE(f.model().currentWindowNumber, second);
        QCOMPARE(f.designer->propertiesPanel().subject(), PropertiesPanel::Subject::Window);
        QCOMPARE(f.designer->propertiesPanel().fields().text->text(), QStringLiteral("Second"));
        QCOMPARE(button->selected, 0);
        QVERIFY(f.readsBackAsItself());
    }

    void entriesStayWhenOnlyACaptionChanges() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        auto box = f.draw({.kind = K::Container, .x = 10, .y = 10, .width = 200, .height = 100});
        auto child = f.draw({.kind = K::Button, .x = 20, .y = 20, .width = 80, .height = 24,
                             .parent = box->containerId});
        QVERIFY(showObjectsTab(*f.designer));
        ObjectsViewer& viewer = f.designer->objectsViewer();
        QTreeWidgetItem* boxEntry = viewer.entryOf(*box);
        QVERIFY(boxEntry);
        boxEntry->setExpanded(true);
        QTreeWidgetItem* childEntry = viewer.entryOf(*child);
        QVERIFY(f.project().setCaption(child, "Renamed"));
        QCOMPARE(viewer.entryOf(*child), childEntry);  // the same entry, rewritten
        QCOMPARE(childEntry->text(0), QStringLiteral("Renamed"));

        f.draw({.kind = K::Button, .x = 120, .y = 20, .width = 80, .height = 24});
        QVERIFY(viewer.entryOf(*box) != nullptr);
        QVERIFY(viewer.entryOf(*box)->isExpanded());
        QCOMPARE(viewer.entryOf(*child)->text(0), QStringLiteral("Renamed"));
        QVERIFY(f.readsBackAsItself());
    }

    void editsChangeOnlyTheirEntriesAndLeaveWhatARebuildMakes_data() { test::bothLayouts(); }
    void editsChangeOnlyTheirEntriesAndLeaveWhatARebuildMakes() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        Designer& d = *f.designer;
        ObjectsViewer& viewer = d.objectsViewer();
        Canvas* canvas = d.mainWindow().designArea()->canvas(f.model().currentWindowNumber);
        QVERIFY(canvas);
        auto* surface = canvas->findChild<DesignSurface*>();
        QVERIFY(surface && QTest::qWaitFor([&] { return surface->isVisible(); }));
        QVERIFY(showObjectsTab(d));
        auto draw = [&](GadgetKind kind, QPoint from, QPoint to) {
            d.armTool(int(kind));
            QTest::mousePress(surface, Qt::LeftButton, {}, from);
            QTest::mouseMove(surface, (from + to) / 2);
            QTest::mouseMove(surface, to);
            QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
        };
        // Each entry stands for its line, and a full rebuild gives the same tree.
        auto agreesWithARebuild = [&]() -> bool {
            // A hidden tree follows the model when it is shown.
            viewer.catchUp();
            for (const DesignLine& l : f.model().lines) {
                if (!l.isObject) continue;
                const QTreeWidgetItem* item = viewer.entryOf(l);
                const bool named = item && item->text(0) == QString::fromStdString(l.caption.empty() ? l.constant : l.caption);
                if (!named && !(item && item->text(0) == QString::fromStdString(l.constant))) return false;
            }
            const QStringList shown = treeShape(viewer.tree());
            viewer.rebuild();
            const QStringList rebuilt = treeShape(viewer.tree());
            if (shown != rebuilt) qWarning() << "shown" << shown << "rebuilt" << rebuilt;
            return shown == rebuilt && f.readsBackAsItself();
        };
        auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&d.mainWindow(), k, modifiers); };

        draw(K::Button, {300, 20}, {380, 44});
        draw(K::Container, {20, 20}, {240, 180});
        auto box = f.model().lines.current();
        QCOMPARE(box->kind, K::Container);
        QTreeWidgetItem* first = viewer.entryOf(*f.named("#Button_0"));
        QVERIFY(first);
        QVERIFY(agreesWithARebuild());
        draw(K::Button, {40, 40}, {120, 64});
        auto inner = f.model().lines.current();
        QCOMPARE(inner->parentId, box->containerId);
        first = viewer.entryOf(*f.named("#Button_0"));
        draw(K::CheckBox, {40, 90}, {160, 110});
        // The surface stays above every preview, the new ones too, so its handles show.
        const QObjectList& onCanvas = canvas->children();
        for (qsizetype i = onCanvas.indexOf(surface) + 1; i < onCanvas.size(); ++i)
            QVERIFY(!qobject_cast<QWidget*>(onCanvas[i]));
        // Drawn inside the box: its entry went in, the one before it stayed.
        QCOMPARE(viewer.entryOf(*f.named("#Button_0")), first);
        QCOMPARE(viewer.entryOf(*box)->childCount(), 2);
        QVERIFY(agreesWithARebuild());

        // A new name typed into the Name field, one key at a time.
        d.project().select(inner);
        QLineEdit* name = d.propertiesPanel().fields().name;
        name->setFocus();
        name->setSelection(1, int(name->text().size()) - 1);  // all but the leading '#'
        QTest::keyClicks(name, QStringLiteral("Inner"));
        QCOMPARE(QString::fromStdString(inner->constant), QStringLiteral("#Inner"));
        QTreeWidgetItem* innerEntry = viewer.entryOf(*inner);
        QVERIFY(agreesWithARebuild());
        innerEntry = viewer.entryOf(*inner);
        QLineEdit* text = d.propertiesPanel().fields().text;
        text->setFocus();
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("Go"));
        QCOMPARE(viewer.entryOf(*inner), innerEntry);  // rewritten in place
        QCOMPARE(innerEntry->text(0), QStringLiteral("Go"));
        QVERIFY(agreesWithARebuild());

        // The box goes with what it holds, and comes back with it.
        const int entriesBefore = int(treeShape(viewer.tree()).size());
        d.armTool(kSelectionTool);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(box->x + 1, box->y + box->height / 2));  // its edge
        QVERIFY(box->selected);
        QTest::keyClick(surface, Qt::Key_Delete);
        QCOMPARE(int(treeShape(viewer.tree()).size()), entriesBefore - 3);
        QVERIFY(agreesWithARebuild());
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(treeShape(viewer.tree()).size()), entriesBefore);
        QVERIFY(f.named("#Inner") != f.model().lines.end());
        QVERIFY(agreesWithARebuild());
        key(Qt::Key_Z, Qt::ControlModifier);  // the caption again
        QVERIFY(agreesWithARebuild());
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(agreesWithARebuild());
    }

    // A program written by hand numbers its second column 1, like the
    // first: picked in the tree and deleted by its key, that column's line
    // goes and every other byte stays, and undo brings the line back.
    void aColumnPickedInTheTreeGoesByTheDeleteKey_data() { test::bothLayouts(); }
    void aColumnPickedInTheTreeGoesByTheDeleteKey() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        const QString file = f.folder.filePath(QStringLiteral("columns.kx"));
        QVERIFY(QFile::copy(QStringLiteral(FW_FIXTURES_DIR "/delete/columns.kx"), file));
        QVERIFY(f.start(mdi, false, false, file.toStdString()));
        const std::string opened = f.project().fileBytes();
        Project::Line topic = f.model().lines.end();
        for (auto it = f.model().lines.begin(); it != f.model().lines.end(); ++it)
            if (it->kind == K::ListIconColumn && it->caption == "Topic") topic = it;
        QVERIFY(topic != f.model().lines.end());
        QCOMPARE(topic->x, 1);

        PropertiesPanel& panel = f.designer->propertiesPanel();
        panel.setCurrentWidget(panel.objectsPage());
        ObjectsViewer& viewer = f.designer->objectsViewer();
        QVERIFY(clickEntry(viewer, *topic));
        QCOMPARE(topic->selected, 1);
        QTest::keyClick(viewer.tree(), Qt::Key_Delete);

        QFile golden(QStringLiteral(FW_GOLDEN_DIR "/delete/columns-hand-numbered-second.kx"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(QByteArray::fromStdString(f.project().fileBytes()), golden.readAll());
        for (const DesignLine& l : f.model().lines) QVERIFY(l.caption != "Topic");
        QVERIFY(f.readsBackAsItself());

        QTest::keyClick(&f.designer->mainWindow(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QByteArray::fromStdString(f.project().fileBytes()), QByteArray::fromStdString(opened));
        QVERIFY(f.readsBackAsItself());
    }

    // The mark of "ObjectsViewer Window" is where the viewer is: its close
    // box clears it, and the next choice detaches it again at once.
    void theMenuMarkFollowsTheCloseBox() {
        test::DesignerFixture f;
        QVERIFY(f.start(true));
        gui::Designer& d = *f.designer;
        ObjectsViewer& viewer = d.objectsViewer();
        QAction* item = d.commands().mainMenuAction(gui::Command::ObjectsViewer);
        QVERIFY(!item->isChecked());
        clickMenuItem(d, 1, gui::Command::ObjectsViewer);
        QVERIFY(viewer.isDetached());
        QVERIFY(item->isChecked());
        QVERIFY(QTest::qWaitForWindowExposed(viewer.window()));

        test::clickCloseBox(viewer.window());
        QVERIFY(QTest::qWaitFor([&] { return !viewer.isDetached(); }));
        QVERIFY(!item->isChecked());
        clickMenuItem(d, 1, gui::Command::ObjectsViewer);
        QVERIFY(viewer.isDetached());
        QVERIFY(item->isChecked());
        QVERIFY(f.readsBackAsItself());
    }

    // Where the user put the viewer's window is what the next start finds:
    // the window open at quit, or docked before.
    void theWindowsPlaceIsWrittenAtQuit_data() {
        QTest::addColumn<bool>("dockedFirst");
        QTest::newRow("open-at-quit") << false;
        QTest::newRow("docked-before-quit") << true;
    }
    void theWindowsPlaceIsWrittenAtQuit() {
        QFETCH(bool, dockedFirst);
        test::DesignerSession s;
        Settings settings = defaultSettings(1280, 1024);
        settings.useMDI = 1;
        settings.objectWindow = 1;
        settings.mainWindow = {0, 0, 1100, 900};
        // "ObjectWindow" is written as the viewer was when the file was.
        LiveWindows open;
        open.objectsViewer = {.exists = true, .rect = settings.objectViewerWindow};
        QVERIFY(saveSettings(s.folder(), settings, makeKindEntries(), open));
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        ObjectsViewer& viewer = d.objectsViewer();
        QVERIFY(viewer.isDetached());
        QVERIFY(d.commands().mainMenuAction(gui::Command::ObjectsViewer)->isChecked());
        QMdiSubWindow* window = viewer.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint before = window->pos();
        test::dragByTitleBar(window, QPoint(120, 80));
        QVERIFY(QTest::qWaitFor([&] { return window->pos() != before; }));
        const QRect placed = window->geometry();
        if (dockedFirst) {
            clickMenuItem(d, 1, gui::Command::ObjectsViewer);
            QVERIFY(!viewer.isDetached());
        }
        QVERIFY(s.invariantHolds());

        clickMenuItem(d, 0, gui::Command::Quit);
        QVERIFY(d.commands().hasEnded());
        QVERIFY(s.asked.empty());
        QCOMPARE(settingsValue(s.folder(), QStringLiteral("ObjectViewerWindowX")), QString::number(placed.x()));
        QCOMPARE(settingsValue(s.folder(), QStringLiteral("ObjectViewerWindowY")), QString::number(placed.y()));
        QCOMPARE(settingsValue(s.folder(), QStringLiteral("ObjectViewerWindowWidth")), QString::number(placed.width()));
        QCOMPARE(settingsValue(s.folder(), QStringLiteral("ObjectViewerWindowHeight")),
                 QString::number(placed.height()));
        QCOMPARE(settingsValue(s.folder(), QStringLiteral("ObjectWindow")), dockedFirst ? "0" : "1");
    }

    // A right click on an entry makes its object the current one, and the
    // popup's Delete then deletes it.
    void aRightClickedEntryIsWhatThePopupDeletes_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<bool>("detached");
        QTest::newRow("panel") << false << false;
        QTest::newRow("mdi") << true << false;
        QTest::newRow("mdi-own-window") << true << true;
    }
    void aRightClickedEntryIsWhatThePopupDeletes() {
        QFETCH(bool, mdi);
        QFETCH(bool, detached);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi, false, detached));
        gui::Designer& d = *f.designer;
        QCOMPARE(d.objectsViewer().isDetached(), detached);
        auto keep = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 24});
        const std::string kept = keep->constant;
        auto doomed = f.draw({.kind = K::CheckBox, .x = 10, .y = 50, .width = 90, .height = 20});
        const std::string gone = doomed->constant;
        f.project().deselectAll();
        PropertiesPanel& panel = d.propertiesPanel();
        if (!detached) panel.setCurrentWidget(panel.objectsPage());
        ObjectsViewer& viewer = d.objectsViewer();
        QVERIFY(clickEntry(viewer, *keep));
        QCOMPARE(keep->selected, 1);

        QVERIFY(rightClickEntry(viewer, *doomed));
        QCOMPARE(doomed->selected, 1);
        QCOMPARE(keep->selected, 0);
        QCOMPARE(panel.fields().name->text(), QString::fromStdString(gone));
        QMenu* popup = d.commands().popupMenu();
        QVERIFY(popup);
        QVERIFY(QTest::qWaitFor([popup] { return popup->isVisible(); }));
        QAction* remove = d.commands().popupMenuAction(gui::Command::Delete);
        QVERIFY(remove && remove->isEnabled());
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(remove).center());
        QVERIFY(f.named(gone) == f.model().lines.end());
        QVERIFY(f.named(kept) != f.model().lines.end());
        QVERIFY(f.readsBackAsItself());
    }

    // Opened branches stay open whatever entry is clicked, the clicked
    // window's own entry too.
    void aClickLeavesTheOpenBranchesOpen_data() { test::bothLayouts(); }
    void aClickLeavesTheOpenBranchesOpen() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        auto left = f.draw({.kind = K::Container, .x = 10, .y = 10, .width = 150, .height = 100});
        auto inLeft = f.draw({.kind = K::Button, .x = 20, .y = 20, .width = 80, .height = 24, .parent = left->containerId});
        auto right = f.draw({.kind = K::Container, .x = 200, .y = 10, .width = 150, .height = 100});
        auto inRight = f.draw({.kind = K::CheckBox, .x = 210, .y = 20, .width = 80, .height = 20,
                               .parent = right->containerId});
        const DesignWindow* window = nullptr;
        for (const DesignWindow& w : f.model().windows)
            if (w.number == f.model().currentWindowNumber) window = &w;
        QVERIFY(window);
        PropertiesPanel& panel = f.designer->propertiesPanel();
        panel.setCurrentWidget(panel.objectsPage());
        ObjectsViewer& viewer = f.designer->objectsViewer();
        // The user opens both branches, as clickEntry does to reach an entry.
        QVERIFY(clickEntry(viewer, *inRight));
        QVERIFY(clickEntry(viewer, *inLeft));
        QCOMPARE(inLeft->selected, 1);
        auto open = [&](const QTreeWidgetItem* entry) { return entry && entry->isExpanded(); };
        QVERIFY(open(viewer.entryOf(*right)));
        QVERIFY(open(viewer.entryOf(*left)));
        QVERIFY(open(viewer.entryOf(*window)));

        QVERIFY(clickEntry(viewer, *window));
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Window);
        for (const QTreeWidgetItem* entry : {viewer.entryOf(*window), viewer.entryOf(*left), viewer.entryOf(*right)}) QVERIFY2(open(entry), qPrintable(entry ? entry->text(0) : QString()));
        QVERIFY(clickEntry(viewer, *right));
        QCOMPARE(right->selected, 1);
        for (const QTreeWidgetItem* entry : {viewer.entryOf(*window), viewer.entryOf(*left), viewer.entryOf(*right)}) QVERIFY2(open(entry), qPrintable(entry ? entry->text(0) : QString()));
        QVERIFY(f.readsBackAsItself());
    }

    void detachedInTheMdiLayoutAndDockedByItsCloseBox() {
        test::DesignerFixture f;
        QVERIFY(f.start(true));
        auto button = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 24});
        PropertiesPanel& panel = f.designer->propertiesPanel();
        ObjectsViewer& viewer = f.designer->objectsViewer();
        QCOMPARE(panel.indexOf(panel.objectsPage()), 1);

        viewer.detach();
        QVERIFY(viewer.isDetached());
        QCOMPARE(panel.indexOf(panel.objectsPage()), -1);
        QCOMPARE(viewer.window()->windowTitle(), QStringLiteral("Objects"));
        QCOMPARE(viewer.tree()->parentWidget()->window(), &f.designer->mainWindow());
        QVERIFY(viewer.window()->isAncestorOf(viewer.tree()));
        QVERIFY(QTest::qWaitForWindowExposed(viewer.window()) || viewer.window()->isVisible());
        QVERIFY(clickEntry(viewer, *button));
        QCOMPARE(button->selected, 1);

        viewer.window()->close();
        QVERIFY(!viewer.isDetached());
        QCOMPARE(panel.indexOf(panel.objectsPage()), 1);
        QVERIFY(panel.objectsPage()->isAncestorOf(viewer.tree()));
        QVERIFY(viewer.entryOf(*button) != nullptr);
        QVERIFY(f.readsBackAsItself());
    }
};

// Supplies main with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ObjectsViewerTest)
#include "objects_viewer_test.moc"
