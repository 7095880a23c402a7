// The main window's furniture under real mouse events: where everything
// goes, how the toolbox flows, the two grips and their limits, both layouts
// of the design area with two windows, activation, and the grid.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "core/files/language_text.h"
#include "core/files/settings.h"
#include "gui/workbench/gadget_toolbox.h"
#include "gui/workbench/grip.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/panel_design_area.h"

using namespace fw::gui;

// Builds a real MainWindow in each test, drives it with synthetic mouse events or its own methods,
// and compares the resulting geometry, signals and pixels with exact numbers. Each test gets a
// fresh window from makeWindow, so only the setup passed in and the steps of that test decide the
// outcome. Grip tests go through dragGrip and then read the toolbox through toolboxPositions,
// while the grid test reads grabbed pictures through pixelAt. Tests of the design area run once
// per layout, with DesignLayout as a data column, which is what this declaration allows.
Q_DECLARE_METATYPE(fw::gui::DesignLayout)

namespace {

// Gives the toolbox buttons' top left corners in list order, so index i is the i-th button of the
// flow. A widget that is not where its record says turns into (-1, -1), which no expected position
// equals, so the caller's comparison fails.
std::vector<QPoint> toolboxPositions(MainWindow& window) {
    std::vector<QPoint> positions;
    for (const ToolButton& b : window.toolButtons().buttons())
        if (b.group == kToolboxGroup) {
            positions.push_back(b.rect.topLeft());
            if (b.widget->pos() != b.rect.topLeft()) positions.back() = QPoint(-1, -1);  // widget lags behind
        }
    return positions;
}

// Drags a grip by `travel` pixels with the left button, in two moves. The
// grip has the mouse while the button is down, and it follows the mouse: each
// point is given where the grip is at that moment.
void dragGrip(Grip* grip, int travel) {
    // One pixel in from the left edge, because the grips are only 4 or 5 pixels wide, and halfway
    // down.
    const QPoint start(1, grip->height() / 2);
    // The path is fixed in global coordinates, since a local point would shift along with the
    // grip. mapFromGlobal is called again for each event for the same reason.
    const QPoint from = grip->mapToGlobal(start);
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    QTest::mouseMove(grip, grip->mapFromGlobal(from + QPoint(travel / 2, 0)));
    QTest::mouseMove(grip, grip->mapFromGlobal(from + QPoint(travel, 0)));
    // Released at the same global point as the last move, so the release adds no travel of its
    // own.
    QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(from + QPoint(travel, 0)));
}

// A pixel of a grabbed picture by its position in widget coordinates.
QRgb pixelAt(const QImage& picture, int x, int y) {
    // A grab holds device pixels. At a ratio of 2, the widget point (30, 70) is read at (60, 140).
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixel(qRound(x * ratio), qRound(y * ratio));
}

}  // namespace

// Each private slot is run as a test of its own, and a slot whose name ends in _data fills the
// rows for the slot of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // English texts for the windows made here; the literal tooltips compared below are English.
    fw::LanguageText m_texts = fw::LanguageText::english();

    // Returns null when the window does not get exposed in time, because QVERIFY cannot leave a
    // function that returns a value; callers therefore verify the pointer first. The size of 1000
    // by 700 lies above the enforced minimum, so it is taken as given.
    std::unique_ptr<MainWindow> makeWindow(MainWindowSetup setup = {}) {
        auto window = std::make_unique<MainWindow>(setup, m_texts);
        window->resize(1000, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
        return window;
    }

private slots:
    void titleSizeAndToolbar() {
        auto window = makeWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Korvex Formwright"));
        QCOMPARE(window->minimumSize(), QSize(528, 475));
        QVERIFY(!window->windowIcon().isNull());
        // Below the minimum in both directions, so Qt raises it to 528 by 475. The same request
        // succeeds once the minimum is no longer enforced.
        window->resize(300, 200);
        QCOMPARE(window->size(), QSize(528, 475));
        window->setMinimumSizeEnforced(false);
        window->resize(300, 200);
        QCOMPARE(window->size(), QSize(300, 200));

        // Pairs of id and x. Neighbours are 23 pixels apart, a 22 pixel button and one of space,
        // and a new group adds 5 more: 51 to 79 is 28, 107 to 130 is 23.
        const std::vector<std::pair<int, int>> expected{{170, 5},   {171, 28},  {172, 51},  {176, 79},  {173, 107},
                                                        {174, 130}, {175, 153}, {177, 181}, {109, 209}, {66, 232}};
        std::vector<std::pair<int, int>> toolbar;
        for (const ToolButton& b : window->toolButtons().buttons()) {
            if (b.group != kToolbarGroup) continue;
            toolbar.emplace_back(b.id, b.rect.x());
            QCOMPARE(b.rect.y(), 5);
            QCOMPARE(b.rect.size(), QSize(22, 22));
            // In the toolbar, 109 alone is not momentary.
            QCOMPARE(b.momentary, b.id != 109);
        }
        // Compared as a whole, so order, ids and places must all agree, and a missing or
        // additional button fails too.
        QVERIFY(toolbar == expected);
        // A tab character separates the tooltip's words from the shortcut.
        QCOMPARE(window->toolButtons().find(176)->tooltip, QStringLiteral("Delete\tDel"));
        QCOMPARE(window->toolButtons().find(177)->tooltip, QStringLiteral("Run"));
        // The toolbox comes first in the list, in its own order.
        QCOMPARE(window->toolButtons().buttons().size(), std::size_t(40));
        QCOMPARE(window->toolButtons().buttons()[24].id, 94);  // Splitter closes row 5
        QCOMPARE(window->toolButtons().buttons()[29].id, 104);
        QCOMPARE(window->toolButtons().buttons()[24].tooltip, QStringLiteral("SplitterGadget"));
    }

    // The buttons step by 35 across and 25 down from (5, 45), and one fits while its x is at most
    // the width less 37. The frame height equals the y a 31st button would get: with four a row,
    // 45 + 7 * 25 = 220; with five, 45 + 6 * 25 = 195.
    void toolboxFlows_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("firstRowX");
        QTest::addColumn<int>("frameHeight");
        // 150: the fifth x, 145, passes 150 - 37 = 113; seven rows of four and two left over.
        QTest::newRow("width-150") << 150 << QList<int>{5, 40, 75, 110} << 220;
        // 185: six full rows of five; the last completes its row, so the frame ends where a seventh would start.
        QTest::newRow("width-185") << 185 << QList<int>{5, 40, 75, 110, 145} << 195;
    }
    void toolboxFlows() {
        QFETCH(int, width);
        QFETCH(QList<int>, firstRowX);
        QFETCH(int, frameHeight);
        MainWindowSetup setup;
        setup.toolboxWidth = width;
        auto window = makeWindow(setup);
        QVERIFY(window);
        const std::vector<QPoint> positions = toolboxPositions(*window);
        QCOMPARE(positions.size(), std::size_t(30));
        // The length of the expected first row also gives the wrap: i % perRow is the column and i
        // / perRow the row.
        const int perRow = int(firstRowX.size());
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(positions[std::size_t(i)].x(), firstRowX[i % perRow]);
            QCOMPARE(positions[std::size_t(i)].y(), 45 + (i / perRow) * 25);
        }
        QCOMPARE(window->toolboxFrameRect(), QRect(0, 30, width, frameHeight));
        // The properties panel starts under the frame; the grip is centred on it.
        QCOMPARE(window->propertiesPanelHost()->geometry().top(), frameHeight + 35);
        // 47 pixels high, so 23 above the middle centres it. For a height of 195 the top is 30 +
        // 97 - 23 = 104.
        QCOMPARE(window->toolboxGrip()->geometry(), QRect(width + 1, 30 + frameHeight / 2 - 23, 5, 47));
    }

    void furnitureFollowsTheWindowSize() {
        auto window = makeWindow();
        QVERIFY(window);
        // Attached after the window is shown, so what it records comes from the resize and not
        // from the first layout.
        QSignalSpy placed(window.get(), &MainWindow::propertiesPanelPlaced);
        window->resize(1100, 760);
        QWidget* client = window->furniture();
        // The resize may arrive through the event loop, so the test waits for the width before
        // reading the height that the following rectangles depend on.
        QTRY_COMPARE(client->width(), 1100);
        const int h = client->height();
        // The default column of 185 puts the area's left edge at 190. It starts at 35 and is 55
        // shorter than the client, which leaves 20 pixels below it; the properties panel ends at
        // the same height, as 230 + h - 250 is h - 20.
        QCOMPARE(window->designArea()->geometry(), QRect(190, 35, 1100 - 190 - 3, h - 55));
        QCOMPARE(window->designAreaGrip()->geometry(), QRect(186, 35 + (h - 55) / 2 - 45, 4, 91));
        QCOMPARE(window->propertiesPanelHost()->geometry(), QRect(0, 195 + 35, 185, h - 195 - 55));
        QVERIFY(!placed.isEmpty());
    }

    void designAreaGripKeepsItsLimits() {
        auto window = makeWindow();
        QVERIFY(window);
        QSignalSpy columns(window.get(), &MainWindow::leftColumnResized);
        QSignalSpy toolbox(window.get(), &MainWindow::toolboxResized);
        // Kept from before the drag: the area must give up width on its left side while its right
        // edge stays put.
        const int right = window->designArea()->geometry().right();

        dragGrip(window->designAreaGrip(), 120);
        // 190 + 120 = 310. The column ends 5 pixels before that, at 305, and the grip sits one
        // pixel past the column.
        QCOMPARE(window->designArea()->x(), 310);
        QCOMPARE(window->designArea()->geometry().right(), right);
        QCOMPARE(window->leftColumnWidth(), 305);
        QCOMPARE(window->propertiesPanelHost()->width(), 305);
        QCOMPARE(window->designAreaGrip()->x(), 306);
        QCOMPARE(columns.last().at(0).toInt(), 305);
        QVERIFY(toolbox.isEmpty());  // the toolbox still fits

        // Far to the left: the area stops at 190 and the toolbox shrinks with the column.
        MainWindowSetup wide;
        wide.leftColumnWidth = 300;
        wide.toolboxWidth = 290;
        window = makeWindow(wide);
        QVERIFY(window);
        // A new spy, because the earlier ones watch the first window, which the assignment above
        // has destroyed.
        QSignalSpy shrunk(window.get(), &MainWindow::toolboxResized);
        dragGrip(window->designAreaGrip(), -500);
        QCOMPARE(window->designArea()->x(), 190);
        QCOMPARE(window->leftColumnWidth(), 185);
        QCOMPARE(window->toolboxWidth(), 185);
        QCOMPARE(shrunk.last().at(0).toInt(), 185);
        QCOMPARE(window->toolboxFrameRect(), QRect(0, 30, 185, 195));
        QCOMPARE(toolboxPositions(*window)[5], QPoint(5, 70));  // five a row again
        QCOMPARE(window->propertiesPanelHost()->y(), 230);

        // Far to the right: the design area keeps a usable width.
        dragGrip(window->designAreaGrip(), 5000);
        // The grip asked for far more travel than the window has, so the width left over is the
        // limit itself.
        QCOMPARE(window->designArea()->width(), kMinimumDesignAreaWidth);
    }

    void toolboxGripKeepsItsLimits() {
        MainWindowSetup setup;
        // A column wider than the default toolbox of 185, so that the toolbox grip has room to
        // move right before it meets the design area.
        setup.leftColumnWidth = 260;
        auto window = makeWindow(setup);
        QVERIFY(window);
        QSignalSpy toolbox(window.get(), &MainWindow::toolboxResized);

        // 225: the sixth x, 180, stays within 225 - 37; six a row.
        dragGrip(window->toolboxGrip(), 40);
        QCOMPARE(window->toolboxWidth(), 225);
        QCOMPARE(toolbox.last().at(0).toInt(), 225);
        QCOMPARE(window->toolboxGrip()->x(), 226);
        QCOMPARE(toolboxPositions(*window)[5], QPoint(180, 45));
        QCOMPARE(toolboxPositions(*window)[6], QPoint(5, 70));

        dragGrip(window->toolboxGrip(), -400);
        // 225 - 400 would be negative, so the lower limit decides the width.
        QCOMPARE(window->toolboxWidth(), 116);  // never 115 or narrower
        QCOMPARE(toolboxPositions(*window)[2], QPoint(75, 45));  // three a row: 110 would pass 79
        QCOMPARE(toolboxPositions(*window)[3], QPoint(5, 70));

        dragGrip(window->toolboxGrip(), 600);
        // Short of the design area: less than its left edge minus 3.
        QCOMPARE(window->toolboxWidth(), window->designArea()->x() - 4);
        // Where the two bands meet, the design area's grip stays reachable.
        Grip* areaGrip = window->designAreaGrip();
        // The toolbox grip now covers x 262 to 266 and the area's grip 261 to 264, so they share
        // columns. childAt tells which widget lies at that point.
        QCOMPARE(window->furniture()->childAt(areaGrip->geometry().center()), areaGrip);
        QCOMPARE(window->propertiesPanelHost()->y(), window->toolboxFrameRect().height() + 35);
    }

    void bothLayoutsMakeCanvasesForTwoWindows_data() {
        QTest::addColumn<DesignLayout>("layout");
        QTest::newRow("panel") << DesignLayout::Panel;
        QTest::newRow("mdi") << DesignLayout::Mdi;
    }
    void bothLayoutsMakeCanvasesForTwoWindows() {
        QFETCH(DesignLayout, layout);
        MainWindowSetup setup;
        setup.layout = layout;
        auto window = makeWindow(setup);
        QVERIFY(window);
        DesignArea* area = window->designArea();
        QCOMPARE(area->layout(), layout);
        auto* viewer = new QPlainTextEdit;
        // The position is left unset and only a size is given. The viewer is created without a
        // parent; the checks below find it inside the area.
        area->setCodeViewer(viewer, QRect(fw::kUnsetPosition, fw::kUnsetPosition, 200, 300));
        // The numbers start differently per layout, so a lookup that confused a window's number
        // with its tab index or list place would show up in the MDI run.
        const int first = layout == DesignLayout::Mdi ? 20 : 1;
        Canvas* one = window->createCanvas(first, QStringLiteral("Main & more"), 10, 20, 320, 200);
        Canvas* two = window->createCanvas(first + 1, QStringLiteral("Second"), 40, 30, 250, 150);
        QVERIFY(one && two && one != two);
        QCOMPARE(area->canvas(first), one);
        QCOMPARE(area->canvas(first + 1), two);
        // The outer parentheses are needed: the preprocessor would otherwise split the macro's
        // argument at the comma inside the braces.
        QVERIFY((area->windowNumbers() == std::vector<int>{first, first + 1}));

        area->showWindow(first + 1);
        QCOMPARE(area->currentWindowNumber(), first + 1);
        QTRY_VERIFY(two->isVisible());
        QCOMPARE(two->size(), QSize(250, 150));

        if (layout == DesignLayout::Panel) {
            auto* panel = static_cast<PanelDesignArea*>(area);
            // The Code Viewer holds tab 0, and the two windows follow in the order they were made.
            QCOMPARE(panel->tabs()->count(), 3);
            QCOMPARE(panel->tabs()->tabText(0), QStringLiteral("Code Viewer"));
            QVERIFY(viewer->isVisibleTo(panel->tabs()->widget(0)));
            // A tab's text treats a single ampersand as a shortcut mark, so it is doubled here;
            // the MDI title below keeps the plain form.
            QCOMPARE(panel->tabs()->tabText(1), QStringLiteral("Main && more"));
            QScrollArea* scroller = panel->scroller(first + 1);
            QVERIFY(scroller && scroller->isAncestorOf(two));
            const QWidget* page = panel->windowFrame(first + 1);
            QCOMPARE(scroller->geometry(), QRect(3, 3, page->width() - 6, page->height() - 6));
            // In a raised border at the window's position on the field.
            const QPoint onField = two->mapTo(scroller->widget(), QPoint(0, 0));
            QCOMPARE(onField, QPoint(40 + kCanvasBorder, 30 + kCanvasBorder));
            QCOMPARE(scroller->widget()->palette().color(QPalette::Window), QColor(172, 172, 172));
            QCOMPARE(scroller->verticalScrollBar()->singleStep(), 5);
        } else {
            auto* mdi = static_cast<MdiDesignArea*>(area);
            QCOMPARE(mdi->mdiArea()->subWindowList().size(), 3);
            QCOMPARE(area->windowFrame(kCodeViewerWindowNumber)->findChild<QPlainTextEdit*>(), viewer);
            QCOMPARE(area->windowFrame(first)->windowTitle(), QStringLiteral("Main & more"));
            // The child window's client area is the designed size.
            QCOMPARE(mdi->clientGeometry(first), QRect(10, 20, 320, 200));
            QCOMPARE(one->size(), QSize(320, 200));
            // The rectangle passed in is the client area, not the outer frame, so it reads back
            // unchanged.
            area->setWindowGeometry(first, 50, 60, 300, 180);
            QCOMPARE(mdi->clientGeometry(first), QRect(50, 60, 300, 180));
        }

        // Removing one window takes its canvas out of the lookup and leaves the other window's
        // number as it was.
        QVERIFY(area->removeWindow(first));
        QVERIFY(!area->canvas(first));
        QVERIFY((area->windowNumbers() == std::vector<int>{first + 1}));
    }

    void userActivationReportsTheWindowNumber_data() { bothLayoutsMakeCanvasesForTwoWindows_data(); }
    void userActivationReportsTheWindowNumber() {
        QFETCH(DesignLayout, layout);
        MainWindowSetup setup;
        setup.layout = layout;
        auto window = makeWindow(setup);
        QVERIFY(window);
        DesignArea* area = window->designArea();
        area->setCodeViewer(new QPlainTextEdit, QRect(0, 0, 200, 150));
        Canvas* one = window->createCanvas(1, QStringLiteral("One"), 0, 0, 200, 120);
        Canvas* two = window->createCanvas(2, QStringLiteral("Two"), 220, 140, 200, 120);
        QSignalSpy activated(area, &DesignArea::windowActivated);
        QSignalSpy viewer(area, &DesignArea::codeViewerActivated);
        area->showWindow(1);
        QVERIFY(activated.isEmpty());  // the program's own choice is no news

        if (layout == DesignLayout::Panel) {
            QTabBar* bar = static_cast<PanelDesignArea*>(area)->tabs()->tabBar();
            // Tab 2 belongs to window 2, as tab 0 is the Code Viewer.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
            QCOMPARE(activated.size(), 1);
            QCOMPARE(activated.last().at(0).toInt(), 2);
            QCOMPARE(area->currentWindowNumber(), 2);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
            // The Code Viewer has a signal of its own, and while it is in front the current window
            // number is 0.
            QCOMPARE(viewer.size(), 1);
            QCOMPARE(area->currentWindowNumber(), 0);
        } else {
            QTRY_VERIFY(two->isVisible());
            QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(50, 50));
            // Activation may follow the click through the event loop, so the count is waited for.
            QTRY_COMPARE(activated.size(), 1);
            QCOMPARE(activated.last().at(0).toInt(), 2);
            QCOMPARE(area->currentWindowNumber(), 2);
            QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(50, 50));
            QTRY_COMPARE(activated.size(), 2);
            QCOMPARE(activated.last().at(0).toInt(), 1);

            // Moving a child is reported with its client rectangle; closing minimizes it.
            QSignalSpy moved(area, &DesignArea::windowGeometryChanged);
            QSignalSpy closing(area, &DesignArea::windowCloseRequested);
            area->windowFrame(2)->move(300, 10);
            QCOMPARE(moved.size(), 1);
            // The second argument joins the frame's new position with the client size, so the
            // frame's borders are not part of the reported 200 by 120.
            QCOMPARE(moved.last().at(1).toRect(), QRect(300, 10, 200, 120));
            area->windowFrame(2)->close();
            QCOMPARE(closing.size(), 1);
            QCOMPARE(closing.last().at(0).toInt(), 2);
            // A close request keeps the window and its canvas; only removeWindow takes them away.
            QVERIFY(area->windowFrame(2)->isMinimized());
            QVERIFY(area->canvas(2));
        }
    }

    void theGridPaintsDotsAtItsStep() {
        MainWindowSetup setup;
        setup.grid.step = 10;
        auto window = makeWindow(setup);
        QVERIFY(window);
        Canvas* canvas = window->createCanvas(1, QStringLiteral("Grid"), 0, 0, 120, 90);
        window->designArea()->showWindow(1);
        QTRY_VERIFY(canvas->isVisible());
        const QRgb face = canvas->palette().color(QPalette::Button).rgb();
        const QRgb dot = canvas->palette().color(QPalette::Dark).rgb();
        // The pixel checks depend on this: if the palette gave both roles one colour, they could
        // not tell a dot from the face.
        QVERIFY(face != dot);
        QImage picture = canvas->grab().toImage();
        QCOMPARE(pixelAt(picture, 0, 0), dot);
        // Dots lie where both coordinates are multiples of the step. (30, 70) qualifies at 10,
        // while (31, 70) and (35, 35) do not.
        QCOMPARE(pixelAt(picture, 30, 70), dot);
        QCOMPARE(pixelAt(picture, 31, 70), face);
        QCOMPARE(pixelAt(picture, 35, 35), face);

        QSignalSpy refreshed(window->designArea(), &DesignArea::gridRefreshed);
        window->refreshGrid(true, 15);
        QCOMPARE(refreshed.size(), 1);
        picture = canvas->grab().toImage();
        QCOMPARE(pixelAt(picture, 30, 45), dot);
        // 70 is no multiple of 15, so the dot of the old step must be gone, while (30, 45) has
        // gained one.
        QCOMPARE(pixelAt(picture, 30, 70), face);

        window->refreshGrid(false, 15);
        picture = canvas->grab().toImage();
        QCOMPARE(pixelAt(picture, 30, 45), face);
        QCOMPARE(pixelAt(picture, 0, 0), face);
    }

    void theWindowShowsItsArt() {
        auto window = makeWindow();
        QVERIFY(window);
        window->createCanvas(1, QStringLiteral("Window 1"), 10, 10, 400, 260);
        window->designArea()->showWindow(1);
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        const QImage shot = window->grab().toImage();
        // Setting this variable to a path also saves the picture there; the checks run either way.
        if (const QByteArray path = qgetenv("FW_SCREENSHOT"); !path.isEmpty()) shot.save(QString::fromLocal8Bit(path));
        // Each button's picture is what the window shows at its place.
        for (const ToolButton& b : window->toolButtons().buttons()) {
            const QImage face = b.widget->shownPicture().toImage();
            // Mapped to the window, not to the button's parent, because the shot covers the whole
            // window.
            const QPoint at = b.widget->mapTo(window.get(), QPoint(0, 0));
            for (const QPoint p : {QPoint(3, 3), QPoint(b.rect.width() / 2, b.rect.height() / 2)}) {
                // In device pixels: the same holds on a double-density screen.
                const QPoint inFace = p * face.devicePixelRatio();
                // The button's picture must be opaque here, or the window would show a blend with
                // what lies behind and the next comparison would not hold.
                QCOMPARE(qAlpha(face.pixel(inFace)), 255);
                QCOMPARE(shot.pixel((at + p) * shot.devicePixelRatio()), face.pixel(inFace));
            }
        }
    }
};

// Supplies main with a QApplication and runs the slots. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
