// The design windows of the MDI layout as a user handles them: a window
// closed by its close box is minimized and another one becomes current,
// with its fields in the panel and its entry in the Objects viewer; the
// Code Viewer of a first start is large enough to read and lies beside the
// first design window rather than under it.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QtTest>

#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/properties_panel.h"
#include "core/model/kind_entry.h"
#include "core/files/settings.h"
#include "support/designer_fixture.h"
#include "support/designer_session.h"
#include "support/mdi_title_bar.h"

using namespace fw;
using namespace fw::gui;

namespace {

const DesignWindow* windowNumbered(const DesignModel& model, int32_t number) {
    for (const DesignWindow& w : model.windows)
        if (w.number == number) return &w;
    return nullptr;
}

}  // namespace

class MdiWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowClosedByItsBoxHandsOverToAnother() {
        test::DesignerFixture f;
        QVERIFY(f.start(true));
        const int32_t first = f.model().currentWindowNumber;
        f.draw({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 24});
        const int32_t second = f.project().addWindow("Second", 300, 200, 0);
        auto* area = qobject_cast<MdiDesignArea*>(f.designer->mainWindow().designArea());
        QVERIFY(area);
        QCOMPARE(area->currentWindowNumber(), second);
        auto* frame = qobject_cast<QMdiSubWindow*>(area->windowFrame(second));
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        ObjectsViewer& viewer = f.designer->objectsViewer();
        viewer.catchUp();  // out of sight behind the design windows, the tree waits
        QVERIFY(viewer.entryOf(*windowNumbered(f.model(), second))->isExpanded());

        test::clickCloseBox(frame);
        QVERIFY(QTest::qWaitFor([&] { return frame->isMinimized(); }));
        QCOMPARE(f.model().currentWindowNumber, first);
        QCOMPARE(area->currentWindowNumber(), first);
        QVERIFY(!area->windowFrame(first)->isMinimized());
        PropertiesPanel& panel = f.designer->propertiesPanel();
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Window);
        QCOMPARE(panel.fields().text->text(), QStringLiteral("Window 0"));
        // The tree mirrors the windows: the minimized one's entry is closed.
        QVERIFY(!viewer.entryOf(*windowNumbered(f.model(), second))->isExpanded());
        QVERIFY(viewer.entryOf(*windowNumbered(f.model(), first))->isSelected());
        QVERIFY(f.readsBackAsItself());

        // Its entry clicked, the window comes back as the current one.
        panel.setCurrentWidget(panel.objectsPage());
        QTreeWidgetItem* item = viewer.entryOf(*windowNumbered(f.model(), second));
        QTest::mouseClick(viewer.tree()->viewport(), Qt::LeftButton, {}, viewer.tree()->visualItemRect(item).center());
        QVERIFY(!frame->isMinimized());
        QCOMPARE(f.model().currentWindowNumber, second);
        QCOMPARE(area->currentWindowNumber(), second);
        QVERIFY(item->isExpanded());
        QVERIFY(f.readsBackAsItself());
    }

    void theCodeViewerOfAFirstStartLiesBesideTheFirstWindow() {
        test::DesignerFixture f;
        QVERIFY(f.start(true));
        auto* area = qobject_cast<MdiDesignArea*>(f.designer->mainWindow().designArea());
        QVERIFY(area);
        QWidget* viewer = area->windowFrame(kCodeViewerWindowNumber);
        QVERIFY(viewer && viewer->isVisible());
        QWidget* window = area->windowFrame(f.model().currentWindowNumber);
        QVERIFY(window);
        const QRect inside = area->mdiArea()->viewport()->rect();
        QVERIFY2(!viewer->geometry().intersects(window->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(viewer->x()).arg(viewer->y()).arg(viewer->width()).arg(viewer->height())));
        QVERIFY2(inside.contains(viewer->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(viewer->x()).arg(viewer->y()).arg(viewer->width()).arg(viewer->height()).arg(inside.width()).arg(inside.height())));
        QVERIFY(viewer->width() > 300);
        QVERIFY(viewer->height() >= inside.height() / 2);
        QVERIFY(f.readsBackAsItself());
    }

    // A place the settings remember is the user's, and stays.
    void aRememberedCodeViewerPlaceStays() {
        test::DesignerSession s;
        Settings settings = defaultSettings(1280, 1024);
        settings.useMDI = 1;
        settings.mainWindow = {0, 0, 1100, 900};
        settings.editorWindow = {30, 260, 350, 300};
        QVERIFY(saveSettings(s.folder(), settings, makeKindEntries(), {}));
        QVERIFY(s.start());
        QWidget* viewer = s.designer->mainWindow().designArea()->windowFrame(kCodeViewerWindowNumber);
        QVERIFY(viewer);
        QCOMPARE(viewer->geometry(), QRect(30, 260, 350, 300));
        QVERIFY(s.invariantHolds());
    }
};

QTEST_MAIN(MdiWindowsTest)
#include "mdi_windows_test.moc"
