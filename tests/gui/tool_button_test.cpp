// The image buttons of the toolbar and the toolbox, driven by real mouse
// events over a real main window: hover pictures, latching, the groups,
// and the two tooltip styles.
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include "core/model/gadget_kind.h"
#include "core/files/language_text.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/tool_button.h"
#include "gui/workbench/tooltip.h"

using namespace fw::gui;

namespace {

// Toolbox buttons carry their kind's code, toolbar buttons their command.
constexpr int kButton = fw::code(fw::GadgetKind::Button);
// Gadget codes and commands are looked up through the same find(), so both serve as ids in one
// list.
constexpr int kString = fw::code(fw::GadgetKind::String);
constexpr int kOpen = int(Command::ToolbarOpen);
constexpr int kSave = int(Command::ToolbarSave);
constexpr int kSelectionTool = int(Command::SelectionTool);

// The reference is to the list's own entry, so a state read through it later is the state at that
// moment.
const ToolButton& button(MainWindow& window, int id) {
    const ToolButton* b = window.toolButtons().find(id);
    Q_ASSERT(b);
    return *b;
}

// Which of its three pictures the button's widget shows.
QString shown(MainWindow& window, int id) {
    const ToolButton& b = button(window, id);
    // Copies of a pixmap share its cache key until one is changed, so equal keys mean the widget
    // was given that very picture. No pixels are compared here.
    const qint64 key = b.widget->shownPicture().cacheKey();
    if (key == b.pictures.normal.cacheKey()) return QStringLiteral("normal");
    if (key == b.pictures.hover.cacheKey()) return QStringLiteral("hover");
    if (key == b.pictures.pressed.cacheKey()) return QStringLiteral("pressed");
    return QStringLiteral("other");
}

// The button rectangles are in the furniture widget's coordinates, the same ones that mouseMove()
// on it and under() expect.
QPoint centre(MainWindow& window, int id) { return button(window, id).rect.center(); }

// Presses go to the widget under the point, as the window system sends them.
QWidget* under(MainWindow& window, QPoint& point) {
    // The point goes in as furniture coordinates and comes back in those of the widget returned.
    // For a button whose corner is at (40, 30), the point (57, 47) would become (17, 17). Where no
    // child lies under it, the furniture itself is the target and the point stays as it is.
    QWidget* target = window.furniture()->childAt(point);
    if (!target) return window.furniture();
    point = target->mapFrom(window.furniture(), point);
    return target;
}
void click(MainWindow& window, QPoint point) {
    QWidget* target = under(window, point);
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

}  // namespace

// Mouse moves are sent to the furniture widget, clicks to the button under the point. The tests
// look at two things separately: the state kept in the button list and the picture its widget
// shows. They can differ, as they do for a momentary button while it is held down.
class ToolButtonTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window that is built with it, so the texts are destroyed after it.
    fw::LanguageText m_texts = fw::LanguageText::english();
    std::unique_ptr<MainWindow> m_window;

    QWidget* furniture() { return m_window->furniture(); }

private slots:
    void init() {
        // A new window for each test brings back the starting state, with the Button tool latched
        // in the toolbox and nothing hovered.
        m_window = std::make_unique<MainWindow>(MainWindowSetup{}, m_texts);
        m_window->resize(900, 650);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void everyButtonHasThreeDistinctPictures() {
        for (const ToolButton& b : m_window->toolButtons().buttons()) {
            QVERIFY2(!b.pictures.normal.isNull() && !b.pictures.hover.isNull() && !b.pictures.pressed.isNull(),
                     qPrintable(QString::number(b.id)));
            // The size is taken in device-independent units: on a screen with a ratio of 2, a
            // picture of 68 by 68 pixels counts as 34 by 34 and still fits its button.
            QCOMPARE(b.pictures.normal.deviceIndependentSize().toSize(), b.rect.size());
            // Compared pixel by pixel, because two pixmaps made separately have different cache
            // keys even when they look the same.
            QVERIFY(b.pictures.normal.toImage() != b.pictures.hover.toImage());
            QVERIFY(b.pictures.hover.toImage() != b.pictures.pressed.toImage());
        }
    }

    void hoverAndLeaveRestoreTheNormalPicture() {
        QTest::mouseMove(furniture(), centre(*m_window, kOpen));
        // The move takes effect through the event loop, so the check is repeated until the picture
        // changes or the time runs out.
        QTRY_COMPARE(shown(*m_window, kOpen), QStringLiteral("hover"));
        QCOMPARE(button(*m_window, kOpen).state, ToolButtonState::Hover);

        // To the next button: the first one lets go of its hover.
        QTest::mouseMove(furniture(), centre(*m_window, kSave));
        QTRY_COMPARE(shown(*m_window, kSave), QStringLiteral("hover"));
        QCOMPARE(shown(*m_window, kOpen), QStringLiteral("normal"));
        QCOMPARE(button(*m_window, kOpen).state, ToolButtonState::Normal);

        // Off to an empty part of the window.
        QTest::mouseMove(furniture(), QPoint(600, 15));
        // The point (600, 15) has no button under it, so nothing takes over the hover and it must
        // end by itself.
        QTRY_COMPARE(shown(*m_window, kSave), QStringLiteral("normal"));
        QCOMPARE(button(*m_window, kSave).state, ToolButtonState::Normal);
    }

    void theGapBetweenTwoButtonsIsNoButton() {
        // Toolbox buttons are 34 wide and 35 apart: x = 39 is between Button and String.
        QTest::mouseMove(furniture(), centre(*m_window, kString));
        QTRY_COMPARE(shown(*m_window, kString), QStringLiteral("hover"));
        // QRect::right() is the last column inside the rectangle. With a left edge at 5 and a
        // width of 34 it is 38, so one more gives 39, the single free column before String starts
        // at 40.
        const QPoint gap(button(*m_window, kButton).rect.right() + 1, centre(*m_window, kButton).y());
        // Called directly, so that the return value can be seen: 0 stands for no button. The same
        // call must also take the hover away from String.
        QCOMPARE(m_window->toolButtons().trackToolButtons(ToolMouseEvent::Move, gap), 0);
        QCOMPARE(button(*m_window, kString).state, ToolButtonState::Normal);
    }

    void aLatchedButtonStaysPressed() {
        QSignalSpy commands(m_window.get(), &MainWindow::toolCommand);
        QCOMPARE(button(*m_window, kButton).state, ToolButtonState::Pressed);  // armed at start

        click(*m_window, centre(*m_window, kString));
        // One click sends one toolCommand, with the id of the button as its argument.
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.at(0).at(0).toInt(), kString);
        QCOMPARE(button(*m_window, kString).state, ToolButtonState::Pressed);
        QCOMPARE(shown(*m_window, kString), QStringLiteral("pressed"));
        QCOMPARE(button(*m_window, kButton).state, ToolButtonState::Normal);
        QCOMPARE(shown(*m_window, kButton), QStringLiteral("normal"));

        // Clicking it again, or hovering it, changes nothing.
        QTest::mouseMove(furniture(), centre(*m_window, kString) + QPoint(3, 1));
        click(*m_window, centre(*m_window, kString));
        // The count is still 1, so a click on a button that is already latched sends no second
        // command.
        QCOMPARE(commands.size(), 1);
        QCOMPARE(shown(*m_window, kString), QStringLiteral("pressed"));
        // Leaving a momentary button brings back its normal picture, but a latched one has to keep
        // the pressed picture.
        QTest::mouseMove(furniture(), QPoint(600, 15));
        QCOMPARE(shown(*m_window, kString), QStringLiteral("pressed"));
    }

    void latchingReleasesOnlyItsOwnGroup() {
        QSignalSpy commands(m_window.get(), &MainWindow::toolCommand);
        click(*m_window, centre(*m_window, kSelectionTool));
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.at(0).at(0).toInt(), kSelectionTool);
        QCOMPARE(button(*m_window, kSelectionTool).state, ToolButtonState::Pressed);
        // The toolbar is another group: the armed toolbox button stays down.
        QCOMPARE(button(*m_window, kButton).state, ToolButtonState::Pressed);

        // A momentary button of the toolbar releases the latched selection tool.
        click(*m_window, centre(*m_window, kSave));
        // The momentary button sends its command like a latching one, but does not stay down
        // afterwards.
        QCOMPARE(commands.size(), 2);
        QCOMPARE(commands.at(1).at(0).toInt(), kSave);
        QCOMPARE(button(*m_window, kSave).state, ToolButtonState::Hover);  // the mouse is still on it
        QCOMPARE(button(*m_window, kSelectionTool).state, ToolButtonState::Normal);
    }

    void aMomentaryButtonShowsPressedOnlyWhileHeld() {
        // Not const, because under() rewrites it. The press and the release then use the same
        // widget and the same point within it.
        QPoint point = centre(*m_window, kOpen);
        QWidget* target = under(*m_window, point);
        QTest::mousePress(target, Qt::LeftButton, {}, point);
        QCOMPARE(shown(*m_window, kOpen), QStringLiteral("pressed"));
        // Only the picture changes while the button is held; the Pressed state belongs to buttons
        // that are latched.
        QCOMPARE(button(*m_window, kOpen).state, ToolButtonState::Normal);
        QTest::mouseRelease(target, Qt::LeftButton, {}, point);
        QCOMPARE(shown(*m_window, kOpen), QStringLiteral("hover"));
    }

    // Pressing and releasing through the list works without any mouse event, and both the state
    // and the picture must follow.
    void commandsPressAndReleaseEveryButtonOfAnId() {
        ToolButtonList& list = m_window->toolButtons();
        list.pressToolButton(kSelectionTool);
        QCOMPARE(shown(*m_window, kSelectionTool), QStringLiteral("pressed"));
        list.releaseToolButton(kButton);
        QCOMPARE(shown(*m_window, kButton), QStringLiteral("normal"));
        QCOMPARE(button(*m_window, kButton).state, ToolButtonState::Normal);
        list.releaseToolButton(kSelectionTool);
        QCOMPARE(button(*m_window, kSelectionTool).state, ToolButtonState::Normal);
    }

    void tooltipsInBothStyles() {
        const ToolButton& newWindow = button(*m_window, int(Command::ToolbarNewWindow));
        // The stored text has a tab between the name and the shortcut, and each style puts
        // something else in its place.
        QCOMPARE(newWindow.tooltip, QStringLiteral("New window\tCtrl+N"));
        m_window->setToolTipStyle(ToolTipStyle::Plain);
        // The widget was built before the style was set, so setToolTipStyle() has to renew the
        // tooltips of existing buttons.
        QCOMPARE(newWindow.widget->toolTip(), QStringLiteral("New window Ctrl+N"));
        QCOMPARE(button(*m_window, kString).widget->toolTip(), QStringLiteral("StringGadget"));

        m_window->setToolTipStyle(ToolTipStyle::Balloon);
        const QString balloon = newWindow.widget->toolTip();
        // Qt shows a tooltip as HTML only if this test recognises it as such; otherwise the user
        // would see the tags.
        QVERIFY(Qt::mightBeRichText(balloon));
        QTextDocument document;
        // Reading the balloon through a document checks the text the user sees and leaves the
        // markup free to change.
        document.setHtml(balloon);
        QVERIFY(!document.toPlainText().contains(QLatin1Char('\t')));
        QVERIFY(document.toPlainText().startsWith(QStringLiteral("New window")));
        QVERIFY(document.toPlainText().endsWith(QStringLiteral("Ctrl+N")));
    }

    void balloonsShowAmpersandsAndWrapNarrow() {
        const QFont font = QToolTip::font();
        QTextDocument document;
        // Without escaping, <now> would be taken for a tag and be missing from the plain text.
        document.setHtml(balloonToolTip(QStringLiteral("Save & close <now>"), QString(), TipIcon::None, font));
        QCOMPARE(document.toPlainText(), QStringLiteral("Save & close <now>"));

        const QString longText = QStringLiteral(
            "A rather long explanation of what this button does, far wider than any balloon should be allowed to grow");
        document.setHtml(balloonToolTip(longText, QStringLiteral("Title"), TipIcon::Warning, font));
        QString plain = document.toPlainText();
        // Breaks within a paragraph and the ends of paragraphs both have to count as line ends for
        // the split.
        plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
        const QStringList lines = plain.split(QLatin1Char('\n'));
        // More than three lines means the title and at least three lines of text.
        QVERIFY(lines.size() > 3);
        QFontMetrics metrics(font);
        // Plain text shows only the breaks written into the balloon, not those a layout would add,
        // so this proves that balloonToolTip() wraps the text itself. The widths are measured in
        // the font it was given; the title in the first line is left out.
        for (const QString& line : lines.mid(1)) QVERIFY2(metrics.horizontalAdvance(line) <= kBalloonMaximumWidth, qPrintable(line));
        QVERIFY(balloonToolTip(longText, QStringLiteral("Title"), TipIcon::Warning, font).contains(QStringLiteral(":/art/tips/warning.png")));
        // Each tab becomes one space, wherever it stands in the text.
        QCOMPARE(plainToolTip(QStringLiteral("a\tb\tc")), QStringLiteral("a b c"));
    }
};

// Supplies main() with an application object for the widgets. The moc include after it is needed
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(ToolButtonTest)
#include "tool_button_test.moc"
