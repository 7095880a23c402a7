// What a keyboard and a screen reader find: every tool button is a named
// button that can be pressed and reached with Tab, every properties field is
// named by its label, and the menus open with Alt and a letter or with F10.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "gui/shell/designer.h"
#include "gui/ui_text.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/properties_panel.h"
#include "gui/workbench/tool_button.h"
#include "support/designer_fixture.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;

// Starts a whole designer for each test, puts questions to its live widgets through Qt's
// accessibility interfaces and sends them key events, then compares the answers with the tool
// table, the labels or the designer's state. The fixture is local to the test function, so a tool
// armed or a menu opened does not carry over to the next run. The tool button and menu tests take
// the layout from their data rows; the label test starts with mdi false alone.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a slot with its data slot by the _data ending and runs it once for each row;
    // QFETCH then reads the column called mdi.
    void toolButtonsAreNamedButtonsThatPress_data() { test::bothLayouts(); }
    void toolButtonsAreNamedButtonsThatPress() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        Designer& d = *f.designer;
        int named = 0;
        for (const ToolButton& button : d.mainWindow().toolButtons().buttons()) {
            if (!button.widget) continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button.widget);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::Button);
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(button.id)));
            QVERIFY2(!name.contains(QLatin1Char('<')) && !name.contains(QLatin1Char('\t')), qPrintable(name));
            // The name has to be the start of the tooltip, so a name worded differently from the
            // tooltip fails even if it is not empty.
            QVERIFY(button.tooltip.startsWith(name));
            ++named;
        }
        // Without a count the loop would pass even if no entry had a widget; at least 31 must have
        // been checked.
        QVERIFY(named > 30);

        // The screen reader's press arms the toolbox's String tool.
        const ToolButton* string = d.mainWindow().toolButtons().find(75);
        QVERIFY(string && string->widget);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(string->widget);
        QVERIFY(face->actionInterface());
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(d.state().armedTool, 75);

        // From the keyboard: Space presses the focused Button tool, Tab goes
        // on to the next tool, Return presses that one.
        const ToolButton* button = d.mainWindow().toolButtons().find(74);
        button->widget->setFocus(Qt::TabFocusReason);
        // Focus may arrive only after events have run, and Tab moves on from the focused widget,
        // so the keys wait for it.
        QVERIFY(QTest::qWaitFor([&] { return button->widget->hasFocus(); }));
        QTest::keyClick(button->widget, Qt::Key_Space);
        QCOMPARE(d.state().armedTool, 74);
        QTest::keyClick(button->widget, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next && next != button->widget);
        QCOMPARE(QAccessible::queryAccessibleInterface(next)->role(), QAccessible::Button);
        QTest::keyClick(next, Qt::Key_Return);
        // Which tool comes next is left open: it is enough that 74 is no longer the armed one.
        QVERIFY(d.state().armedTool != 74);
    }

    void fieldsAreNamedByTheirLabels() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        const std::pair<QLabel*, QWidget*> pairs[] = {
            {fields.nameLabel, fields.name},       {fields.textLabel, fields.text},
            {fields.numberLabels[0], fields.x},    {fields.numberLabels[3], fields.height},
            {fields.toolTipLabel, fields.toolTip}, {fields.balloonTitleLabel, fields.balloonTitle},
        };
        for (const auto& [label, field] : pairs) {
            // An empty label would match an empty name below, so it is ruled out first.
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), label->text());
        }
    }

    void menusOpenWithAltAndALetterOrF10_data() { test::bothLayouts(); }
    void menusOpenWithAltAndALetterOrF10() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        MainWindow& window = f.designer->mainWindow();
        QMenuBar* bar = window.menuBar();
        // Each title has a letter of its own.
        QString keys;
        for (QAction* title : bar->actions()) {
            const qsizetype at = title->text().indexOf(QLatin1Char('&'));
            // indexOf gives -1 without an ampersand, and an ampersand at the very end has no
            // letter after it; both fail here.
            QVERIFY2(at >= 0 && at + 1 < title->text().size(), qPrintable(title->text()));
            const QChar key = title->text()[at + 1].toLower();
            QVERIFY(!keys.contains(key));
            // Letters gather in menu order, lower-cased so that F and f clash, which makes keys[1]
            // the second menu's letter further down.
            keys += key;
        }
        QMenu* file = bar->actions().front()->menu();
        QMenu* edit = bar->actions().at(1)->menu();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key_F10);
        QVERIFY(QTest::qWaitFor([&] { return file->isVisible(); }));
        // Open, its items have keys of their own too.
        QString itemKeys;
        for (QAction* item : file->actions()) {
            if (item->isSeparator()) continue;
            const qsizetype at = item->text().indexOf(QLatin1Char('&'));
            if (at < 0) continue;
            const QChar key = item->text()[at + 1].toLower();
            QVERIFY2(!itemKeys.contains(key), qPrintable(item->text()));
            itemKeys += key;
        }
        QVERIFY(itemKeys.size() >= 4);
        QTest::keyClick(file, Qt::Key_Escape);
        // The first Escape closes the menu, the second goes to the bar so that it gives up
        // keyboard navigation before Alt is tried.
        QTest::keyClick(bar, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !file->isVisible(); }));

        // keyClick takes a plain char here; a second title of "&Edit" would give 'e' and so send
        // Alt+E.
        QTest::keyClick(&window, keys[1].toLatin1(), Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(f.readsBackAsItself());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
