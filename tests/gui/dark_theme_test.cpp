// Under a dark desktop theme the program's own furniture follows it in both
// layouts: the field the design windows stand on takes the theme's dark
// shade (the MDI area's background follows the palette of its own), the
// toolbar's and toolbox's button faces and the Objects viewer's pictures are
// drawn in the palette's colours. Under a light one all of them stay as
// drawn. The canvases with their previews and the Code Viewer keep the
// colours of the project and the settings whatever the theme.
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "gui/shell/designer.h"
#include "gui/workbench/code_highlighter.h"
#include "gui/workbench/code_viewer.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/tool_button.h"
#include "gui/workbench/design_area.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/panel_design_area.h"
#include "support/designer_fixture.h"

using namespace fw;
using namespace fw::gui;

namespace {

// The lightness of a face above its symbol (just inside the border at the
// top), the mean and the largest lightness of a picture's opaque pixels.
struct Shade {
    int face = 0;
    int mean = 0;
    int lightest = 0;
};

Shade shadeOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0, count = 0;
    Shade shade;
    // The median of the ring two pixels inside the edge: symbols reach it
    // at a few places at most.
    const int inset = 2 * int(picture.devicePixelRatio());
    std::vector<int> ring;
    for (int x = inset; x < image.width() - inset; ++x)
        for (int y : {inset, image.height() - 1 - inset}) ring.push_back(image.pixelColor(x, y).lightness());
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x : {inset, image.width() - 1 - inset}) ring.push_back(image.pixelColor(x, y).lightness());
    std::nth_element(ring.begin(), ring.begin() + long(ring.size() / 2), ring.end());
    shade.face = ring.empty() ? 0 : ring[ring.size() / 2];
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128) continue;
            sum += c.lightness();
            ++count;
            shade.lightest = std::max(shade.lightest, c.lightness());
        }
    shade.mean = count ? int(sum / count) : 0;
    return shade;
}

// One of the button's faces as drawn (pressed when its tool is armed).
bool isDrawnFace(const ToolButton& b, const QPixmap& face) {
    return face.cacheKey() == b.pictures.normal.cacheKey() || face.cacheKey() == b.pictures.hover.cacheKey() ||
           face.cacheKey() == b.pictures.pressed.cacheKey();
}

}  // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

    static QPalette darkPalette() {
        QPalette night = QApplication::palette();
        night.setColor(QPalette::Window, QColor(32, 32, 36));
        night.setColor(QPalette::WindowText, QColor(230, 230, 230));
        night.setColor(QPalette::Button, QColor(48, 48, 52));
        night.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        night.setColor(QPalette::Base, QColor(24, 24, 26));
        night.setColor(QPalette::Text, QColor(230, 230, 230));
        night.setColor(QPalette::Dark, QColor(20, 20, 22));
        return night;
    }

private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void theFieldFollowsTheTheme_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<bool>("dark");
        QTest::newRow("panel-light") << false << false;
        QTest::newRow("panel-dark") << false << true;
        QTest::newRow("mdi-light") << true << false;
        QTest::newRow("mdi-dark") << true << true;
    }
    void theFieldFollowsTheTheme() {
        QFETCH(bool, mdi);
        QFETCH(bool, dark);
        if (dark) QApplication::setPalette(darkPalette());
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        QWidget* area = f.designer->mainWindow().designArea();
        QVERIFY(QTest::qWaitForWindowExposed(&f.designer->mainWindow()));
        // A point of the field clear of the design window, the Code Viewer
        // and the scroll bars.
        const QImage shot = area->grab().toImage();
        const QColor field = shot.pixelColor(12, shot.height() - 40);
        if (dark) {
            QVERIFY2(field.lightness() < 64, qPrintable(field.name()));
        } else if (!mdi) {
            QCOMPARE(field.rgb(), kFieldColour);
        } else {
            QVERIFY2(field.lightness() > 96, qPrintable(field.name()));
        }

        // Button faces: pale with dark strokes as drawn, or dark with light
        // strokes in a dark palette; each of them still readable.
        const std::vector<ToolButton>& buttons = f.designer->mainWindow().toolButtons().buttons();
        QVERIFY(buttons.size() > 30);
        for (const ToolButton& b : buttons) {
            QVERIFY(b.widget);
            const QPixmap& face = b.widget->shownPicture();
            if (!dark) {
                QVERIFY(isDrawnFace(b, face));
                continue;
            }
            const Shade shade = shadeOf(face.toImage());
            QVERIFY2(shade.face < 100 && shade.lightest > shade.face + 80,
                     qPrintable(QStringLiteral("button %1: face %2, lightest %3")
                                    .arg(b.id).arg(shade.face).arg(shade.lightest)));
        }
        // The Objects viewer's picture of the window.
        QTreeWidget* tree = f.designer->objectsViewer().tree();
        QVERIFY(tree->topLevelItemCount() > 0);
        const Shade icon = shadeOf(tree->topLevelItem(0)->icon(0).pixmap(tree->iconSize()).toImage());
        QVERIFY2(dark ? icon.mean < 100 : icon.mean > 160, qPrintable(QString::number(icon.mean)));

        // What the project and the settings colour keeps its colours.
        Canvas* canvas = f.designer->mainWindow().designArea()->canvas(f.model().currentWindowNumber);
        QVERIFY(canvas);
        QVERIFY2(canvas->palette().color(QPalette::Button).lightness() > 160,
                 qPrintable(canvas->palette().color(QPalette::Button).name()));
        const ViewerColours& colours = f.designer->state().start.ideColours;
        QCOMPARE(f.designer->codeViewer().palette().color(QPalette::Base), colourOf(colours.backgroundColor));
        QCOMPARE(f.designer->codeViewer().palette().color(QPalette::Text), colourOf(colours.normalTextColor));
    }

    // A theme that turns dark while the program runs redraws the faces; the
    // canvas stays light.
    void aThemeChangedWhileRunningIsFollowed() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        const ToolButton& b = f.designer->mainWindow().toolButtons().buttons().front();
        QVERIFY(isDrawnFace(b, b.widget->shownPicture()));
        QApplication::setPalette(darkPalette());
        // The theme's change reaches the widgets as events.
        QVERIFY(QTest::qWaitFor([&] { return shadeOf(b.widget->shownPicture().toImage()).face < 100; }, 2000));
        // The canvas hears of it too, and stays light.
        Canvas* canvas = f.designer->mainWindow().designArea()->canvas(f.model().currentWindowNumber);
        QVERIFY(QTest::qWaitFor([&] { return isDarkPalette(f.designer->mainWindow().palette()); }, 2000));
        QVERIFY2(QTest::qWaitFor([&] { return canvas->palette().color(QPalette::Button).lightness() > 160; }, 2000),
                 qPrintable(canvas->palette().color(QPalette::Button).name()));
        QVERIFY(f.readsBackAsItself());
    }
};

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
