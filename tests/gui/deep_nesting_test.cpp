// Containers nested thousands deep, as files no designer wrote nest them:
// no widget of the designer lies far below its window, however deep the
// design nests, the previews of deep objects stand where the live chain of
// containers would have put them, those out of sight wait until a change
// brings them into sight, and deleting and undoing take and give back the
// deep ones with the rest. In both layouts.
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <string>

#include "core/design/project.h"
#include "gui/design/design_surface.h"
#include "gui/design/preview_relays.h"
#include "gui/shell/designer.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/design_area.h"
#include "gui/workbench/main_window.h"
#include "support/designer_session.h"

using namespace fw;
using namespace fw::gui;

namespace {

const std::string kWindowStart =
    "Procedure Open_Window_0()\r\n"
    "  If OpenWindow(#Window_0, 5, 5, 600, 420, \"Window 0\", #KX_Window_SystemMenu)\r\n";
const std::string kWindowEnd = "  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n";

std::string containerLine(int number, int x, int y, int width, int height) {
    return "    ContainerGadget(#Container_" + std::to_string(number) + ", " + std::to_string(x) + ", " +
           std::to_string(y) + ", " + std::to_string(width) + ", " + std::to_string(height) + ")\r\n";
}

// `depth` borderless containers, each at (0, 0) of the one around it and of
// its size, the innermost holding a button at (3, 4): all of it in sight.
// `first` is the line of the outermost container.
std::string nestedInSight(int depth, const std::string& first = containerLine(0, 0, 0, 400, 300)) {
    std::string s = first;
    for (int i = 1; i < depth; ++i) s += containerLine(i, 0, 0, 400, 300);
    s += "    ButtonGadget(#Button_0, 3, 4, 60, 20, \"deep\")\r\n";
    for (int i = 0; i < depth; ++i) s += "    CloseGadgetList()\r\n";
    return s;
}

struct Opened {
    test::DesignerSession session;
    Designer* designer = nullptr;
    Canvas* canvas = nullptr;
    DesignSurface* surface = nullptr;

    bool open(bool mdi, const std::string& body) {
        session.writeLayoutSettings(mdi);
        const std::string file = session.file("deep.kx");
        test::writeBytes(file, kWindowStart + body + kWindowEnd);
        if (!session.start(file)) return false;
        designer = session.designer.get();
        canvas = designer->mainWindow().designArea()->canvas(model().currentWindowNumber);
        surface = canvas ? canvas->findChild<DesignSurface*>() : nullptr;
        return surface && QTest::qWaitFor([&] { return canvas->isVisible(); });
    }
    const DesignModel& model() { return designer->project().model(); }
    const DesignLine* named(const std::string& constant) {
        for (const DesignLine& l : model().lines)
            if (l.isObject && l.constant == constant && l.kind != GadgetKind::PanelTab) return &l;
        return nullptr;
    }
    // The preview as made so far: asking the designer would make it.
    QWidget* madePreview(const std::string& constant) {
        const DesignLine* line = named(constant);
        return line ? designer->previews().widget(line->widget) : nullptr;
    }
    QPoint onCanvas(QWidget* widget) { return widget->mapTo(canvas, QPoint(0, 0)); }
};

// Widgets between this one and its window.
int stepsToWindow(const QWidget* widget) {
    int steps = 0;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) ++steps;
    return steps;
}

void layouts() {
    QTest::addColumn<bool>("mdi");
    QTest::newRow("panel") << false;
    QTest::newRow("mdi") << true;
}

}  // namespace

class DeepNestingTest : public QObject {
    Q_OBJECT

private slots:
    void noWidgetLiesFarBelowItsWindow_data() { layouts(); }
    void noWidgetLiesFarBelowItsWindow() {
        QFETCH(bool, mdi);
        Opened o;
        QVERIFY(o.open(mdi, nestedInSight(3000)));
        // Below the canvas: a host at most the limit deep, a relay and its
        // inside, the preview and the few widgets a preview is made of.
        const int bound = stepsToWindow(o.canvas) + PreviewRelays::kMaxHostDepth + 8;
        int deepest = 0;
        for (const QWidget* w : o.designer->mainWindow().findChildren<QWidget*>())
            deepest = std::max(deepest, stepsToWindow(w));
        QVERIFY2(deepest <= bound, qPrintable(QStringLiteral("a widget lies %1 below its window").arg(deepest)));

        // Everything is in sight, so the innermost button was made on
        // opening, where 3,000 containers at (0, 0) put it.
        QWidget* button = o.madePreview("#Button_0");
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QCOMPARE(o.onCanvas(button), QPoint(3, 4));
        QCOMPARE(qobject_cast<QPushButton*>(button)->text(), QStringLiteral("deep"));
        QVERIFY(o.session.invariantHolds());
    }

    // Previews deep inside a container whose client area is out of sight
    // are not made; a change that brings it into sight makes them, at the
    // place the live chain would give them.
    void deepPreviewsWaitUntilInSight_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<QString>("change");
        for (const char* change : {"container-sized", "page-shown"}) {
            QTest::addRow("panel-%s", change) << false << QString::fromLatin1(change);
            QTest::addRow("mdi-%s", change) << true << QString::fromLatin1(change);
        }
    }
    void deepPreviewsWaitUntilInSight() {
        QFETCH(bool, mdi);
        QFETCH(QString, change);
        const bool page = change == QLatin1String("page-shown");
        // A small container on the window with the chain outside its
        // client area; or a panel whose second page, not shown, holds the
        // chain.
        const std::string body =
            page ? "    PanelGadget(#Panel_0, 10, 10, 500, 380)\r\n"
                   "    AddGadgetItem(#Panel_0, -1, \"One\")\r\n"
                   "    AddGadgetItem(#Panel_0, -1, \"Two\")\r\n" +
                       nestedInSight(200) + "    CloseGadgetList()\r\n"
                 : "    ContainerGadget(#Outer, 10, 10, 40, 40)\r\n" +
                       nestedInSight(200, containerLine(0, 60, 0, 400, 300)) + "    CloseGadgetList()\r\n";
        Opened o;
        QVERIFY(o.open(mdi, body));
        QVERIFY(!o.madePreview("#Button_0"));
        QVERIFY(!o.madePreview("#Container_199"));

        QPoint expected;
        if (page) {
            auto* tabs = qobject_cast<QTabWidget*>(o.madePreview("#Panel_0"));
            QVERIFY(tabs);
            const QRect second = tabs->tabBar()->tabRect(1);
            QTest::mouseClick(o.surface, Qt::LeftButton, {}, o.onCanvas(tabs->tabBar()) + second.center());
            QCOMPARE(tabs->currentIndex(), 1);
            expected = o.onCanvas(tabs->widget(1)) + QPoint(3, 4);
        } else {
            // Select the small container by its edge and size it by its
            // corner handle until the chain lies inside it.
            QTest::mouseClick(o.surface, Qt::LeftButton, {}, QPoint(11, 30));
            QVERIFY(o.named("#Outer")->selected);
            const QPoint corner(10 + 40 + 4, 10 + 40 + 4);
            QTest::mousePress(o.surface, Qt::LeftButton, {}, corner);
            QTest::mouseMove(o.surface, QPoint(300, 250));
            QTest::mouseMove(o.surface, QPoint(520, 400));
            QTest::mouseRelease(o.surface, Qt::LeftButton, {}, QPoint(520, 400));
            QVERIFY(o.named("#Outer")->width > 400);
            expected = QPoint(10 + 60 + 3, 10 + 4);
        }
        QVERIFY(QTest::qWaitFor([&] { return o.madePreview("#Button_0") != nullptr; }));
        QWidget* button = o.madePreview("#Button_0");
        QVERIFY(QTest::qWaitFor([&] { return button->isVisible(); }));
        QCOMPARE(o.onCanvas(button), expected);
        QVERIFY(o.session.invariantHolds());
    }

    // Asked for by name, a preview that waits out of sight is made, in its
    // place, though nothing of it shows.
    void aWaitingPreviewIsMadeWhenAskedFor() {
        Opened o;
        QVERIFY(o.open(false, "    ContainerGadget(#Outer, 10, 10, 40, 40)\r\n" +
                                  nestedInSight(200, containerLine(0, 60, 0, 400, 300)) + "    CloseGadgetList()\r\n"));
        QVERIFY(!o.madePreview("#Button_0"));
        QWidget* button = o.designer->previewOf(*o.named("#Button_0"));
        QVERIFY(button);
        QCOMPARE(button, o.madePreview("#Button_0"));
        QCOMPARE(o.onCanvas(button), QPoint(10 + 60 + 3, 10 + 4));
    }

    void deletingAndUndoingTakeTheDeepPreviewsAlong_data() { layouts(); }
    void deletingAndUndoingTakeTheDeepPreviewsAlong() {
        QFETCH(bool, mdi);
        Opened o;
        QVERIFY(o.open(mdi, nestedInSight(400)));
        auto deepButtons = [&] {
            int n = 0;
            for (QPushButton* b : o.canvas->findChildren<QPushButton*>()) n += b->text() == QLatin1String("deep");
            return n;
        };
        QCOMPARE(deepButtons(), 1);
        const qsizetype relays = o.canvas->findChildren<PreviewRelay*>().size();
        QVERIFY(relays > 0);

        Project& project = o.designer->project();
        QVERIFY(project.select(std::find_if(o.model().lines.begin(), o.model().lines.end(), [](const DesignLine& l) {
            return l.constant == "#Container_100";
        })));
        o.designer->state().handlesShown = true;
        QTest::keyClick(o.surface, Qt::Key_Delete);
        QVERIFY(!o.named("#Button_0"));
        QCOMPARE(deepButtons(), 0);
        // The relays inside the deleted container went with it; those left
        // all stand for live hosts.
        const auto left = o.canvas->findChildren<PreviewRelay*>();
        QVERIFY(left.size() < relays);
        for (const PreviewRelay* relay : left) QVERIFY(relay->source());
        QVERIFY(o.session.invariantHolds());

        QTest::keyClick(&o.designer->mainWindow(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(o.named("#Button_0"));
        QVERIFY(QTest::qWaitFor([&] { return deepButtons() == 1; }));
        QCOMPARE(o.onCanvas(o.madePreview("#Button_0")), QPoint(3, 4));
        QVERIFY(o.session.invariantHolds());
    }
};

QTEST_MAIN(DeepNestingTest)
#include "deep_nesting_test.moc"
