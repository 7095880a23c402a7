// A project of hundreds of design windows opens with the work of each
// window done once: the tab strip measures each tab a few times, not once
// for every tab added after it, and the child windows of the multiple-
// document area do not each become active (which has every other window's
// title worked out again) as the area appears. The style counts what it is
// asked, so a regression fails without a clock. What opens is complete: a
// tab or child window per design window, titled, in file order, the
// current one shown.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <string>

#include "gui/shell/designer.h"
#include "gui/workbench/design_area.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/panel_design_area.h"
#include "support/designer_session.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;

namespace {

constexpr int kWindows = 300;

// Counts the sizes of tabs and the title bar labels of child windows the
// widgets ask for.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_TabBarTab) ++tabSizes;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control == CC_TitleBar && part == SC_TitleBarLabel) ++titleLabels;
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    mutable long tabSizes = 0;
    mutable long titleLabels = 0;
};

// Windows as a program opens them, each with a button; written out, as
// drawing them through the door would keep an undo step for each.
std::string manyWindows() {
    std::string s;
    for (int i = 0; i < kWindows; ++i) {
        const std::string n = std::to_string(i);
        s += "Procedure Open_Window_" + n + "()\r\n  If OpenWindow(#Window_" + n + ", " + std::to_string(10 + i % 50) +
             ", " + std::to_string(10 + i % 40) + ", 300, 200, \"Window " + n +
             "\", #KX_Window_SystemMenu)\r\n    ButtonGadget(#Button_" + n +
             ", 10, 10, 80, 24, \"Button\")\r\n  EndIf\r\nEndProcedure\r\n\r\n";
    }
    return s;
}

}  // namespace

class ManyWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void eachWindowIsMadeOnce_data() { test::bothLayouts(); }
    void eachWindowIsMadeOnce() {
        QFETCH(bool, mdi);
        test::DesignerSession s;
        s.writeLayoutSettings(mdi);
        const std::string file = s.file("windows.kx");
        test::writeBytes(file, manyWindows());
        auto* style = new CountingStyle;
        QApplication::setStyle(style);
        QVERIFY(s.start(file));
        Designer& d = *s.designer;
        const DesignModel& model = d.project().model();
        QCOMPARE(int(model.windows.size()), kWindows);
        DesignArea* area = d.mainWindow().designArea();
        QCOMPARE(area->currentWindowNumber(), model.currentWindowNumber);

        if (!mdi) {
            QTabWidget* tabs = static_cast<PanelDesignArea*>(area)->tabs();
            QCOMPARE(tabs->count(), kWindows + 1);
            int index = 1;
            for (const DesignWindow& w : model.windows) {
                QVERIFY(tabs->tabBar()->isTabVisible(index));
                QCOMPARE(tabs->tabText(index), QString::fromStdString(w.title));
                QCOMPARE(tabs->widget(index), area->windowFrame(w.number));
                ++index;
            }
            QCOMPARE(tabs->currentWidget(), area->windowFrame(model.currentWindowNumber));
            QVERIFY2(style->tabSizes < 20L * kWindows,
                     qPrintable(QStringLiteral("%1 tab sizes for %2 tabs").arg(style->tabSizes).arg(kWindows + 1)));
        } else {
            QMdiArea* mdiArea = static_cast<MdiDesignArea*>(area)->mdiArea();
            const QList<QMdiSubWindow*> stacked = mdiArea->subWindowList(QMdiArea::StackingOrder);
            QCOMPARE(int(stacked.size()), kWindows + 1);
            // In file order, the window read last (the current one) on top.
            auto window = model.windows.begin();
            for (QMdiSubWindow* child : stacked) {
                QVERIFY(!(child->windowFlags() & Qt::WindowStaysOnTopHint));
                if (child == area->windowFrame(kCodeViewerWindowNumber)) continue;
                QCOMPARE(child, area->windowFrame(window->number));
                QCOMPARE(child->windowTitle(), QString::fromStdString(window->title));
                ++window;
            }
            QCOMPARE(stacked.last(), area->windowFrame(model.currentWindowNumber));
            QCOMPARE(mdiArea->activeSubWindow(), stacked.last());
            QVERIFY2(style->titleLabels < 200L * kWindows,
                     qPrintable(QStringLiteral("%1 title labels for %2 windows").arg(style->titleLabels).arg(kWindows + 1)));
        }
        QVERIFY(s.invariantHolds());
    }
};

QTEST_MAIN(ManyWindowsTest)
#include "many_windows_test.moc"
