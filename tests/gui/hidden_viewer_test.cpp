// A project of tens of thousands of lines: the Code Viewer, out of sight
// behind the design window's tab, fills its text only when its tab is
// chosen, with the current line selected then; a viewer in sight (a child
// window of the multiple-document area) is filled as the project opens.
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QtTest>

#include <string>

#include "core/codegen/viewer/viewer_content.h"
#include "core/design/project.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"
#include "gui/workbench/code_only_button.h"
#include "gui/workbench/code_viewer.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/panel_design_area.h"
#include "support/designer_session.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;

namespace {

// A window with a button, a gadget placed by an expression (kept as code
// only) and more comment lines than a hidden viewer fills.
std::string manyLines() {
    std::string s = "Procedure Open_Window_0()\r\n"
                    "  If OpenWindow(#Window_0, 5, 5, 600, 400, \"Window 0\", #KX_Window_SystemMenu)\r\n"
                    "    ButtonGadget(#Button_0, 10, 10, 100, 24, \"Save\")\r\n"
                    "    ButtonGadget(#Placed, 10 + margin, 40, 100, 24, \"Placed\")\r\n";
    for (std::size_t i = 0; i < 3 * CodeViewer::kFilledWhileHidden; ++i) s += "    ; note " + std::to_string(i) + "\r\n";
    return s + "  EndIf\r\nEndProcedure\r\n";
}

}  // namespace

class HiddenViewerTest : public QObject {
    Q_OBJECT

private slots:
    void theViewerFillsWhenInSight_data() { test::bothLayouts(); }
    void theViewerFillsWhenInSight() {
        QFETCH(bool, mdi);
        test::DesignerSession s;
        s.writeLayoutSettings(mdi);
        const std::string file = s.file("lines.kx");
        test::writeBytes(file, manyLines());
        QVERIFY(s.start(file));
        Designer& d = *s.designer;
        CodeViewer& viewer = d.codeViewer();
        Project& project = d.project();
        const std::size_t items = viewerItemCount(project.model().lines);
        QVERIFY(items > 3 * CodeViewer::kFilledWhileHidden);

        if (!mdi) {
            QVERIFY(!viewer.isVisible());
            QVERIFY2(viewer.document()->blockCount() == 1 && viewer.itemCount() == 0, "a hidden viewer holds no text");
            // The status bar counts the lines kept as code all the same.
            QCOMPARE(d.codeOnlyButton().lineCount(), 1);
            // Edits meanwhile are shown when the viewer is.
            QVERIFY(project.select(std::next(project.model().lines.begin(), 2)));
            QVERIFY(project.setCaption(project.model().lines.current(), "Save all"));
            QTabBar* tabs = static_cast<PanelDesignArea*>(d.mainWindow().designArea())->tabs()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            QVERIFY(QTest::qWaitFor([&] { return viewer.isVisible(); }));
        }
        QCOMPARE(viewer.itemCount(), items);
        QCOMPARE(std::size_t(viewer.document()->blockCount()), items);
        // Every line as the project holds it, the current one selected.
        std::size_t index = 0;
        for (const DesignLine& line : project.model().lines) {
            if (index == items) break;
            QCOMPARE(viewer.document()->findBlockByNumber(int(index)).text(),
                     toQString(viewerShownText(viewerItemText(line))));
            ++index;
        }
        const std::size_t current = *viewerItemOfCurrentLine(project.model().lines);
        QCOMPARE(viewer.textCursor().selectedText(), viewer.document()->findBlockByNumber(int(current)).text());
        QVERIFY(s.invariantHolds());
    }
};

QTEST_MAIN(HiddenViewerTest)
#include "hidden_viewer_test.moc"
