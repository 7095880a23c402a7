// Arranging from the Arrange menu, its keys and the popup menu, with real
// mouse and key events, in both layouts.
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QApplication>
#include <QMouseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "core/model/gadget_kind.h"
#include "gui/design/design_surface.h"
#include "gui/workbench/arrange_commands.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/command_dispatch.h"
#include "support/designer_fixture.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;

namespace {

// Opens a fresh copy of one fixture file for each test, drives its design surface, menus and
// toolbar with input events, and reads the outcome back from the project as coordinates, selection
// or file bytes. Session does the opening and has to succeed before its surface or click helpers
// are used. The click points and expected numbers rest on where the fixture's gadgets lie, so
// moving a gadget in that file breaks the tests. Several tests keep the bytes from before an edit
// and use Ctrl+Z to show that undo brings them back exactly.
const QString kFixture = QStringLiteral(FW_FIXTURES_DIR "/arrange/objects.kx");

struct Session : test::DesignerFixture {
    // Borrowed from the canvas, which holds it as a child; null until open() has found it.
    DesignSurface* surface = nullptr;

    bool open(bool mdi) {
        const QString copy = folder.filePath(QStringLiteral("objects.kx"));
        // The tests edit the project, so they work on a copy in the session's folder. The copy has
        // to exist before start() is given its path, and the short circuit keeps start() from
        // running when copying fails.
        if (!QFile::copy(kFixture, copy) || !start(mdi, false, false, copy.toStdString())) return false;
        Canvas* canvas = designer->mainWindow().designArea()->canvas(model().currentWindowNumber);
        surface = canvas ? canvas->findChild<DesignSurface*>() : nullptr;
        // Clicks are aimed at points on the surface, so open() reports success only once it is
        // visible.
        return surface && QTest::qWaitFor([&] { return surface->isVisible(); });
    }
    void click(QPoint at, Qt::KeyboardModifiers mods = {}) { QTest::mouseClick(surface, Qt::LeftButton, mods, at); }
    int x(const char* name) { return named(name)->x; }
    int y(const char* name) { return named(name)->y; }

    // Opens the menu bar's Arrange menu with the mouse and clicks the item.
    bool clickArrangeItem(const QString& text) {
        QMenuBar* bar = designer->mainWindow().menuBar();
        QAction* top = nullptr;
        // The menu is found by its object name, so its title and its place in the bar may change.
        for (QAction* a : bar->actions())
            if (a->menu() && a->menu()->objectName() == QLatin1String("arrange-menu")) top = a;
        if (!top) return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* menu = top->menu();
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return false;
        for (QAction* item : menu->actions()) {
            // An item's text may carry a shortcut after a tab and an ampersand before its letter.
            // "Tab &order\tF2" would be compared as "Tab order".
            if (item->text().split('\t').front().remove('&') != text) continue;
            // A disabled item gives false without a click, which leaves the menu open. Callers
            // also use this result to show that a command is not available.
            if (!item->isEnabled()) return false;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return QTest::qWaitFor([menu] { return !menu->isVisible(); });
        }
        return false;
    }
};

}  // namespace

class ArrangeTest : public QObject {
    Q_OBJECT

private slots:
    void alignFromTheMenuAndByKeys_data() { test::bothLayouts(); }
    void alignFromTheMenuAndByKeys() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.open(mdi));
        const std::string opened = s.project().fileBytes();
        // A, then C and B with Ctrl: B, clicked last, leads.
        s.click({15, 15});
        s.click({160, 130}, Qt::ControlModifier);
        s.click({50, 60}, Qt::ControlModifier);
        QCOMPARE((*s.project().primarySelection())->constant, std::string("#Button_B"));
        // Its squares, and only its, look different.
        std::vector<Rect> leading;
        for (const DesignSurface::HandleSquare& h : s.surface->handles())
            if (h.primary) leading.push_back(h.rect);
        QCOMPARE(leading.size(), std::size_t(8));
        // B lies at 40, 50 and is 50 by 30. A square may begin up to 8 before its left or top
        // edge, so x runs from 32 to 90 and y from 42 to 80.
        for (const Rect& r : leading) QVERIFY(r.x >= 40 - 8 && r.x <= 40 + 50 && r.y >= 50 - 8 && r.y <= 50 + 30);

        // The leader stays put and the others take its left edge, so A and C both go to B's 40.
        QVERIFY(s.clickArrangeItem(QStringLiteral("Align left edges")));
        QCOMPARE(s.x("#Button_A"), 40);
        QCOMPARE(s.x("#Button_C"), 40);
        QCOMPARE(s.x("#Button_B"), 40);
        QVERIFY(s.readsBackAsItself());
        // The hand-written comment between the gadgets stays where it was.
        QVERIFY(s.project().fileBytes().find("    ; a note between two gadgets\r\n    ButtonGadget(#Button_C, 40,") !=
                std::string::npos);

        // The same rule for top edges: A and C take B's y of 50.
        QTest::keyClick(s.surface, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.y("#Button_A"), 50);
        QCOMPARE(s.y("#Button_C"), 50);
        QVERIFY(s.readsBackAsItself());

        // Each was one step.
        QTest::keyClick(s.surface, Qt::Key_Z, Qt::ControlModifier);
        // The first undo takes back only the top alignment: y returns to 10 while x keeps the 40
        // from the step before.
        QCOMPARE(s.y("#Button_A"), 10);
        QCOMPARE(s.x("#Button_A"), 40);
        QTest::keyClick(s.surface, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.project().fileBytes(), opened);
    }

    void aDragSnapsToAGuideNearerThanTheGrid_data() { test::bothLayouts(); }
    void aDragSnapsToAGuideNearerThanTheGrid() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.open(mdi));
        // Leaves the button down, so the guides can be looked at in mid-drag; the caller has to
        // release it.
        auto drag = [&](QPoint to, Qt::KeyboardModifiers mods) {
            // B (40, 50, 50 x 30) by its inside, 10 right of its corner.
            QTest::mousePress(s.surface, Qt::LeftButton, {}, {50, 60});
            QTest::mouseMove(s.surface, {33, 60});
            // QTest::mouseMove takes no keyboard modifiers, so the last move is built by hand to
            // carry Shift. sendEvent delivers it at once, and the guides can be read straight
            // after.
            QMouseEvent move(QEvent::MouseMove, QPointF(to), s.surface->mapToGlobal(QPointF(to)), Qt::NoButton,
                             Qt::LeftButton, mods);
            QApplication::sendEvent(s.surface, &move);
        };
        // Left at 7 by the hand: the grid would say 10, but B's centre is
        // 2 from A's (30), so the guide wins and shows.
        drag({17, 60}, {});
        bool shown = false;
        for (const GuideLine& g : s.surface->guides()) shown |= g.vertical && g.at == 30;
        QVERIFY(shown);
        QTest::mouseRelease(s.surface, Qt::LeftButton, {}, {17, 60});
        // The guide at 30 holds B's centre, and half of its width of 50 is 25, so its left edge
        // lands on 5.
        QCOMPARE(s.x("#Button_B"), 5);
        QVERIFY(s.surface->guides().empty());
        QVERIFY(s.readsBackAsItself());

        // Shift held: the grid alone.
        QTest::keyClick(s.surface, Qt::Key_Z, Qt::ControlModifier);
        // The second drag has to start from the same place as the first, or its numbers would not
        // compare.
        QCOMPARE(s.x("#Button_B"), 40);
        drag({17, 60}, Qt::ShiftModifier);
        QVERIFY(s.surface->guides().empty());
        QTest::mouseRelease(s.surface, Qt::LeftButton, Qt::ShiftModifier, {17, 60});
        // The hand again leaves the left edge at 7, which now goes to the grid's 10 and not to the
        // guide's 5.
        QCOMPARE(s.x("#Button_B"), 10);
        QVERIFY(s.readsBackAsItself());
    }

    void aTabOrderPassIsOneStep_data() { test::bothLayouts(); }
    void aTabOrderPassIsOneStep() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.open(mdi));
        const std::string opened = s.project().fileBytes();
        QVERIFY(s.clickArrangeItem(QStringLiteral("Tab order")));
        QVERIFY(s.designer->state().tabOrder.active);
        // B, then A: B is made first, A second; the comment below them and
        // C stay where they are.
        s.click({50, 60});
        s.click({15, 15});
        const std::string bytes = s.project().fileBytes();
        // Offsets into the file text, so comparing them compares the order in which the gadgets
        // are created.
        const std::size_t a = bytes.find("ButtonGadget(#Button_A"), b = bytes.find("ButtonGadget(#Button_B"),
                          note = bytes.find("; a note between two gadgets"), c = bytes.find("ButtonGadget(#Button_C");
        QVERIFY(b < a && a < note && note < c);
        // An equal length shows that the lines only changed places, with nothing added or dropped.
        QCOMPARE(bytes.size(), opened.size());
        QVERIFY(s.readsBackAsItself());
        // C cannot pass the comment: nothing changes.
        s.click({160, 130});
        QCOMPARE(s.project().fileBytes(), bytes);
        // Escape ends the mode; clicks select again.
        QTest::keyClick(s.surface, Qt::Key_Escape);
        QVERIFY(!s.designer->state().tabOrder.active);
        s.click({160, 130});
        QVERIFY(s.named("#Button_C")->selected);
        // The whole run was one step.
        QTest::keyClick(s.surface, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.project().fileBytes(), opened);
    }

    void theLivePreviewWorksAndChangesNothing_data() { test::bothLayouts(); }
    void theLivePreviewWorksAndChangesNothing() {
        QFETCH(bool, mdi);
        Session s;
        QVERIFY(s.open(mdi));
        const auto field = s.draw({.kind = GadgetKind::String, .x = 10, .y = 200, .width = 120, .height = 20});
        const auto panel = s.draw({.kind = GadgetKind::Panel, .x = 150, .y = 160, .width = 200, .height = 120});
        QVERIFY(field != s.model().lines.end() && panel != s.model().lines.end());
        // The tab click further down needs a second page to go to.
        QVERIFY(s.project().addTab(panel, "Second"));
        // Taken after the drawing above, so a later difference can only come from the time the
        // preview was open.
        const std::string before = s.project().fileBytes();

        QTest::keyClick(s.surface, Qt::Key_R, Qt::ControlModifier);
        QWidget* live = s.designer->commands().arrangeCommands().livePreview();
        QVERIFY(live);
        QVERIFY(QTest::qWaitForWindowExposed(live));
        // Typing into its text field types there, not into the project.
        auto* edit = live->findChild<QLineEdit*>();
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, "hello");
        QCOMPARE(edit->text(), QStringLiteral("hello"));
        // Its panel changes page by a click on a tab.
        auto* tabs = live->findChild<QTabBar*>();
        QVERIFY(tabs);
        // Starting on page 0 is what makes page 1 after the click a proof that the click worked.
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        // A button there takes a click.
        const auto buttons = live->findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        QSignalSpy clicked(buttons.front(), &QAbstractButton::clicked);
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        // The key goes to the field inside the preview, and livePreview() turns null once the
        // window is gone, which may take a few events.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !s.designer->commands().arrangeCommands().livePreview(); }));
        QCOMPARE(s.project().fileBytes(), before);
        QVERIFY(s.readsBackAsItself());
    }

    void theItemsFollowTheSelection() {
        Session s;
        QVERIFY(s.open(false));
        s.click({15, 15});  // A alone: only centring can act
        QVERIFY(!s.clickArrangeItem(QStringLiteral("Align left edges")));
        // A has to stay selected through this, because the Ctrl click below adds C to it.
        QTest::keyClick(s.surface, Qt::Key_Escape);
        // The toolbar, once shown, follows the selection as it changes.
        QToolBar* bar = s.designer->commands().arrangeCommands().toolBar();
        bar->show();
        QVERIFY(QTest::qWaitFor([bar] { return bar->isVisible(); }));
        QAction* alignLeft = bar->actions().front();
        QVERIFY(!alignLeft->isEnabled());
        s.click({160, 130}, Qt::ControlModifier);
        // The toolbar may catch up with the selection only after events have run, so the action is
        // waited for.
        QVERIFY(QTest::qWaitFor([alignLeft] { return alignLeft->isEnabled(); }));
        QTest::mouseClick(bar->widgetForAction(alignLeft), Qt::LeftButton);
        // C was clicked last and leads, so A takes its left edge of 150.
        QCOMPARE(s.x("#Button_A"), 150);
        QVERIFY(s.readsBackAsItself());
    }
};

QTEST_MAIN(ArrangeTest)
#include "arrange_test.moc"
