// Showing a design window, in both layouts, through real clicks on the tab
// or the child window's title bar: the canvas comes back in one piece. Qt's
// repaint manager is not asked to repaint each preview on its own (each
// such request walks every sibling above it, so many of them cost the
// square of the previews), and what the window then shows is exactly what
// its previews paint.
#include <QLoggingCategory>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <atomic>

#include "core/design/project.h"
#include "core/files/settings.h"
#include "gui/design/deferred_preview.h"
#include "gui/shell/designer.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/panel_design_area.h"
#include "support/designer_fixture.h"
#include "support/designer_session.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;

namespace {

// The widgets the repaint manager repainted one by one, each named in its
// own log line of a paint ("... and dirty widgets QList(QPushButton(0x...),
// ...)"), counted while counting is on.
std::atomic<int> widgetsMarked{0};
std::atomic<bool> counting{false};
QtMessageHandler previousHandler = nullptr;

void countMarks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "qt.widgets.painting") == 0) {
        const qsizetype list = message.indexOf(QLatin1String("dirty widgets"));
        if (counting && message.startsWith(QLatin1String("Painting")) && list >= 0)
            widgetsMarked += int(message.mid(list).count(QLatin1String("(0x")));
        return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

// 200 buttons over a window far larger than the area shows: most of them
// lie out of sight, as in any big design.
constexpr int kRows = 8, kColumns = 25;
constexpr int kWindowSide = 3000;

struct ShownWindow {
    test::DesignerFixture f;
    Canvas* canvas = nullptr;
    int number = 0;

    // A window of many buttons and one of each kind whose preview paints a
    // background of its own or is built only when first shown.
    bool open(bool mdi) {
        if (!f.start(mdi)) return false;
        number = f.model().currentWindowNumber;
        if (!f.project().setWindowGeometry(number, 0, 0, kWindowSide, kWindowSide)) return false;
        auto draw = [&](GadgetKind kind, int x, int y, int w, int h) {
            DrawnObject drawn;
            drawn.kind = kind;
            drawn.x = int16_t(x), drawn.y = int16_t(y), drawn.width = int16_t(w), drawn.height = int16_t(h);
            return f.draw(drawn) != f.model().lines.end();
        };
        for (int i = 0; i < kRows * kColumns; ++i)
            if (!draw(GadgetKind::Button, 5 + (i % kColumns) * 115, 80 + (i / kColumns) * 360, 100, 20)) return false;
        const int y = 5;
        if (!draw(GadgetKind::String, 5, y, 90, 20) || !draw(GadgetKind::ListView, 100, y, 90, 60) ||
            !draw(GadgetKind::Editor, 195, y, 90, 60) || !draw(GadgetKind::Container, 290, y, 90, 60) ||
            !draw(GadgetKind::Panel, 385, y, 110, 60) || !draw(GadgetKind::Date, 5, y + 30, 90, 20))
            return false;
        f.project().deselectAll();
        canvas = f.designer->mainWindow().designArea()->canvas(number);
        return canvas && QTest::qWaitFor([&] { return canvas->isRevealed(); });
    }

    DesignArea& area() { return *f.designer->mainWindow().designArea(); }

    // A click on the Code Viewer's tab or on its window's title bar.
    void clickCodeViewer() {
        if (area().layout() == DesignLayout::Panel) {
            QTabBar* bar = static_cast<PanelDesignArea&>(area()).tabs()->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        } else {
            QWidget* viewer = area().windowFrame(kCodeViewerWindowNumber);
            QTest::mouseClick(viewer, Qt::LeftButton, {}, QPoint(viewer->width() / 2, 8));
        }
    }
    // And on the design window's.
    void clickDesignWindow() {
        if (area().layout() == DesignLayout::Panel) {
            QTabBar* bar = static_cast<PanelDesignArea&>(area()).tabs()->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        } else {
            QTest::mouseClick(area().windowFrame(number), Qt::LeftButton, {}, QPoint(40, 8));
        }
    }
    bool designWindowShown() { return area().currentWindowNumber() == number && canvas->isRevealed(); }

    // The part of the canvas in sight, as the backing store holds it, and as
    // the canvas and its previews paint it afresh.
    std::pair<QImage, QImage> onScreenAndPainted() {
        QWidget* window = canvas->window();
        QRect inSight = canvas->visibleRegion().boundingRect();
        const QPoint at = canvas->mapTo(window, inSight.topLeft());
        const QImage screen = window->screen()
                                  ->grabWindow(window->winId(), at.x(), at.y(), inSight.width(), inSight.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage painted = canvas->grab(inSight).toImage().convertToFormat(QImage::Format_RGB32);
        return {screen, painted};
    }
};

// How many colours a picture holds, up to a few.
int shadesIn(const QImage& picture) {
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height() && seen.size() < 8; y += 3)
        for (int x = 0; x < picture.width() && seen.size() < 8; x += 3) seen.insert(picture.pixel(x, y));
    return int(seen.size());
}

}  // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        previousHandler = qInstallMessageHandler(countMarks);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.widgets.painting.info=true"));
    }
    void cleanupTestCase() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previousHandler);
    }

    void showingTheWindowAgain_data() { test::bothLayouts(); }
    void showingTheWindowAgain() {
        QFETCH(bool, mdi);
        ShownWindow w;
        QVERIFY(w.open(mdi));
        const std::string before = w.f.project().fileBytes();

        w.clickCodeViewer();
        QVERIFY(QTest::qWaitFor([&] { return w.area().currentWindowNumber() == 0; }));
        QCoreApplication::processEvents();
        widgetsMarked = 0;
        counting = true;
        w.clickDesignWindow();
        QVERIFY(QTest::qWaitFor([&] { return w.designWindowShown(); }));
        QCoreApplication::processEvents();
        counting = false;
        // A few widgets of the furniture, never one per preview.
        QVERIFY2(widgetsMarked < kRows * kColumns / 4,
                 qPrintable(QStringLiteral("%1 widgets repainted one by one").arg(int(widgetsMarked))));

        const auto [screen, painted] = w.onScreenAndPainted();
        QVERIFY(!screen.isNull() && !painted.isNull());
        QCOMPARE(screen.size(), painted.size());
        QVERIFY2(shadesIn(painted) > 3, "the previews paint next to nothing");
        QVERIFY2(screen == painted, "the window shows something else than its previews paint");
        // Scrolled a page down in the panel layout, the previews that were out
        // of sight, never painted on their own, show as they paint.
        if (!mdi) {
            QScrollBar* bar = static_cast<PanelDesignArea&>(w.area()).scroller(w.number)->verticalScrollBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
            QVERIFY(QTest::qWaitFor([&] { return bar->value() > 0; }));
            QCoreApplication::processEvents();
            const auto [scrolled, paintedThere] = w.onScreenAndPainted();
            QVERIFY2(shadesIn(paintedThere) > 3, "the previews paint next to nothing");
            QVERIFY2(scrolled == paintedThere, "scrolled, the window shows something else than its previews paint");
        }
        // Showing changes nothing the file holds.
        QCOMPARE(w.f.project().fileBytes(), before);
        QVERIFY(w.f.readsBackAsItself());
    }

    // A preview changed while its window is out of sight shows its change
    // when the window comes back.
    void anEditWhileHiddenShowsWhenShown_data() { showingTheWindowAgain_data(); }
    void anEditWhileHiddenShowsWhenShown() {
        QFETCH(bool, mdi);
        ShownWindow w;
        QVERIFY(w.open(mdi));
        w.clickCodeViewer();
        QVERIFY(QTest::qWaitFor([&] { return w.area().currentWindowNumber() == 0; }));
        // Undo takes the last drawn object away while the Code Viewer is in front.
        QVERIFY(w.f.project().undo());
        QVERIFY(w.f.readsBackAsItself());
        w.clickDesignWindow();
        QVERIFY(QTest::qWaitFor([&] { return w.designWindowShown(); }));
        QCoreApplication::processEvents();
        const auto [screen, painted] = w.onScreenAndPainted();
        QVERIFY2(screen == painted, "the window shows something else than its previews paint");
    }

    // In the multiple-document layout, a window wholly under another builds
    // its dear previews when it is uncovered: all of them are painted with
    // the window, none on its own.
    void uncoveringAWindowPaintsItsNewPreviewsInOnePiece() {
        QTemporaryDir folder;
        Settings settings;
        settings.useMDI = 1;
        settings.mainWindow = {0, 0, 1100, 900};
        settings.editorWindow = {720, 440, 300, 200};  // clear of the design windows
        QVERIFY(saveSettings(folder.path().toStdString(), settings, Catalog::builtIn().entries, LiveWindows{}));
        {
            QtToolkit toolkit;
            SilentListener silent;
            Project p(toolkit, silent);
            p.newFromBuiltInTemplate(false, false);
            // Window 0 holds the fields; window 1 lies wholly over it.
            p.setWindowGeometry(p.model().currentWindowNumber, 100, 60, 600, 360);
            for (int i = 0; i < kRows * kColumns / 2; ++i)
                QVERIFY(p.drawObject({.kind = GadgetKind::String, .x = int16_t(5 + (i % 12) * 48),
                                      .y = int16_t(5 + (i / 12) * 34), .width = 44, .height = 20}));
            p.addWindow("Window 1", 600, 360, 0xCC0000);
            p.setWindowGeometry(p.model().currentWindowNumber, 100, 60, 600, 360);
            test::writeBytes(folder.filePath(QStringLiteral("stacked.kx")).toStdString(), p.fileBytes());
        }
        Designer d(folder.path().toStdString());
        QVERIFY(d.start(folder.filePath(QStringLiteral("stacked.kx")).toStdString()));
        QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow()));
        auto* area = qobject_cast<MdiDesignArea*>(d.mainWindow().designArea());
        QVERIFY(area);
        const int32_t under = d.project().model().windows.front().number;
        const int32_t top = d.project().model().windows.back().number;
        Canvas* canvas = area->canvas(under);
        auto unbuilt = [&] {
            int n = 0;
            for (DeferredPreview* p : canvas->findChildren<DeferredPreview*>()) n += !p->isBuilt();
            return n;
        };
        QVERIFY(QTest::qWaitFor([&] { return canvas->isRevealed(); }));
        QCOMPARE(unbuilt(), kRows * kColumns / 2);

        // The top window dragged away by its title bar.
        QWidget* frame = area->windowFrame(top);
        const QPoint grip(frame->width() / 2, 8);
        QTest::mouseMove(frame, grip);
        widgetsMarked = 0;
        counting = true;
        QTest::mousePress(frame, Qt::LeftButton, {}, grip);
        const QPoint away = grip + QPoint(300, 0);
        QMouseEvent move(QEvent::MouseMove, away, frame->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(frame, &move);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, away);
        QVERIFY(QTest::qWaitFor([&] { return unbuilt() == 0 && canvas->isRevealed(); }));
        QCoreApplication::processEvents();
        counting = false;
        QVERIFY2(widgetsMarked < kRows * kColumns / 8,
                 qPrintable(QStringLiteral("%1 widgets repainted one by one").arg(int(widgetsMarked))));
        // Left of the moved window the fields show as they paint.
        QWidget* window = canvas->window();
        const QRect strip = canvas->visibleRegion().boundingRect() & QRect(0, 0, 250, canvas->height());
        const QPoint at = canvas->mapTo(window, strip.topLeft());
        const QImage screen = window->screen()
                                  ->grabWindow(window->winId(), at.x(), at.y(), strip.width(), strip.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage painted = canvas->grab(strip).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(shadesIn(painted) > 3);
        QVERIFY2(screen == painted, "the uncovered window shows something else than its previews paint");
    }
};

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
