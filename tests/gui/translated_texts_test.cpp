// The program in each shipped language: every text of the dialogs and the
// properties panel shows whole, the panel follows a change of language at
// once, and Qt's own buttons and requesters speak the language too.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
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

#include "gui/qt_toolkit.h"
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

// Drags the design-area grip far to the left: the left column as narrow as
// it goes.
void narrowestLeftColumn(gui::MainWindow& window) {
    gui::Grip* grip = window.designAreaGrip();
    const QPoint start(1, grip->height() / 2);
    const QPoint from = grip->mapToGlobal(start);
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    QTest::mouseMove(grip, grip->mapFromGlobal(from + QPoint(-200, 0)));
    QTest::mouseMove(grip, grip->mapFromGlobal(from + QPoint(-400, 0)));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(from + QPoint(-400, 0)));
}

gui::PreferencesDialog* openPreferences(gui::Designer& d) {
    d.commands().dispatchCommand(gui::Command::Preferences);
    auto* dialog = qobject_cast<gui::PreferencesDialog*>(d.commands().openDialog());
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// What Qt's own boxes show: the Yes button of a question the toolkit asks,
// and the font requester's title, each read from the live box and closed.
struct QtOwnTexts {
    QString yes;
    QString fontRequester;
};

QtOwnTexts qtOwnTexts() {
    QtOwnTexts shown;
    gui::QtToolkit toolkit;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown.yes = box->button(QMessageBox::Yes)->text();
            box->button(QMessageBox::No)->click();
        } else if (auto* fonts = qobject_cast<QFontDialog*>(modal)) {
            shown.fontRequester = fonts->windowTitle();
            fonts->reject();
        }
    });
    closer.start();
    toolkit.ask(Question::ConfirmDiscard, {});
    toolkit.requestFont({});
    return shown;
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
        narrowestLeftColumn(window);
        gui::PropertiesPanel& panel = d.propertiesPanel();
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 20, 20));
        QVERIFY(QTest::qWaitFor([&] { return panel.subject() == gui::PropertiesPanel::Subject::Object; }));
        QStringList clipped = clippedTexts(&window);
        if (!showsWhole(panel.fields().font)) clipped << QStringLiteral("font list: ") + panel.fields().font->currentText();
        keepPicture(&window, QStringLiteral("main-%1").arg(language));

        // The sizes the dialogs are drawn for are the least they take; the
        // English texts need no more.
        const bool english = language == QStringLiteral("English");
        gui::PreferencesDialog* preferences = openPreferences(d);
        QVERIFY(preferences);
        QCOMPARE(preferences->height(), 403);
        QVERIFY(english ? preferences->width() == 590 : preferences->width() >= 590);
        for (int page = 0; page < 3; ++page) {
            preferences->pageTree()->setCurrentItem(preferences->pageTree()->topLevelItem(page));
            QVERIFY(preferences->page(page)->isVisible());
            clipped << clippedTexts(preferences);
            keepPicture(preferences, QStringLiteral("preferences-%1-%2").arg(language).arg(page));
        }
        preferences->cancelButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !d.commands().openDialog(); }));

        d.commands().dispatchCommand(gui::Command::ProjectOptions);
        auto* options = qobject_cast<gui::ProjectOptionsDialog*>(d.commands().openDialog());
        QVERIFY(options);
        QVERIFY(QTest::qWaitForWindowExposed(options));
        QCOMPARE(options->height(), 205);
        QVERIFY(english ? options->width() == 300 : options->width() >= 300);
        clipped << clippedTexts(options);
        keepPicture(options, QStringLiteral("options-%1").arg(language));
        options->reject();

        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QVERIFY(s.invariantHolds());
    }

    // The first start: five toolbox buttons a row, as the toolbox's own
    // width gives them, and a left column that shows the panel whole.
    void theFirstStartShowsTheToolboxFiveARowAndThePanelWhole() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::MainWindow& window = s.designer->mainWindow();
        std::vector<QPoint> toolbox;
        for (const gui::ToolButton& b : window.toolButtons().buttons())
            if (b.group == gui::kToolboxGroup) toolbox.push_back(b.widget->pos());
        QCOMPARE(toolbox.size(), std::size_t(30));
        QCOMPARE(toolbox[4], QPoint(145, 45));
        QCOMPARE(toolbox[5], QPoint(5, 70));
        QCOMPARE(window.toolboxWidth(), 185);
        QStringList clipped = clippedTexts(&s.designer->propertiesPanel());
        narrowestLeftColumn(window);
        clipped << clippedTexts(&window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QVERIFY(showsWhole(s.designer->propertiesPanel().fields().font));
    }

    // Another language chosen in the Preferences reaches the properties
    // panel at once, in both layouts, and the panel keeps its texts whole.
    void aChangeOfLanguageReachesThePanelAtOnce_data() {
        QTest::addColumn<bool>("mdi");
        QTest::newRow("tabs") << false;
        QTest::newRow("child windows") << true;
    }
    void aChangeOfLanguageReachesThePanelAtOnce() {
        QFETCH(bool, mdi);
        DesignerSession s;
        writeLanguageSettings(s, QStringLiteral("English"), mdi);
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 20, 20));
        gui::PropertiesPanel& panel = d.propertiesPanel();
        QVERIFY(QTest::qWaitFor([&] { return panel.subject() == gui::PropertiesPanel::Subject::Object; }));
        narrowestLeftColumn(d.mainWindow());
        const int englishWidth = d.mainWindow().leftColumnWidth();

        gui::PreferencesDialog* preferences = openPreferences(d);
        QVERIFY(preferences);
        preferences->languageList()->setCurrentText(QStringLiteral("Deutsch"));
        QTest::mouseClick(preferences->okButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !d.commands().openDialog(); }));
        QCOMPARE(d.state().settings().currentLanguage, std::string("Deutsch"));

        // Typed as a German reader writes them, so a wrong decoding shows.
        const gui::PropertiesPanel::Fields& f = panel.fields();
        QStringList tabs;
        for (int i = 0; i < panel.count(); ++i) tabs << panel.tabText(i);
        QCOMPARE(tabs, (QStringList{"Eigenschaften", "Objekte", "Code"}));
        QCOMPARE(f.lock->text(), QStringLiteral("Sperren"));
        QCOMPARE(f.eventProcedure->text(), QStringLiteral("Ereignisprozedur"));
        QCOMPARE(f.numberLabels[2]->text(), QStringLiteral("Breite"));
        QCOMPARE(f.numberLabels[3]->text(), QString::fromUtf8("Höhe"));
        QCOMPARE(f.fontLabel->text(), QStringLiteral("Gadget-Schrift"));
        QCOMPARE(f.font->currentText(), QString::fromUtf8("Standardschrift für Gadgets"));
        QCOMPARE(f.balloon->title(), QStringLiteral("Sprechblasen-Optionen"));
        QCOMPARE(f.icons[3]->text(), QStringLiteral("Ohne"));
        QCOMPARE(f.balloonTitleLabel->text(), QStringLiteral("Sprechblasen-Titel"));
        // The window's fields speak it too once the window is the subject.
        s.project().deselectAll();
        QVERIFY(QTest::qWaitFor([&] { return panel.subject() == gui::PropertiesPanel::Subject::Window; }));
        QCOMPARE(f.textLabel->text(), QStringLiteral("Titel"));

        QVERIFY(d.mainWindow().leftColumnWidth() > englishWidth);
        QStringList clipped = clippedTexts(&d.mainWindow());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QVERIFY(showsWhole(f.font));
        QVERIFY(s.invariantHolds());
    }

    // Qt's own buttons and requesters speak the language chosen at start,
    // and follow a change of it. Typed as readers of each language write
    // them. Qt ships no Greek for them.
    void qtsOwnTextsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("fontRequester");
        const char* rows[][3] = {
            {"Deutsch", "&Ja", "Schriftart auswählen"},    {"Dutch", "&Ja", "Lettertype selecteren"},
            {"Francais", "&Oui", "Choisir une police"},     {"Italian", "&Sì", "Seleziona carattere"},
            {"Spanish", "&Sí", "Seleccionar un tipo de letra"}, {"Portuguese", "&Sim", "Selecionar fonte"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
    }
    void qtsOwnTextsSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        QFETCH(QString, fontRequester);
        DesignerSession s;
        writeLanguageSettings(s, language);
        QVERIFY(s.start());
        QtOwnTexts shown = qtOwnTexts();
        QCOMPARE(shown.yes, yes);
        QCOMPARE(shown.fontRequester, fontRequester);

        gui::PreferencesDialog* preferences = openPreferences(*s.designer);
        QVERIFY(preferences);
        preferences->languageList()->setCurrentText(QStringLiteral("English"));
        QTest::mouseClick(preferences->okButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !s.designer->commands().openDialog(); }));
        shown = qtOwnTexts();
        QCOMPARE(shown.yes, QStringLiteral("&Yes"));
        QCOMPARE(shown.fontRequester, QStringLiteral("Select Font"));
    }
};

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
