// In the multiple-document layout every design window is shown at start,
// most of them wholly under others: their dear previews wait unbuilt until
// the window comes into sight, and are built before it is painted.
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "core/design/project.h"
#include "core/toolkit.h"
#include "gui/design/deferred_preview.h"
#include "gui/shell/designer.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"

using namespace fw;
using namespace fw::gui;

namespace {

// It returns nothing because QVERIFY leaves a function with a bare return.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Three windows at one place, each wholly over the one made before it.
std::string stackedWindows() {
    // The project is built in memory with a silent listener and handed over as the bytes of a
    // file, so the designer later opens it as it would a saved one.
    QtToolkit toolkit;
    SilentListener silent;
    Project p(toolkit, silent);
    p.newFromBuiltInTemplate(false, false);
    // One gadget of each kind goes on every window. The test later expects four of the five to
    // have deferred previews.
    const GadgetKind kinds[] = {GadgetKind::ListIcon, GadgetKind::Tree, GadgetKind::Date, GadgetKind::Editor,
                                GadgetKind::Button};
    for (int window = 0; window < 3; ++window) {
        // The template already brings the first window, so only two are added.
        if (window > 0) p.addWindow("Window " + std::to_string(window), 400, 300, 0xCC0000);
        // The newest window is the current one at this point, so all three get the same rectangle
        // and each hides the one before.
        p.setWindowGeometry(p.model().currentWindowNumber, 200, 100, 400, 300);
        // The gadgets stand 75 apart and are 70 wide: x runs from 10 to 310, and the last ends at
        // 380, inside the window's 400.
        for (int i = 0; i < 5; ++i)
            p.drawObject({.kind = kinds[i], .x = int16_t(10 + i * 75), .y = 10, .width = 70, .height = 60});
    }
    return p.fileBytes();
}

// Reads the designer's project into a second, separate one and writes it out again. Equal bytes
// show that the file is still whole after previews were built or windows raised.
void checkFileReadsBackAsItself(Designer& d) {
    const std::string bytes = d.project().fileBytes();
    QtToolkit toolkit;
    SilentListener silent;
    Project again(toolkit, silent);
    again.openBytes(bytes);
    QCOMPARE(QByteArray::fromStdString(again.fileBytes()), QByteArray::fromStdString(bytes));
}

}  // namespace

// Each test gets a fresh folder and preferences from init and makes its own designer there. The
// helpers go from the model's lines to their preview widgets, so they see what the designer holds
// at that moment.
class MdiPreviewsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<Designer> m_designer;

    // The cast gives null for an object with an ordinary preview, which is then left out.
    std::vector<DeferredPreview*> deferredOn(int32_t window) {
        std::vector<DeferredPreview*> found;
        for (const DesignLine& line : m_designer->project().model().lines)
            if (line.isObject && line.windowNumber == window)
                if (auto* deferred = qobject_cast<DeferredPreview*>(m_designer->previewOf(line)))
                    found.push_back(deferred);
        return found;
    }
    // Also true for a window without deferred previews, as is noneBuilt, so the test counts them
    // once before relying on either.
    bool allBuilt(int32_t window) {
        for (DeferredPreview* p : deferredOn(window))
            if (!p->isBuilt()) return false;
        return true;
    }
    bool noneBuilt(int32_t window) {
        for (DeferredPreview* p : deferredOn(window))
            if (p->isBuilt()) return false;
        return true;
    }

private slots:
    // The fixed size, not maximized, leaves room to drag a child window aside: 1100 pixels against
    // a right edge near 600.
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        writeFile(m_folder->path() + "/Formwright.prefs",
                  "PreferenceVersion = 400\r\n[Global]\r\nUseMDI = 1\r\nWindowMaximized = 0\r\nMainWindowX = 0\r\n"
                  "MainWindowY = 0\r\nMainWindowWidth = 1100\r\nMainWindowHeight = 800\r\n");
    }
    void cleanup() {
        // The designer goes first, while the folder it works in still exists.
        m_designer.reset();
        m_folder.reset();
    }

    void coveredWindowsBuildTheirPreviewsWhenUncovered() {
        const QString file = m_folder->path() + "/stacked.kx";
        writeFile(file, QByteArray::fromStdString(stackedWindows()));
        m_designer = std::make_unique<Designer>(m_folder->path().toStdString() + "/");
        Designer& d = *m_designer;
        QVERIFY(d.start(file.toStdString()));
        auto* area = qobject_cast<MdiDesignArea*>(d.mainWindow().designArea());
        QVERIFY(area);
        QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow()));
        const DesignModel& model = d.project().model();
        QCOMPARE(int(model.windows.size()), 3);
        std::vector<int32_t> numbers;
        for (const DesignWindow& w : model.windows) numbers.push_back(w.number);
        // The model lists the windows in the order they were made, so the first number belongs to
        // the lowest in the stack.
        const int32_t bottom = numbers[0], under = numbers[1], current = numbers[2];
        // The window read last is the current one, on top and active.
        QCOMPARE(model.currentWindowNumber, current);
        QCOMPARE(area->currentWindowNumber(), current);
        // In stacking order the last entry is the topmost child.
        QCOMPARE(area->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), area->windowFrame(current));
        QCOMPARE(int(deferredOn(bottom).size()), 4);
        QVERIFY(allBuilt(current));
        for (int32_t covered : {bottom, under}) {
            // Qt calls a widget visible even when others cover it wholly, so isVisible alone
            // cannot decide when to build.
            QVERIFY(area->windowFrame(covered)->isVisible());
            QVERIFY2(noneBuilt(covered), "a window wholly under another builds nothing");
        }

        // Dragging the top window away by its title bar uncovers the one
        // under it.
        QWidget* frame = area->windowFrame(current);
        // The middle of the title bar, clear of the buttons at its ends.
        const QPoint grip(frame->width() / 2, frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame) / 2);
        QTest::mouseMove(frame, grip);  // the frame learns what the pointer is over
        QTest::mousePress(frame, Qt::LeftButton, {}, grip);
        for (const QPoint step : {QPoint(40, 0), QPoint(250, 0)}) {
            // QTest's moves carry no buttons; a drag's do.
            const QPoint at = grip + step;
            // The global point is taken from where the frame lies at that moment, so the second
            // step starts from the place the first one left it.
            QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(frame, &move);
        }
        QTest::mouseRelease(frame, Qt::LeftButton, {}, grip + QPoint(250, 0));
        // The previews come with the events that follow the uncovering, so they are given up to
        // two seconds.
        QVERIFY(QTest::qWaitFor([&] { return allBuilt(under); }, 2000));
        // Being built is not enough: the content must also be shown in place of the waiting
        // preview.
        for (DeferredPreview* p : deferredOn(under)) QVERIFY(p->content()->isVisible());
        QVERIFY2(noneBuilt(bottom), "still wholly under the other window");
        checkFileReadsBackAsItself(d);

        // Raising the bottom window builds it at once.
        area->showWindow(bottom);
        // No waiting here: the previews must be ready when showWindow returns.
        QVERIFY(allBuilt(bottom));
        checkFileReadsBackAsItself(d);
    }
};

QTEST_MAIN(MdiPreviewsTest)
#include "mdi_previews_test.moc"
