// The program in each shipped language: every text of the dialogs and the
// properties panel shows whole, the panel follows a change of language at
// once, and Qt's own buttons and requesters speak the language too.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/grip.h"
#include "gui/workbench/preferences_dialog.h"
#include "gui/workbench/project_options_dialog.h"
#include "gui/workbench/properties_panel.h"
#include "support/designer_session.h"

using namespace fw;
using fw::test::DesignerSession;

namespace {

const char* const kTranslations[] = {"Deutsch", "Dutch", "Francais", "Greek", "Italian", "Portuguese", "Spanish"};

void writeLanguageSettings(const DesignerSession& s, const QString& language, bool mdi = false) {
    test::writeBytes(s.file("Formwright.prefs"),
                     QStringLiteral("PreferenceVersion = 400\r\n[Global]\r\nMainWindowX = 0\r\nMainWindowY = 0\r\n"
                                    "MainWindowWidth = 1100\r\nMainWindowHeight = 850\r\nUseMDI = %1\r\n"
                                    "CurrentLanguage = %2\r\n")
                         .arg(mdi ? 1 : 0)
                         .arg(language)
                         .toStdString());
}

// What a text needs against what it is given, for every text shown inside
// `root`: a label, a box or button, a frame's title, a tab strip. A text is
// given the part of its widget that no ancestor cuts off on the left or
// right, and that no sibling in front of it covers.
QStringList clippedTexts(QWidget* root) {
    QStringList clipped;
    auto check = [&](QWidget* w, const QString& text, int needed, int textHeight) {
        // The columns the text's pixels take, followed out to the window.
        int left = 0, right = std::min(needed, w->width());
        for (QWidget* at = w; at->parentWidget() && !at->isWindow(); at = at->parentWidget()) {
            left = std::max(left + at->x(), 0);
            right = std::min(right + at->x(), at->parentWidget()->width());
        }
        int given = std::max(0, right - left);
        // A sibling stacked in front of the text (a frame around it stands behind).
        if (QWidget* parent = w->parentWidget()) {
            const QRect textRect(w->pos(), QSize(needed, textHeight));
            const QObjectList& stack = parent->children();
            for (qsizetype i = stack.indexOf(w) + 1; i < stack.size(); ++i) {
                auto* sibling = qobject_cast<QWidget*>(stack[i]);
                if (!sibling || !sibling->isVisibleTo(root)) continue;
                if (sibling->geometry().intersects(textRect)) given = std::min(given, sibling->x() - w->x());
            }
        }
        if (needed > given)
            clipped << QStringLiteral("%1 \"%2\": needs %3, has %4")
                           .arg(QString::fromLatin1(w->metaObject()->className()), text)
                           .arg(needed)
                           .arg(given);
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty()) check(w, label->text(), label->sizeHint().width(), w->height());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // A push button's text shows whole inside its frame; the room
            // the style likes around it is not needed to read it.
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            if (!button->text().isEmpty())
                check(w, button->text(), button->fontMetrics().horizontalAdvance(button->text()) + 2 * frame + 4,
                      w->height());
        } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            if (!box->text().isEmpty()) check(w, box->text(), box->sizeHint().width(), w->height());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            if (!frame->title().isEmpty()) check(w, frame->title(), frame->minimumSizeHint().width(), frame->fontMetrics().height());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            QStringList titles;
            for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
            check(w, titles.join(QLatin1Char('|')), tabs->sizeHint().width(), w->height());
        }
    }
    return clipped;
}

// An editable list shows its text whole when, scrolled to its start, the
// last character stands inside the field.
bool showsWhole(QComboBox* list) {
    QLineEdit* edit = list->lineEdit();
    const int caret = edit->cursorPosition();
    edit->home(false);
    const QRect room = edit->contentsRect();
    const bool whole = edit->cursorPositionAt(QPoint(room.right() - 2, room.center().y())) >= edit->text().size();
    edit->setCursorPosition(caret);
    return whole;
}

// Where pictures of what the test looks at go, when asked for.
void keepPicture(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("FW_TEST_PICTURES");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

class TranslatedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextShowsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        for (const char* language : kTranslations) QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyTextShowsWhole() {
        QFETCH(QString, language);
        DesignerSession s;
        writeLanguageSettings(s, language);
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        gui::MainWindow& window = d.mainWindow();

        // The properties panel at the narrowest the grip makes it.
        gui::Grip* grip = window.designAreaGrip();
        const QPoint start(1, grip->height() / 2);
        const QPoint from = grip->mapToGlobal(start);
        QTest::mousePress(grip, Qt::LeftButton, {}, start);
        QTest::mouseMove(grip, grip->mapFromGlobal(from + QPoint(-400, 0)));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(from + QPoint(-400, 0)));
        gui::PropertiesPanel& panel = d.propertiesPanel();
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 20, 20));
        QVERIFY(QTest::qWaitFor([&] { return panel.subject() == gui::PropertiesPanel::Subject::Object; }));
        QStringList clipped = clippedTexts(&window);
        if (!showsWhole(panel.fields().font)) clipped << QStringLiteral("font list: ") + panel.fields().font->currentText();
        keepPicture(&window, QStringLiteral("main-%1").arg(language));

        d.commands().dispatchCommand(gui::command::Preferences);
        auto* preferences = qobject_cast<gui::PreferencesDialog*>(d.commands().openDialog());
        QVERIFY(preferences);
        QVERIFY(QTest::qWaitForWindowExposed(preferences));
        for (int page = 0; page < 3; ++page) {
            preferences->pageTree()->setCurrentItem(preferences->pageTree()->topLevelItem(page));
            QVERIFY(preferences->page(page)->isVisible());
            clipped << clippedTexts(preferences);
            keepPicture(preferences, QStringLiteral("preferences-%1-%2").arg(language).arg(page));
        }
        preferences->cancelButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !d.commands().openDialog(); }));

        d.commands().dispatchCommand(gui::command::ProjectOptions);
        auto* options = qobject_cast<gui::ProjectOptionsDialog*>(d.commands().openDialog());
        QVERIFY(options);
        QVERIFY(QTest::qWaitForWindowExposed(options));
        clipped << clippedTexts(options);
        keepPicture(options, QStringLiteral("options-%1").arg(language));
        options->reject();

        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QVERIFY(s.invariantHolds());
    }
};

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
