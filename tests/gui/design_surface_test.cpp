// The design surface under real mouse and key events, in both layouts of
// the design area: drawing objects (sizes, parents, Splitters, the
// selection tool), pressing, moving and sizing them, the hit rules of the
// kinds, the keyboard's nudges and Delete. After every change the file
// body must read back into the same bytes.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "core/design/project.h"
#include "core/model/kind_table.h"
#include "core/files/settings.h"
#include "gui/design/design_surface.h"
#include "gui/design/surface_commands.h"
#include "gui/shell/designer.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/design_area.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/tool_button.h"

using namespace fw;
using namespace fw::gui;

namespace {

using Line = Project::Line;

// A designer started in a fresh folder whose settings choose the layout
// and the form of new projects.
struct Session {
    // Declared before the designer, so that it is destroyed after it: members go in reverse order,
    // and the folder with the settings outlives the designer that works in it.
    QTemporaryDir dir;
    std::unique_ptr<Designer> designer;
    DesignSurface* surface = nullptr;

    // Each failed step ends in false instead of an assertion, so the caller wraps the call in
    // QVERIFY and the test stops at its own line. Nothing else in the struct may be used before
    // this has returned true: designer and surface are null until then.
    bool start(bool mdi, bool useAny = false) {
        if (!dir.isValid()) return false;
        Settings settings = defaultSettings(1280, 1024);
        settings.useMDI = mdi ? 1 : 0;
        settings.useKXAny = useAny ? 1 : 0;
        settings.mainWindow = {0, 0, 1200, 900};
        settings.windowMaximized = 0;
        // The settings have to be on disk before the designer is built, since it is given nothing
        // but the folder. If writing failed, the choice of layout would never reach it, so the
        // session gives up here.
        if (!saveSettings(dir.path().toStdString(), settings, Catalog::builtIn().entries, {}).written())
            return false;
        designer = std::make_unique<Designer>(dir.path().toStdString());
        if (!designer->start("")) return false;
        if (!QTest::qWaitForWindowExposed(&designer->mainWindow())) return false;
        const int number = project().model().currentWindowNumber;
        Canvas* canvas = designer->mainWindow().designArea()->canvas(number);
        surface = canvas ? canvas->findChild<DesignSurface*>() : nullptr;
        // The null test comes first because the lambda goes through the pointer. The wait is
        // needed as the surface may become visible only after further events are handled, and the
        // mouse events of the tests are sent to it.
        return surface && QTest::qWaitFor([&] { return surface->isVisible(); });
    }
    Project& project() { return designer->project(); }
    const DesignModel& model() { return designer->project().model(); }
    AppState& state() { return designer->state(); }

    // Opens a copy of a fixture file as the project; the surface is then
    // that of its current window.
    bool open(const QString& fixture) {
        // The copy takes the bare file name, so "open_save/tabs-x.kx" lands directly in the
        // session's folder and the fixture itself stays untouched. QFile::copy does not overwrite,
        // so opening the same fixture twice in one session returns false.
        const QString copy = dir.filePath(QFileInfo(fixture).fileName());
        if (!QFile::copy(QStringLiteral(FW_FIXTURES_DIR "/") + fixture, copy)) return false;
        designer->files().openProjectFile(copy.toStdString());
        // The project now has other windows, so the surface found by start() no longer serves. It
        // is looked up again through the number of the window that is current after opening.
        Canvas* canvas = designer->mainWindow().designArea()->canvas(model().currentWindowNumber);
        surface = canvas ? canvas->findChild<DesignSurface*>() : nullptr;
        return surface && QTest::qWaitFor([&] { return surface->isVisible(); });
    }

    // An object made through the door, with nothing selected afterwards.
    Line make(GadgetKind kind, int x, int y, int w, int h, int32_t parent = 0) {
        // Coordinates are those of the window, also for a child: the tests put a button at (170,
        // 40) into a container at (150, 20) and mean that spot on the canvas. They must fit into
        // 16 bits, as the casts would cut off anything larger. No snapping happens here, so a test
        // can place an object off the grid.
        DrawnObject drawn;
        drawn.kind = kind;
        drawn.x = int16_t(x), drawn.y = int16_t(y), drawn.width = int16_t(w), drawn.height = int16_t(h);
        drawn.parent = parent;
        const auto line = project().drawObject(drawn);
        project().deselectAll();
        // When the project refuses the object the result is the list's end, which must be compared
        // before it is dereferenced.
        return line ? *line : model().lines.end();
    }
    // The placed objects of the current window, in list order.
    std::vector<Line> objects() {
        // The tests keep such iterators while they make, move and delete other objects, so they
        // count on a line staying valid until it is itself removed.
        std::vector<Line> out;
        for (auto it = model().lines.begin(); it != model().lines.end(); ++it)
            if (it->isObject && it->windowNumber == model().currentWindowNumber && it->kind != GadgetKind::PanelTab &&
                it->kind != GadgetKind::ListIconColumn)
                out.push_back(it);
        // Pages of a panel and columns of a list are lines of the model too, but they are left out
        // here. A new panel therefore adds one to the size of this list, not two.
        return out;
    }
    // The names come in list order, whatever the order in which the objects were picked, so an
    // expected list has to be written in the order of the lines.
    std::vector<std::string> selectedNames() {
        std::vector<std::string> out;
        for (Line l : objects())
            if (l->selected) out.push_back(l->constant);
        return out;
    }
    // Counts the steps from the start of the list. It serves to compare the places of two lines;
    // the line must belong to the current model, or the count would not end properly.
    std::size_t indexOf(Line line) { return std::size_t(std::distance(model().lines.begin(), line)); }
    // Searches the placed objects of the current window and gives the first match, or the list's
    // end if there is none. A panel's page cannot be found this way, since objects() skips it.
    Line lineNamed(const std::string& name) {
        for (Line l : objects())
            if (l->constant == name) return l;
        return model().lines.end();
    }

    // A press, two moves and the release, as a hand makes them.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        // The first move goes to the middle, so the surface sees the pointer under way before it
        // arrives: from (20, 20) to (120, 44) it passes (70, 32). With equal ends both moves stay
        // on the spot, which makes a click. The modifiers go with the press and the release; the
        // moves carry none.
        QTest::mousePress(surface, Qt::LeftButton, mods, from);
        QTest::mouseMove(surface, (from + to) / 2);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, mods, to);
    }
    void click(QPoint at, Qt::KeyboardModifiers mods = {}) { QTest::mouseClick(surface, Qt::LeftButton, mods, at); }
    // Takes a plain number, so that the kinds of objects, cast to int, and the selection tool can
    // be armed the same way. The tool stays armed after a drawing until another is chosen.
    void arm(int tool) { designer->armTool(tool); }
};

// The model and the text never disagree: the file body reads back into
// the same bytes.
#define CHECK_INVARIANT(session)                                                   \
    do {                                                                           \
        const std::string bytes = (session).project().fileBytes();                 \
        QtToolkit otherToolkit;                                                    \
        SilentListener silent;                                                     \
        Project again(otherToolkit, silent);                                       \
        again.openBytes(bytes);                                                    \
        QCOMPARE(QByteArray::fromStdString(again.fileBytes()), QByteArray::fromStdString(bytes)); \
    } while (0)

// Gathers the four numbers into one value, so that a single comparison covers place and size.
Rect rectOfLine(Line l) { return Rect{l->x, l->y, l->width, l->height}; }

}  // namespace

// Lets a Rect be the type of a test data column and be fetched by QFETCH. The macro has to stand
// at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(fw::Rect)

class DesignSurfaceTest : public QObject {
    Q_OBJECT

    static void layouts() {
        // Shared by the data functions that need no other column. A test using it runs once per
        // row and must fetch "mdi" and pass it to start().
        QTest::addColumn<bool>("mdi");
        QTest::newRow("panel") << false;
        QTest::newRow("mdi") << true;
    }

private slots:
    void drawingAButton_data() {
        QTest::addColumn<bool>("mdi");
        // With useAny the object is named by a variable, "Button_0", otherwise by a constant,
        // "#Button_0". Its declaration takes a different form in each case, and both are looked
        // for below.
        QTest::addColumn<bool>("useAny");
        QTest::newRow("panel-constant") << false << false;
        QTest::newRow("mdi-constant") << true << false;
        QTest::newRow("panel-any") << false << true;
        QTest::newRow("mdi-any") << true << true;
    }
    void drawingAButton() {
        QFETCH(bool, mdi);
        QFETCH(bool, useAny);
        Session s;
        QVERIFY(s.start(mdi, useAny));
        // A new session already has a tool armed. The drag below draws a Button with it, and
        // several other tests rely on this by drawing without calling arm() first.
        QCOMPARE(s.state().armedTool, 74);
        s.drag({20, 20}, {120, 44});
        const std::vector<Line> made = s.objects();
        QCOMPARE(made.size(), std::size_t(1));
        const Line button = made[0];
        QCOMPARE(button->kind, GadgetKind::Button);
        // Snapping is on at the start with a step of 10: the lower end at 44 goes to 40, so the
        // height is 40 - 20 = 20 and not 24.
        QCOMPARE(rectOfLine(button), (Rect{20, 20, 100, 20}));
        QCOMPARE(QByteArray::fromStdString(button->constant), useAny ? QByteArray("Button_0") : QByteArray("#Button_0"));
        // Its line stands in the window's gadget list, before the list's end.
        std::size_t end = 0, declaration = 0;
        // One pass finds both places. Each index starts at 0, and a line that is not found leaves
        // it there, so the comparisons after the loop fail for a missing list end or a missing
        // declaration as well as for a wrong order.
        for (auto it = s.model().lines.begin(); it != s.model().lines.end(); ++it) {
            if (it->kind == GadgetKind::GadgetListEnd) end = s.indexOf(it);
            const bool declares = useAny ? it->text.rfind("Global ", 0) == 0 && it->text.find("Button_0") != std::string::npos
                                         : it->text == "  #Button_0";
            if (declares) declaration = s.indexOf(it);
        }
        QVERIFY(s.indexOf(button) < end);
        QVERIFY(declaration > 0 && declaration < s.indexOf(button));
        QWidget* preview = s.designer->previewOf(*button);
        QVERIFY(preview);
        QCOMPARE(preview->geometry(), QRect(20, 20, 100, 20));
        // The preview of an object that lies directly on the window is a sibling of the surface:
        // both have the canvas as their parent.
        QCOMPARE(preview->parentWidget(), s.surface->parentWidget());
        QVERIFY(s.selectedNames() == std::vector<std::string>{button->constant});
        QCOMPARE(s.surface->handles().size(), std::size_t(8));
        // A handle is a square of 8 pixels that begins 7 pixels left of and above the corner: 20 -
        // 7 = 13. It covers 13 to 20 and so ends on the object's own corner pixel.
        QCOMPARE(s.surface->handles()[0].rect, (Rect{13, 13, 8, 8}));
        QVERIFY(s.state().handlesShown);
        // The outline belongs to the drag and must be gone once the button is released.
        QVERIFY(s.surface->outlines().empty());
        CHECK_INVARIANT(s);
    }

    void smallDragsAndClicksCreateNothing_data() { layouts(); }
    void smallDragsAndClicksCreateNothing() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        // Selected again before each case, so that the empty selection afterwards shows that the
        // failed drawing cleared it.
        const Line kept = s.make(GadgetKind::Button, 200, 100, 80, 20);
        struct Case {
            const char* name;
            bool snap;
            QPoint from, to;
        };
        // A side must be longer than 8 pixels, measured between the pointer's ends before
        // snapping. The last two cases show it: 50 to 56 would snap to 50 to 60, a side of 10, and
        // yet nothing is made. In the others one short side is enough to refuse, however long the
        // other is: 8 by 40, or 100 by 8.
        const Case cases[] = {
            {"click", true, {50, 50}, {50, 50}},
            {"eight-wide", false, {50, 50}, {58, 90}},
            {"eight-high", false, {50, 50}, {150, 58}},
            {"snapped-to-nothing", true, {50, 50}, {54, 90}},
            {"six-high-snapped-up", true, {50, 50}, {150, 56}},
            {"six-wide-snapped-up", true, {50, 50}, {56, 150}},
        };
        for (const Case& c : cases) {
            s.project().select(kept);
            s.state().surface.snap = c.snap;
            // Taken after the object is selected, so that the comparison covers just what the drag
            // does to the file.
            const std::string before = s.project().fileBytes();
            s.drag(c.from, c.to);
            QVERIFY2(s.objects().size() == 1, c.name);
            QVERIFY2(s.selectedNames().empty(), c.name);
            QVERIFY2(s.project().fileBytes() == before, c.name);
        }
        // Nine pixels both ways is enough.
        s.state().surface.snap = false;
        s.drag({50, 50}, {59, 59});
        QCOMPARE(s.objects().size(), std::size_t(2));
        QCOMPARE(rectOfLine(s.objects()[1]), (Rect{50, 50, 9, 9}));
        CHECK_INVARIANT(s);
    }

    void drawingBackwardsGivesTheSameObject_data() { layouts(); }
    void drawingBackwardsGivesTheSameObject() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        s.drag({20, 20}, {120, 44});
        // Drawn from the lower right to the upper left. The smaller coordinates become the corner,
        // and the ends snap as they do forwards: 104 goes to 100, which leaves a height of 100 -
        // 80 = 20.
        s.drag({120, 104}, {20, 80});
        s.state().surface.snap = false;
        s.drag({150, 20}, {252, 44});
        // The same without snapping, where nothing is rounded: 252 - 150 = 102 wide and 104 - 80 =
        // 24 high.
        s.drag({252, 104}, {150, 80});
        const std::vector<Line> made = s.objects();
        QCOMPARE(made.size(), std::size_t(4));
        QCOMPARE(rectOfLine(made[0]), (Rect{20, 20, 100, 20}));
        QCOMPARE(rectOfLine(made[1]), (Rect{20, 80, 100, 20}));
        QCOMPARE(rectOfLine(made[2]), (Rect{150, 20, 102, 24}));
        QCOMPARE(rectOfLine(made[3]), (Rect{150, 80, 102, 24}));
        CHECK_INVARIANT(s);
    }

    void drawingEndsInAContainerOrOnAPage_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<int>("kind");
        QTest::newRow("panel-layout-container") << false << int(GadgetKind::Container);
        QTest::newRow("mdi-container") << true << int(GadgetKind::Container);
        QTest::newRow("panel-layout-panel") << false << int(GadgetKind::Panel);
        QTest::newRow("mdi-panel") << true << int(GadgetKind::Panel);
    }
    void drawingEndsInAContainerOrOnAPage() {
        QFETCH(bool, mdi);
        QFETCH(int, kind);
        Session s;
        QVERIFY(s.start(mdi));
        const Line holder = s.make(GadgetKind(kind), 150, 20, 240, 170);
        QVERIFY(holder != s.model().lines.end());
        // A container is itself the parent of what lies in it. In a panel the parent is the page
        // shown, which is a line of its own: its x holds the page's number, and the page wanted is
        // the one whose number equals the panel's activeTab.
        int32_t expectedParent = holder->containerId;
        if (holder->kind == GadgetKind::Panel)
            for (const DesignLine& l : s.model().lines)
                if (l.kind == GadgetKind::PanelTab && l.parentId == holder->containerId && l.x == holder->activeTab)
                    expectedParent = l.containerId;
        // It starts on the window, left of the holder, and ends inside it.
        s.drag({100, 60}, {250, 100});
        const std::vector<Line> all = s.objects();
        QCOMPARE(all.size(), std::size_t(2));
        const Line child = all[1];
        QCOMPARE(child->parentId, expectedParent);
        // The line keeps the window's coordinates although its parent is the holder. The child
        // starts at 100, left of the holder's edge at 150, and reaches 250, so the part outside is
        // neither cut off nor shifted.
        QCOMPARE(rectOfLine(child), (Rect{100, 60, 150, 40}));
        QWidget* preview = s.designer->previewOf(*child);
        QVERIFY(preview);
        QVERIFY(preview->parentWidget() != s.surface->parentWidget());
        // Asks for an ancestor and not for the direct parent, since the widget that hosts the
        // children may lie some levels inside the holder's preview.
        QVERIFY(s.designer->previewOf(*holder)->isAncestorOf(preview));
        // The target found during the drag stays in the state after the release and names the same
        // parent as the new line.
        QCOMPARE(s.state().dropTarget, expectedParent);
        CHECK_INVARIANT(s);
    }

    void aTabOfThePanelStripShowsItsPage() {
        Session s;
        QVERIFY(s.start(false));
        const Line panel = s.make(GadgetKind::Panel, 20, 20, 300, 170);
        // Add item works on the selection, and make() leaves nothing selected, so the panel has to
        // be picked first. It already has one page, hence the count of two afterwards.
        s.project().select(panel);
        QVERIFY(s.designer->surfaceCommands().addItem());
        auto* tabs = qobject_cast<QTabWidget*>(s.designer->previewOf(*panel));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        s.project().deselectAll();
        // Click the first tab, then the second.
        const QRect first = tabs->tabBar()->tabRect(0).translated(tabs->tabBar()->mapTo(tabs, QPoint(0, 0)));
        // tabRect() is in the coordinates of the tab bar. mapTo() shifts it into those of the
        // panel's preview, and the (20, 20) added at the click is the panel's own place on the
        // canvas, which is what the surface expects.
        const QRect second = tabs->tabBar()->tabRect(1).translated(tabs->tabBar()->mapTo(tabs, QPoint(0, 0)));
        s.click(first.center() + QPoint(20, 20));
        // The model counts pages from 1, QTabWidget from 0: after the click on the second tab
        // activeTab is 2 while currentIndex() is 1.
        QCOMPARE(panel->activeTab, 1);
        s.click(second.center() + QPoint(20, 20));
        QCOMPARE(panel->activeTab, 2);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(s.selectedNames() == std::vector<std::string>{panel->constant});
        // A drawing on the page now goes onto the second page.
        s.drag({60, 100}, {160, 124});
        // Stays 0, the number of the window itself, if no second page is found. The comparison
        // then fails, unless the drawing went onto the window too.
        int32_t secondTab = 0;
        for (const DesignLine& l : s.model().lines)
            if (l.kind == GadgetKind::PanelTab && l.parentId == panel->containerId && l.x == 2) secondTab = l.containerId;
        QCOMPARE(s.objects().back()->parentId, secondTab);
        CHECK_INVARIANT(s);
    }

    // A program's tab calls pass 0-based positions or -1: the page shown
    // first is the first tab's, and a click there takes the gadget seen on
    // it, not the one at the same spot on the hidden page behind.
    void aClickOnThePageShownTakesItsGadget_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<QString>("fixture");
        for (const bool mdi : {false, true})
            for (const char* positions : {"at-zero-based-positions", "appended-at-minus-one"})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(mdi ? "mdi" : "panel", positions)))
                    << mdi << QStringLiteral("open_save/tabs-%1.kx").arg(QLatin1String(positions));
    }
    void aClickOnThePageShownTakesItsGadget() {
        QFETCH(bool, mdi);
        QFETCH(QString, fixture);
        Session s;
        QVERIFY(s.start(mdi));
        QVERIFY(s.open(fixture));
        const Line first = s.lineNamed("#First");
        const Line second = s.lineNamed("#Second");
        QVERIFY(first != s.model().lines.end() && second != s.model().lines.end());
        // Both gadgets cover the same spot, so the place of the click cannot tell them apart; the
        // page shown has to decide.
        QCOMPARE(rectOfLine(first), rectOfLine(second));
        QVERIFY(s.designer->previewOf(*first)->isVisible());
        QVERIFY(!s.designer->previewOf(*second)->isVisible());

        s.click({first->x + first->width / 2, first->y + first->height / 2});
        QVERIFY(s.selectedNames() == std::vector<std::string>{"#First"});
        // Keys of a real keyboard go to the widget with the focus, so a click must leave it on the
        // surface for the nudge to arrive there.
        QVERIFY(s.surface->hasFocus());
        // Both rectangles are equal at this point, so this one value serves twice: the first
        // gadget must end 10 pixels to its right, the second exactly on it. With snapping off the
        // step is still 10.
        const Rect before = rectOfLine(second);
        s.state().surface.snap = false;
        QTest::keyClick(s.surface, Qt::Key_Right);
        QCOMPARE(first->x, before.x + 10);
        QCOMPARE(rectOfLine(second), before);
        CHECK_INVARIANT(s);
    }

    // A panel whose pages are all gone shows a page that no line of the
    // file stands for: a click on its tab selects the panel, a drawing on it
    // goes onto the window, and neither gives the file a page. Add item does.
    void aPanelWithoutPagesShowsOneTheFileDoesNotHold_data() { layouts(); }
    void aPanelWithoutPagesShowsOneTheFileDoesNotHold() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        const Line panel = s.make(GadgetKind::Panel, 20, 20, 300, 170);
        // Counts the page lines of the whole model. It is called again after each change, as the
        // pages shown by the preview and those held by the model may differ here.
        auto pages = [&] {
            return std::count_if(s.model().lines.begin(), s.model().lines.end(),
                                 [](const DesignLine& l) { return l.kind == GadgetKind::PanelTab; });
        };
        // The line right after a panel is that of its first page. Selecting and deleting it takes
        // the page and leaves the panel, which has no other.
        QVERIFY(s.project().select(std::next(panel)));
        QVERIFY(s.project().deleteSelection());
        QCOMPARE(pages(), 0);
        auto* tabs = qobject_cast<QTabWidget*>(s.designer->previewOf(*panel));
        QVERIFY(tabs);
        // The preview has one page while the model has none. The number of tabs therefore says
        // nothing about the number of page lines for such a panel.
        QCOMPARE(tabs->count(), 1);

        const QRect tab = tabs->tabBar()->tabRect(0).translated(tabs->tabBar()->mapTo(tabs, QPoint(0, 0)));
        s.click(tab.center() + QPoint(20, 20));
        QVERIFY(s.selectedNames() == std::vector<std::string>{panel->constant});
        QCOMPARE(panel->activeTab, 1);
        s.arm(int(GadgetKind::Button));
        s.drag({60, 100}, {160, 124});
        QCOMPARE(s.objects().size(), std::size_t(2));
        // Parent 0 is the window. The rectangle ends on the page shown, but that page has no line
        // and so no number a child could name as its parent.
        QCOMPARE(s.objects().back()->parentId, 0);
        QCOMPARE(pages(), 0);
        CHECK_INVARIANT(s);

        // The drawing moved the selection to the new button, so the panel is picked again before
        // an item is added to it.
        s.project().select(panel);
        QVERIFY(s.designer->surfaceCommands().addItem());
        QCOMPARE(pages(), 1);
        // The preview is asked for anew instead of using the earlier pointer, so the test does not
        // depend on the widget surviving the change of pages.
        tabs = qobject_cast<QTabWidget*>(s.designer->previewOf(*panel));
        QVERIFY(tabs);
        // One tab and not two: the page just added takes the place of the one that stood in for
        // missing pages.
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Tab 1"));
        CHECK_INVARIANT(s);
    }

    void splitterTakesTwoObjects_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("made");
        QTest::newRow("two-selected") << 2 << QPoint(200, 20) << QPoint(380, 180) << true;
        // From (10, 10) to (100, 90) the rectangle holds the first two objects, which end at y 40
        // and y 80. The third begins at y 100 and stays out. The other rows draw at x 200 and
        // beyond, round nothing, so the selection alone can supply the children.
        QTest::newRow("rectangle-around-two") << 0 << QPoint(10, 10) << QPoint(100, 90) << true;
        QTest::newRow("three-selected") << 3 << QPoint(200, 20) << QPoint(380, 180) << false;
    }
    void splitterTakesTwoObjects() {
        QFETCH(int, selected);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, made);
        Session s;
        QVERIFY(s.start(false));
        const Line a = s.make(GadgetKind::Button, 20, 20, 60, 20);
        const Line b = s.make(GadgetKind::String, 20, 60, 60, 20);
        const Line c = s.make(GadgetKind::CheckBox, 20, 100, 60, 20);
        const Line pick[] = {a, b, c};
        // With false the object joins what is selected already. A count of 0 runs the loop not at
        // all and leaves the empty selection that make() left behind.
        for (int i = 0; i < selected; ++i) s.project().select(pick[i], false);
        const std::string before = s.project().fileBytes();
        s.arm(int(GadgetKind::Splitter));
        s.drag(from, to);
        const std::vector<Line> all = s.objects();
        // A refused Splitter must leave no trace, neither an object nor a changed byte. There is
        // no splitter line to look at in this case, so the test ends here.
        if (!made) {
            QCOMPARE(all.size(), std::size_t(3));
            QCOMPARE(QByteArray::fromStdString(s.project().fileBytes()), QByteArray::fromStdString(before));
            return;
        }
        QCOMPARE(all.size(), std::size_t(4));
        const Line splitter = all[3];
        QCOMPARE(splitter->kind, GadgetKind::Splitter);
        QCOMPARE(QByteArray::fromStdString(splitter->splitFirst), QByteArray::fromStdString(a->constant));
        QCOMPARE(QByteArray::fromStdString(splitter->splitSecond), QByteArray::fromStdString(b->constant));
        QVERIFY(a->splitChild && b->splitChild && !c->splitChild);
        QWidget* preview = s.designer->previewOf(*splitter);
        QVERIFY(preview);
        // The two previews move into that of the Splitter. Their parent is no longer the canvas,
        // as it was when they were made.
        QVERIFY(preview->isAncestorOf(s.designer->previewOf(*a)));
        QVERIFY(preview->isAncestorOf(s.designer->previewOf(*b)));
        CHECK_INVARIANT(s);
    }

    // The Splitter chosen in the toolbox after two objects were picked with
    // the mouse: the two stay selected and become its children; the next
    // Splitter, drawn round two others while the first is selected, is
    // made too; and one that cannot be made says why.
    void splitterFromTheToolboxKeepsTheSelection_data() { layouts(); }
    void splitterFromTheToolboxKeepsTheSelection() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        s.state().surface.snap = false;
        const Line a = s.make(GadgetKind::Button, 20, 20, 60, 20);
        const Line b = s.make(GadgetKind::String, 20, 60, 60, 20);
        const Line c = s.make(GadgetKind::Button, 200, 20, 60, 20);
        const Line d = s.make(GadgetKind::String, 200, 60, 60, 20);
        s.click({50, 30});
        s.click({50, 70}, Qt::ControlModifier);
        QCOMPARE(s.selectedNames(), (std::vector<std::string>{a->constant, b->constant}));
        // Presses the real button in the toolbox instead of calling arm(), because the effect of
        // that path on the selection is what is tested. A failed check in here returns from the
        // lambda alone; the test is marked as failed but goes on with the next statement.
        auto clickTool = [&](int id) {
            const ToolButton* button = s.designer->mainWindow().toolButtons().find(id);
            QVERIFY(button && button->widget);
            QTest::mouseClick(button->widget, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(s.state().armedTool, id);
        };
        clickTool(int(GadgetKind::Splitter));
        QCOMPARE(s.selectedNames(), (std::vector<std::string>{a->constant, b->constant}));
        // The rectangle lies clear of all four objects, so the children can come from the
        // selection alone.
        s.drag({100, 100}, {180, 160});
        std::vector<Line> all = s.objects();
        QCOMPARE(all.size(), std::size_t(5));
        const Line first = all.back();
        QCOMPARE(first->kind, GadgetKind::Splitter);
        QCOMPARE(QByteArray::fromStdString(first->splitFirst), QByteArray::fromStdString(a->constant));
        QCOMPARE(QByteArray::fromStdString(first->splitSecond), QByteArray::fromStdString(b->constant));
        CHECK_INVARIANT(s);

        // Right after it, still armed, round the other two.
        QCOMPARE(s.selectedNames(), (std::vector<std::string>{first->constant}));
        // One object is selected now, which is too few for a Splitter, so the rectangle supplies
        // the children. From (190, 10) to (280, 95) it holds the two at x 200 to 260, which end at
        // y 40 and y 80.
        s.drag({190, 10}, {280, 95});
        all = s.objects();
        QCOMPARE(all.size(), std::size_t(6));
        const Line second = all.back();
        QCOMPARE(second->kind, GadgetKind::Splitter);
        QCOMPARE(QByteArray::fromStdString(second->splitFirst), QByteArray::fromStdString(c->constant));
        QCOMPARE(QByteArray::fromStdString(second->splitSecond), QByteArray::fromStdString(d->constant));
        CHECK_INVARIANT(s);

        // Round nothing, with one selected: nothing is made, and the status
        // bar tells why.
        QStatusBar* status = s.designer->mainWindow().statusBar();
        // Cleared first, so that the text read below stems from the drag that follows and not from
        // an earlier action.
        status->clearMessage();
        const std::string before = s.project().fileBytes();
        s.drag({300, 150}, {380, 190});
        QCOMPARE(s.objects().size(), std::size_t(6));
        QCOMPARE(QByteArray::fromStdString(s.project().fileBytes()), QByteArray::fromStdString(before));
        // Looks for the one word, which leaves the wording of the message free to change.
        QVERIFY(status->currentMessage().contains(QStringLiteral("Splitter")));
    }

    // The inside of a ScrollArea and the pages of a Panel drawn with the
    // mouse show the grid as the canvas does, and lose it with the canvas's
    // when the grid is switched off.
    void scrollAreaInsidesAndPanelPagesShowTheGrid_data() { layouts(); }
    void scrollAreaInsidesAndPanelPagesShowTheGrid() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        s.arm(int(GadgetKind::ScrollArea));
        s.drag({20, 20}, {180, 150});
        // A drawing leaves the list standing on the new object, so current() finds it without a
        // search by name.
        const Line area = s.model().lines.current();
        QCOMPARE(area->kind, GadgetKind::ScrollArea);
        s.arm(int(GadgetKind::Panel));
        s.drag({200, 20}, {380, 180});
        const Line panel = s.model().lines.current();
        QCOMPARE(panel->kind, GadgetKind::Panel);
        const Line page = std::next(panel);
        QCOMPARE(page->kind, GadgetKind::PanelTab);
        const int step = s.designer->mainWindow().designArea()->grid().step;
        QVERIFY(step > 2);
        // Gives -1 when there is no host widget, a value that matches neither the 9 nor the 0
        // expected. For the scroll area the host is noted on the object's own line, for a panel on
        // the line of the page.
        auto dotsAt = [&](Line holder) {
            QWidget* host = s.designer->previews().widget(holder->hostWidget);
            if (!host) return -1;
            // grab() paints the widget into the picture there and then, so no repaint has to be
            // awaited after the grid is switched. The picture is two steps and one pixel wide:
            // with a step of 10 it runs from 0 to 20 and has crossings at 0, 10 and 20 each way,
            // three times three.
            const QImage picture = host->grab(QRect(0, 0, 2 * step + 1, 2 * step + 1)).toImage();
            const QRgb dot = host->palette().color(QPalette::Dark).rgb();
            int dots = 0;
            for (int y = 0; y <= 2 * step; ++y)
                for (int x = 0; x <= 2 * step; ++x)
                    if (picture.pixelColor(x, y).rgb() == dot) ++dots;
            return dots;
        };
        // A dot at every grid crossing of the corner: nine in two cells.
        QCOMPARE(dotsAt(area), 9);
        QCOMPARE(dotsAt(page), 9);
        s.designer->commands().dispatchCommand(Command::ShowGrid);
        // The command toggles, so this makes sure that the grid was on before and is off now.
        QVERIFY(!s.designer->mainWindow().designArea()->grid().visible);
        QCOMPARE(dotsAt(area), 0);
        QCOMPARE(dotsAt(page), 0);
        CHECK_INVARIANT(s);
    }

    void selectionToolTakesWhollyEnclosedObjects_data() { layouts(); }
    void selectionToolTakesWhollyEnclosedObjects() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        const Line a = s.make(GadgetKind::Button, 20, 20, 60, 20);
        const Line b = s.make(GadgetKind::Button, 20, 60, 60, 20);
        s.make(GadgetKind::Button, 60, 100, 60, 20);  // half inside
        const Line box = s.make(GadgetKind::Container, 150, 20, 240, 170);
        const Line d = s.make(GadgetKind::Button, 170, 40, 40, 20, box->containerId);
        const Line inner = s.make(GadgetKind::Container, 220, 40, 150, 100, box->containerId);
        // Lies inside the rectangle of the second drag, yet two levels down. It checks that the
        // tool does not reach past the direct children of the container.
        s.make(GadgetKind::Button, 240, 70, 40, 20, inner->containerId);
        const std::string before = s.project().fileBytes();
        s.arm(kSelectionTool);
        // Ends at (90, 110). The first two buttons end at x 80 and y 80 at most; the third runs to
        // x 120 and y 120, sticks out on two sides and is not taken.
        s.drag({10, 10}, {90, 110});
        QVERIFY(s.selectedNames() == (std::vector<std::string>{a->constant, b->constant}));
        // Each selected object has its own eight handles, so two of them give 16.
        QCOMPARE(s.surface->handles().size(), std::size_t(16));
        // Released inside the container: only its own children, however deep
        // the rectangle reaches.
        s.drag({160, 30}, {380, 180});
        // The release at (380, 180) is inside the outer container, whose children at (170, 40) and
        // (220, 40) are both enclosed. The button in the inner one is enclosed as well, but has
        // another parent.
        QVERIFY(s.selectedNames() == (std::vector<std::string>{d->constant, inner->constant}));
        QCOMPARE(s.objects().size(), std::size_t(7));
        QCOMPARE(QByteArray::fromStdString(s.project().fileBytes()), QByteArray::fromStdString(before));
    }

    void movingAndSizingWithTheMouse_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<bool>("snap");
        // The pointer goes from (120, 60) to (147, 83), a way of 27 and 23. Added to (100, 50)
        // this gives (127, 73), which snapping turns into (130, 70). The size stays the same in
        // both cases.
        QTest::addColumn<Rect>("moved");
        QTest::newRow("panel-snapped") << false << true << Rect{130, 70, 80, 20};
        QTest::newRow("mdi-snapped") << true << true << Rect{130, 70, 80, 20};
        QTest::newRow("panel-free") << false << false << Rect{127, 73, 80, 20};
        QTest::newRow("mdi-free") << true << false << Rect{127, 73, 80, 20};
    }
    void movingAndSizingWithTheMouse() {
        QFETCH(bool, mdi);
        QFETCH(bool, snap);
        QFETCH(Rect, moved);
        Session s;
        QVERIFY(s.start(mdi));
        s.state().surface.snap = snap;
        const Line button = s.make(GadgetKind::Button, 100, 50, 80, 20);
        const Line other = s.make(GadgetKind::Button, 20, 150, 60, 20);
        // Another object is selected first, so that the press has a selection to replace.
        s.project().select(other);
        QTest::mouseMove(s.surface, {120, 60});
        QCOMPARE(s.surface->cursor().shape(), Qt::SizeAllCursor);
        // The press selects it alone; the drag shows its outline only.
        QTest::mousePress(s.surface, Qt::LeftButton, {}, {120, 60});
        QVERIFY(s.selectedNames() == std::vector<std::string>{button->constant});
        QTest::mouseMove(s.surface, {135, 70});
        QTest::mouseMove(s.surface, {147, 83});
        QCOMPARE(s.surface->mode(), DesignSurface::Mode::Moving);
        QCOMPARE(s.surface->outlines().size(), std::size_t(1));
        QCOMPARE(s.surface->outlines()[0], moved);
        // Up to the release the line keeps its old rectangle; the outline alone shows where the
        // object would go, already snapped.
        QCOMPARE(rectOfLine(button), (Rect{100, 50, 80, 20}));
        QTest::mouseRelease(s.surface, Qt::LeftButton, {}, {147, 83});
        QCOMPARE(rectOfLine(button), moved);
        QCOMPARE(s.designer->previewOf(*button)->geometry(), QRect(moved.x, moved.y, moved.width, moved.height));
        QCOMPARE(s.surface->handles()[0].rect, (Rect{moved.x - 7, moved.y - 7, 8, 8}));
        // The change has to reach the source text of the line too, not just its numbers: the new
        // place is looked for as "130, 70" or "127, 73".
        QVERIFY(button->text.find(std::to_string(moved.x) + ", " + std::to_string(moved.y)) != std::string::npos);
        CHECK_INVARIANT(s);

        // The bottom right handle: the pointer tells, the drag sizes.
        const QPoint corner(button->x + button->width + 4, button->y + button->height + 4);
        // Four pixels beyond the right and the lower edge, inside the handle and outside the
        // object. A press there must size the object and neither move it nor draw a new one.
        QTest::mouseMove(s.surface, corner);
        QCOMPARE(s.surface->cursor().shape(), Qt::SizeFDiagCursor);
        s.drag(corner, corner + QPoint(30, 20));
        QCOMPARE(s.objects().size(), std::size_t(2));
        QCOMPARE(button->x, moved.x);
        QCOMPARE(button->y, moved.y);
        // With snapping the edges are what lands on the grid: the right one goes from 130 + 80 =
        // 210 to 240, the lower one from 90 to 110. Without it the way of the pointer is added to
        // the size: 80 + 30 = 110 and 20 + 20 = 40.
        if (snap) {
            QCOMPARE(button->x + button->width, 240);
            QCOMPARE(button->y + button->height, 110);
        } else {
            QCOMPARE(button->width, 110);
            QCOMPARE(button->height, 40);
        }
        QCOMPARE(s.designer->previewOf(*button)->size(), QSize(button->width, button->height));
        CHECK_INVARIANT(s);
    }

    void aMoveStopsWhereTheRectangleLeavesTheCanvas_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<int>("x");
        // The panel layout takes the canvas edge itself; the MDI layout
        // stops one pixel inside it.
        QTest::newRow("panel") << false << 0;
        QTest::newRow("mdi") << true << 10;
    }
    void aMoveStopsWhereTheRectangleLeavesTheCanvas() {
        QFETCH(bool, mdi);
        QFETCH(int, x);
        Session s;
        QVERIFY(s.start(mdi));
        const Line button = s.make(GadgetKind::Button, 40, 100, 80, 20);
        const Line second = s.make(GadgetKind::Button, 200, 100, 80, 20);
        s.project().select(button);
        s.project().select(second, false);
        QTest::mousePress(s.surface, Qt::LeftButton, {}, {50, 110});
        // The press is 10 pixels inside the button, so its x follows as 30, 20, 10, 0 and -10. A
        // place that is not allowed is skipped and the last allowed one stays: 0 in the panel
        // layout, 10 in the other, which refuses 0 already.
        for (int at : {40, 30, 20, 10, 0})
            QTest::mouseMove(s.surface, {at, 110});
        QCOMPARE(s.surface->outlines()[0].x, x);
        QTest::mouseRelease(s.surface, Qt::LeftButton, {}, {0, 110});
        QCOMPARE(int(button->x), x);
        // Both objects stop together when one of them can go no further, so their distance of 160
        // is kept.
        QCOMPARE(int(second->x), 200 - 40 + x);  // the selection moved with it
        CHECK_INVARIANT(s);
    }

    void ctrlClickAndStackedObjects_data() { layouts(); }
    void ctrlClickAndStackedObjects() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        const Line a = s.make(GadgetKind::Button, 20, 20, 60, 20);
        const Line b = s.make(GadgetKind::Button, 20, 60, 60, 20);
        const Line c = s.make(GadgetKind::Button, 20, 100, 60, 20);
        const Line under = s.make(GadgetKind::Button, 20, 100, 60, 20);  // the same place as c
        const std::string before = s.project().fileBytes();
        // The count returned includes both objects that share one place, though just one of them
        // can be hit with the mouse.
        QCOMPARE(s.designer->surfaceCommands().selectAll(), 4);
        s.click({40, 70}, Qt::ControlModifier);
        QVERIFY(s.selectedNames() == (std::vector<std::string>{a->constant, c->constant, under->constant}));
        // Ctrl+click on a selected object takes out that one and leaves the rest: three objects
        // with eight handles each.
        QCOMPARE(s.surface->handles().size(), std::size_t(24));
        s.click({40, 70}, Qt::ControlModifier);
        QCOMPARE(s.selectedNames().size(), std::size_t(4));
        QVERIFY(b->selected);  // the second Ctrl+click took it back
        s.click({40, 30});  // a selected object stays selected, with the others
        QCOMPARE(s.selectedNames().size(), std::size_t(4));
        s.click({150, 150});
        QVERIFY(s.selectedNames().empty());
        // Of two stacked objects the earlier line is hit.
        s.click({40, 110});
        QVERIFY(s.selectedNames() == std::vector<std::string>{c->constant});
        // The click also makes the object hit the current one of the list, so the commands that
        // work on the current line find it.
        QCOMPARE(s.model().lines.current(), c);
        QCOMPARE(QByteArray::fromStdString(s.project().fileBytes()), QByteArray::fromStdString(before));
    }

    void framesAndContainersTakeOnlyTheirEdges_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("selected");  // "outer", "inner" or ""
        const int frame = int(GadgetKind::Frame3D), box = int(GadgetKind::Container);
        QTest::newRow("frame-interior") << frame << QPoint(150, 120) << QString();
        QTest::newRow("frame-top-edge") << frame << QPoint(150, 25) << QStringLiteral("outer");
        QTest::newRow("frame-left-edge") << frame << QPoint(22, 120) << QStringLiteral("outer");
        // The button is not a child of the frame but merely lies over it, and its line comes
        // later. By the rule for stacked objects the frame would be hit first; it is passed over
        // because a point in its interior does not count as a hit.
        QTest::newRow("frame-object-inside") << frame << QPoint(80, 70) << QStringLiteral("inner");
        QTest::newRow("container-interior") << box << QPoint(150, 120) << QString();
        QTest::newRow("container-band") << box << QPoint(150, 24) << QStringLiteral("outer");
        // The outer object ends at x 220, so 215 is 5 pixels inside it and belongs to the band.
        // The points at y 24 and y 25 test the same from the top edge at 20.
        QTest::newRow("container-right-band") << box << QPoint(215, 120) << QStringLiteral("outer");
        QTest::newRow("container-child") << box << QPoint(80, 70) << QStringLiteral("inner");
    }
    void framesAndContainersTakeOnlyTheirEdges() {
        QFETCH(int, kind);
        QFETCH(QPoint, at);
        QFETCH(QString, selected);
        Session s;
        QVERIFY(s.start(false));
        const Line outer = s.make(GadgetKind(kind), 20, 20, 200, 150);
        // A container has a number that children name as their parent. A frame has no children, so
        // the button goes onto the window, parent 0.
        const int32_t parent = outer->kind == GadgetKind::Container ? outer->containerId : 0;
        const Line inner = s.make(GadgetKind::Button, 60, 60, 60, 20, parent);
        s.click(at);
        std::vector<std::string> expected;
        if (selected == QLatin1String("outer")) expected.push_back(outer->constant);
        if (selected == QLatin1String("inner")) expected.push_back(inner->constant);
        QVERIFY(s.selectedNames() == expected);
        QCOMPARE(s.objects().size(), std::size_t(2));
    }

    void arrowKeysNudge_data() { layouts(); }
    void arrowKeysNudge() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        const Line button = s.make(GadgetKind::Button, 20, 20, 80, 20);
        // Kept at 23, since make() does not snap. It is used at the end, after the steps with the
        // other button.
        const Line offGrid = s.make(GadgetKind::Button, 23, 100, 80, 20);
        s.click({40, 30});
        QVERIFY(s.surface->hasFocus());
        struct Step {
            const char* name;
            bool snap;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            Rect expected;
        };
        // Each step starts from the result of the one before, so their order matters. A plain
        // arrow moves by 10, Ctrl or Alt by 1, and Shift sizes by 1. Snapping comes after the
        // step: 31 goes back to 30, so single pixels have no effect on the grid. The last step
        // goes from 29 to 19 and snaps to 20, and x 21, width 81 and height 19 land on the grid
        // with it.
        const Step steps[] = {
            {"right-a-grid-step", true, Qt::Key_Right, {}, {30, 20, 80, 20}},
            {"ctrl-right-snaps-back", true, Qt::Key_Right, Qt::ControlModifier, {30, 20, 80, 20}},
            {"alt-down-snaps-back", true, Qt::Key_Down, Qt::AltModifier, {30, 20, 80, 20}},
            {"down-a-grid-step", true, Qt::Key_Down, {}, {30, 30, 80, 20}},
            {"ctrl-right-free", false, Qt::Key_Right, Qt::ControlModifier, {31, 30, 80, 20}},
            {"alt-up-free", false, Qt::Key_Up, Qt::AltModifier, {31, 29, 80, 20}},
            {"shift-right-grows", false, Qt::Key_Right, Qt::ShiftModifier, {31, 29, 81, 20}},
            {"shift-up-shrinks", false, Qt::Key_Up, Qt::ShiftModifier, {31, 29, 81, 19}},
            {"left-free", false, Qt::Key_Left, {}, {21, 29, 81, 19}},
            {"up-snapped", true, Qt::Key_Up, {}, {20, 20, 80, 20}},
        };
        for (const Step& step : steps) {
            s.state().surface.snap = step.snap;
            QTest::keyClick(s.surface, step.key, step.mods);
            QVERIFY2(rectOfLine(button) == step.expected, step.name);
            QVERIFY2(s.designer->previewOf(*button)->geometry() ==
                         QRect(step.expected.x, step.expected.y, step.expected.width, step.expected.height),
                     step.name);
        }
        CHECK_INVARIANT(s);
        // An object off the grid: one pixel to the right lands back on it.
        s.state().surface.snap = true;
        s.click({60, 110});
        // 23 + 1 = 24 snaps to 20, so the object moves to the left although the key points right.
        QTest::keyClick(s.surface, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(rectOfLine(offGrid), (Rect{20, 100, 80, 20}));
        QCOMPARE(rectOfLine(button), (Rect{20, 20, 80, 20}));
        CHECK_INVARIANT(s);
    }

    void deleteKey_data() { layouts(); }
    void deleteKey() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.start(mdi));
        const Line locked = s.make(GadgetKind::Button, 20, 20, 60, 20);
        const Line plain = s.make(GadgetKind::Button, 20, 60, 60, 20);
        const Line box = s.make(GadgetKind::Container, 150, 20, 240, 170);
        const Line child = s.make(GadgetKind::Button, 170, 60, 60, 20, box->containerId);
        const Line first = s.make(GadgetKind::Button, 20, 100, 60, 20);
        const Line second = s.make(GadgetKind::String, 20, 140, 60, 20);
        // The Splitter takes these two from the selection; the rectangle drawn for it below
        // encloses neither. With it the window holds seven objects.
        s.project().select(first);
        s.project().select(second, false);
        s.arm(int(GadgetKind::Splitter));
        s.drag({90, 100}, {140, 170});
        const Line splitter = s.objects().back();
        QCOMPARE(splitter->kind, GadgetKind::Splitter);
        s.project().setLock(locked, true);
        // The numbers of the widgets are copied now, because the lines they come from are erased
        // later and may not be read after that.
        const int32_t childWidget = child->widget, plainWidget = plain->widget;
        QVERIFY(s.designer->previews().widget(childWidget));

        // The locked object stays, the other goes with its preview.
        s.click({40, 30});
        s.click({40, 70}, Qt::ControlModifier);
        QTest::keyClick(s.surface, Qt::Key_Delete);
        QVERIFY(s.lineNamed(locked->constant) != s.model().lines.end());
        QVERIFY(!s.designer->previews().widget(plainWidget));
        // Seven objects less one: the locked one was selected too, but Delete passes over it. The
        // selection and the handles are cleared all the same.
        QCOMPARE(s.objects().size(), std::size_t(6));
        QVERIFY(s.surface->handles().empty());
        QVERIFY(s.selectedNames().empty());
        CHECK_INVARIANT(s);
        // A container takes its children along.
        s.click({150 + 100, 22});
        QTest::keyClick(s.surface, Qt::Key_Delete);
        // Two objects go though one was selected, the container and the button in it.
        QCOMPARE(s.objects().size(), std::size_t(4));
        QVERIFY(!s.designer->previews().widget(childWidget));
        CHECK_INVARIANT(s);
        // A Splitter gives its children back to the window, previews and all.
        s.project().select(s.lineNamed(splitter->constant));
        // The Splitter was selected through the project and not with a click, so the test itself
        // sets the state that a click would have left before the key is pressed.
        s.state().handlesShown = true;
        QTest::keyClick(s.surface, Qt::Key_Delete);
        QCOMPARE(s.objects().size(), std::size_t(3));
        for (Line l : s.objects()) {
            QVERIFY(!l->splitChild);
            // The canvas is the parent of both previews again, as it was before the Splitter took
            // them in.
            QCOMPARE(s.designer->previewOf(*l)->parentWidget(), s.surface->parentWidget());
        }
        QVERIFY(s.surface->handles().empty());
        CHECK_INVARIANT(s);
    }

    void theCornerSizesTheWindowInThePanelLayout() {
        Session s;
        QVERIFY(s.start(false));
        const Line button = s.make(GadgetKind::Button, 20, 20, 60, 20);
        // Selected so that the end of the test can tell whether sizing the window clears the
        // selection.
        s.project().select(button);
        QTest::mouseMove(s.surface, {395, 195});
        QCOMPARE(s.surface->cursor().shape(), Qt::SizeFDiagCursor);
        // Away from the corner the pointer goes back to the arrow, so the sizing shape is tied to
        // that spot.
        QTest::mouseMove(s.surface, {300, 100});
        QCOMPARE(s.surface->cursor().shape(), Qt::ArrowCursor);
        s.drag({395, 195}, {300, 150});
        const DesignWindow& window = *s.model().windows.begin();
        // The point of release becomes the size of the window: let go at (300, 150), it is 300
        // wide and 150 high.
        QCOMPARE(int(window.width), 300);
        QCOMPARE(int(window.height), 150);
        // The canvas and the surface on it both have to follow. A surface that kept its old size
        // would no longer match the area it takes the mouse for.
        QCOMPARE(s.surface->parentWidget()->size(), QSize(300, 150));
        QCOMPARE(s.surface->size(), QSize(300, 150));
        QVERIFY(s.selectedNames().empty());
        // A drag across empty ground would draw an object; begun in the corner it must not.
        QCOMPARE(s.objects().size(), std::size_t(1));
        CHECK_INVARIANT(s);
    }
};

// Supplies a main() with a QApplication and runs the slots, each once per data row. The include
// after it is needed because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(DesignSurfaceTest)
#include "design_surface_test.moc"
