// Under a dark desktop theme the field the design windows stand on takes
// the theme's dark shade in both layouts (the MDI area's background follows
// the palette of its own); under a light one it keeps its grey. The
// canvases keep the project's colours.
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QtTest>

#include "gui/shell/designer.h"
#include "gui/workbench/design_area.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/panel_design_area.h"
#include "support/designer_fixture.h"

using namespace fw;
using namespace fw::gui;

class DarkThemeTest : public QObject {
    Q_OBJECT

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
        if (dark) {
            QPalette night = QApplication::palette();
            night.setColor(QPalette::Window, QColor(32, 32, 36));
            night.setColor(QPalette::WindowText, QColor(230, 230, 230));
            night.setColor(QPalette::Button, QColor(48, 48, 52));
            night.setColor(QPalette::Dark, QColor(20, 20, 22));
            QApplication::setPalette(night);
        }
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
    }
};

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
