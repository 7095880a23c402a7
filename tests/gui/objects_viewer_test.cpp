// The Objects viewer under real mouse events: a click on an object on a
// hidden page of a nested Panel switches both Panels and selects it, a click
// on another window's object switches the window, the tree keeps its
// entries (and their expanded states) when only a caption changes, and in
// the MDI layout it moves to its own window and back, also by its close box.
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/properties_panel.h"
#include "support/designer_fixture.h"

using namespace fw;
using namespace fw::gui;
using K = GadgetKind;

namespace {

Project::Line tabOf(test::DesignerFixture& f, Project::Line panel, int number) {
    for (auto it = f.model().lines.begin(); it != f.model().lines.end(); ++it)
        if (it->kind == K::PanelTab && it->parentId == panel->containerId && it->x == number) return it;
    return f.model().lines.end();
}

// Clicks the entry of a window or object as a user does: the branches
// above it are opened first, so that it can be seen.
bool clickEntry(ObjectsViewer& viewer, int treeIndex) {
    QTreeWidgetItem* item = viewer.entry(treeIndex);
    if (!item) return false;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
    viewer.tree()->scrollToItem(item);
    const QRect rect = viewer.tree()->visualItemRect(item);
    if (rect.isEmpty()) return false;
    QTest::mouseClick(viewer.tree()->viewport(), Qt::LeftButton, {}, rect.center());
    return true;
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
        QVERIFY(clickEntry(viewer, deep->treeIndex));

        QCOMPARE(outer->activeTab, 2);
        QCOMPARE(inner->activeTab, 2);
        QCOMPARE(qobject_cast<QTabWidget*>(f.designer->previewOf(*outer))->currentIndex(), 1);
        QCOMPARE(qobject_cast<QTabWidget*>(f.designer->previewOf(*inner))->currentIndex(), 1);
        QCOMPARE(deep->hidden, 0);
        QCOMPARE(deep->selected, 1);
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Object);
        QCOMPARE(panel.fields().name->text(), QString::fromStdString(deep->constant));
        QVERIFY(viewer.entry(deep->treeIndex)->isSelected());

        // Back on the outer panel's first page everything inside is hidden again.
        QVERIFY(clickEntry(viewer, tabOf(f, outer, 1)->treeIndex));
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
        QVERIFY(clickEntry(viewer, button->treeIndex));
        QCOMPARE(f.model().currentWindowNumber, first);
        QCOMPARE(f.designer->mainWindow().designArea()->currentWindowNumber(), first);
        QCOMPARE(button->selected, 1);

        // The second window's own entry shows its fields.
        const DesignWindow* secondWindow = nullptr;
        for (const DesignWindow& w : f.model().windows)
            if (w.number == second) secondWindow = &w;
        QVERIFY(clickEntry(viewer, secondWindow->treeIndex));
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
        ObjectsViewer& viewer = f.designer->objectsViewer();
        QTreeWidgetItem* boxEntry = viewer.entry(box->treeIndex);
        QVERIFY(boxEntry);
        boxEntry->setExpanded(true);
        QTreeWidgetItem* childEntry = viewer.entry(child->treeIndex);
        QVERIFY(f.project().setCaption(child, "Renamed"));
        QCOMPARE(viewer.entry(child->treeIndex), childEntry);  // the same entry, rewritten
        QCOMPARE(childEntry->text(0), QStringLiteral("Renamed"));

        f.draw({.kind = K::Button, .x = 120, .y = 20, .width = 80, .height = 24});
        QVERIFY(viewer.entry(box->treeIndex) != nullptr);
        QVERIFY(viewer.entry(box->treeIndex)->isExpanded());
        QCOMPARE(viewer.entry(child->treeIndex)->text(0), QStringLiteral("Renamed"));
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
        QVERIFY(clickEntry(viewer, button->treeIndex));
        QCOMPARE(button->selected, 1);

        viewer.window()->close();
        QVERIFY(!viewer.isDetached());
        QCOMPARE(panel.indexOf(panel.objectsPage()), 1);
        QVERIFY(panel.objectsPage()->isAncestorOf(viewer.tree()));
        QVERIFY(viewer.entry(button->treeIndex) != nullptr);
        QVERIFY(f.readsBackAsItself());
    }
};

QTEST_MAIN(ObjectsViewerTest)
#include "objects_viewer_test.moc"
