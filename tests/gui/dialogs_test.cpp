// The Preferences, Project options and About dialogs in the running
// designer, driven by clicks on their controls.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <filesystem>

#include "core/files/catalog.h"
#include "core/files/settings.h"
#include "core/version.h"
#include "gui/ui_text.h"
#include "gui/workbench/about_dialog.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/preferences_dialog.h"
#include "gui/workbench/project_options_dialog.h"
#include "support/designer_session.h"

using namespace fw;
using fw::test::DesignerSession;
using Box = fw::gui::PreferencesDialog::Box;

namespace {

// Hands back the dialog while it is still open, so a test can click its controls right after the
// dispatch. The cast gives null when no dialog is open or when the open one is of another type.
gui::PreferencesDialog* openPreferences(gui::Designer& d) {
    d.commands().dispatchCommand(gui::Command::Preferences);
    return qobject_cast<gui::PreferencesDialog*>(d.commands().openDialog());
}

// Near the left end, where a box's indicator is.
void click(QAbstractButton* button) {
    // A check box answers clicks only on its indicator and label, so the middle of a wide one
    // could miss. For push buttons, the same point near the left end works as well.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test starts its own DesignerSession, so no designer state passes
// from one to another.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // OK on an untouched dialog must still write the settings and the English catalog, yet leave
    // the values in memory as they were. Both sides are checked, first the live state and then the
    // files read back.
    void okWithoutChangesKeepsEverySetting() {
        DesignerSession s;
        QVERIFY(s.start());
        // A reference into the running designer: the values set here are the ones the dialog works
        // on, and the later comparison sees whatever OK did to them.
        Settings& settings = s.designer->state().settings();
        settings.useEventProcNew = 1;
        settings.sourceDirectory = "/somewhere/";
        // This and the masks below are copies, not references, so they hold the state from before
        // the dialog opened.
        const Settings before = settings;
        const auto masks = s.project().model().catalog.entries;
        // Removed so that finding the file later proves that OK wrote it. A file that is not there
        // is no error for remove.
        std::filesystem::remove(s.file("Formwright.prefs"));
        gui::PreferencesDialog* dialog = openPreferences(*s.designer);
        QVERIFY(dialog);
        QVERIFY(!dialog->applyButton()->isEnabled());
        click(dialog->okButton());
        QVERIFY(QTest::qWaitFor([&] { return !s.designer->commands().openDialog(); }));
        QVERIFY(settings == before);
        // The sizes are compared first because the loop indexes the live entries by the count of
        // the saved ones.
        QCOMPARE(s.project().model().catalog.entries.size(), masks.size());
        for (std::size_t i = 0; i < masks.size(); ++i) QCOMPARE(s.project().model().catalog.entries[i].mask, masks[i].mask);
        QVERIFY(std::filesystem::exists(s.file("Formwright.prefs")));
        QVERIFY(std::filesystem::exists(catalogPath(s.folder(), "English")));
        // The file is read into a fresh object, apart from the live settings, so the checks below
        // tell what reached the disk.
        Settings reread = defaultSettings(1280, 1024);
        std::vector<KindEntry> entries = makeKindEntries();
        loadSettings(s.folder(), reread, entries);
        QCOMPARE(reread.useEventProcNew, 1);
        QCOMPARE(reread.sourceDirectory, std::string("/somewhere/"));
        QVERIFY(s.designer->mainWindow().isEnabled());
    }

    // Both rows make the same edit, the second grid size set to 12. A step of 10 must follow it to
    // 12 and leave item 32 the only one ticked; a step of 7 must stay 7.
    void gridSizesMoveTheStepThatMatched_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<int>("markedItem");
        QTest::newRow("step-10-becomes-12") << 10 << 12 << 32;
        QTest::newRow("step-7-stays") << 7 << 7 << 0;
    }
    void gridSizesMoveTheStepThatMatched() {
        QFETCH(int, step);
        QFETCH(int, stepAfter);
        QFETCH(int, markedItem);
        DesignerSession s;
        QVERIFY(s.start());
        // Set before the dialog opens, so that the step is already in place when the grid size is
        // edited and applied.
        s.designer->state().settings().defaultGridSize = step;
        gui::PreferencesDialog* dialog = openPreferences(*s.designer);
        dialog->gridList(1)->setCurrentText(QStringLiteral("12"));
        QVERIFY(dialog->applyButton()->isEnabled());
        click(dialog->applyButton());
        QVERIFY(!dialog->applyButton()->isEnabled());
        QCOMPARE(s.designer->state().settings().defaultGridSize, stepAfter);
        // The drawing surface keeps its own grid step, which has to agree with the stored setting
        // after Apply.
        QCOMPARE(s.designer->state().surface.grid, stepAfter);
        // gridList(1), gridSizes[1] and Grid2 are the same entry: the first two count from 0, the
        // command from 1.
        QCOMPARE(s.designer->commands().mainMenuAction(gui::Command::Grid2)->text(), QStringLiteral("Grid 12"));
        // Goes through every grid item, so a tick left on the old one fails as surely as a missing
        // tick on the new one.
        for (gui::Command id : gui::gridItems())
            QCOMPARE(s.designer->commands().mainMenuAction(id)->isChecked(), int(id) == markedItem);
        click(dialog->cancelButton());
        QVERIFY(QTest::qWaitFor([&] { return !s.designer->commands().openDialog(); }));
        // What Apply did stays.
        QCOMPARE(s.designer->state().settings().gridSizes[1], 12);
    }

    // Choosing a language changes only the two information labels; the menus and the stored
    // language wait for Apply. Deutsch is put in the folder beforehand and Greek is not, which
    // covers both ways a catalog can be found.
    void languageShowsItsInformationAtOnceAndTextsOnApply() {
        DesignerSession s;
        // The folder is made first because copy_file does not create missing parent folders.
        std::filesystem::create_directories(s.file("Catalogs/Deutsch"));
        std::filesystem::copy_file(FW_SHIPPED_CATALOGS_DIR "/Deutsch/Formwright Language.Catalog",
                                   s.file("Catalogs/Deutsch/Formwright Language.Catalog"));
        const CatalogInfo german = readCatalogInfo(s.folder(), "Deutsch");
        // Guards the test itself: if this were the English information, the label checks below
        // could pass without the choice having had any effect.
        QVERIFY(german.language != "English");
        QVERIFY(s.start());
        const QString fileMenu = s.designer->mainWindow().menuBar()->actions().at(0)->text();
        gui::PreferencesDialog* dialog = openPreferences(*s.designer);
        dialog->languageList()->setCurrentText(QStringLiteral("Deutsch"));
        QVERIFY(dialog->catalogInfoLabel(0)->text().endsWith(QString::fromStdString(" : " + german.language)));
        QVERIFY(dialog->catalogInfoLabel(1)->text().endsWith(QString::fromStdString(" : " + german.lastUpdated)));
        QCOMPARE(s.designer->mainWindow().menuBar()->actions().at(0)->text(), fileMenu);
        QCOMPARE(s.designer->state().settings().currentLanguage, std::string("English"));
        // A shipped translation the folder has not got yet is copied first,
        // as start-up copies it, and shows its own information.
        const std::string greek = catalogPath(s.folder(), "Greek");
        // Must hold before Greek is chosen, or the byte comparison below would not show that
        // choosing it made the copy.
        QVERIFY(!std::filesystem::exists(greek));
        dialog->languageList()->setCurrentText(QStringLiteral("Greek"));
        QCOMPARE(test::readBytes(greek), test::readBytes(FW_SHIPPED_CATALOGS_DIR "/Greek/Formwright Language.Catalog"));
        QVERIFY(!dialog->catalogInfoLabel(0)->text().contains(QStringLiteral("No Language Catalog Found")));
        QVERIFY(dialog->catalogInfoLabel(0)->text().endsWith(QStringLiteral(" : Greek")));
        // The heading is still English while the date is the Greek catalog's own, since the
        // program's texts have not changed yet.
        QCOMPARE(dialog->catalogInfoLabel(1)->text(), QString::fromUtf8("Last updated : 23 Δεκεμβρίου 2026"));
        QCOMPARE(s.designer->state().settings().currentLanguage, std::string("English"));
        dialog->languageList()->setCurrentText(QStringLiteral("Deutsch"));
        // Presses OK if Apply is disabled; either button has to store Deutsch and change the
        // menus.
        click(dialog->applyButton()->isEnabled() ? dialog->applyButton() : dialog->okButton());
        QCOMPARE(s.designer->state().settings().currentLanguage, std::string("Deutsch"));
        const QString germanMenu = gui::withoutMnemonic(s.designer->mainWindow().menuBar()->actions().at(0)->text());
        QCOMPARE(germanMenu, QString::fromStdString(s.designer->state().texts()[0]));
        QVERIFY(germanMenu != fileMenu);
    }

    void aChosenLanguageNamesTheMenusNowAndAfterARestart_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        // Typed as a reader of the language writes them, so that a catalog
        // decoded in the wrong code page shows here.
        const char* rows[][6] = {
            {"Deutsch", "Datei", "Bearbeiten", "Anordnen", "Projekt", "Hilfe"},
            {"Dutch", "Bestand", "Bewerken", "Schikken", "Project", "Help"},
            {"Francais", "Fichier", "Édition", "Disposition", "Projet", "Aide"},
            {"Greek", "Αρχείο", "Επεξεργασία", "Διάταξη", "Έργο", "Βοήθεια"},
            {"Italian", "File", "Modifica", "Disponi", "Progetto", "Aiuto"},
            {"Portuguese", "Arquivo", "Editar", "Organizar", "Projeto", "Ajuda"},
            {"Spanish", "Archivo", "Edición", "Organizar", "Proyecto", "Ayuda"},
        };
        // Column 0 is the catalog's name and also labels the row; columns 1 to 5 are the menu
        // titles from left to right.
        for (const auto& row : rows) {
            QStringList titles;
            for (int i = 1; i < 6; ++i) titles << QString::fromUtf8(row[i]);
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << titles;
        }
    }
    void aChosenLanguageNamesTheMenusNowAndAfterARestart() {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        // Reads the menu bar afresh on every call and takes the designer as a parameter, so it
        // serves both the first session and the restarted one.
        const auto menuTitles = [](gui::Designer& d) {
            QStringList shown;
            for (QAction* action : d.mainWindow().menuBar()->actions()) shown << gui::withoutMnemonic(action->text());
            return shown;
        };
        const std::string name = language.toStdString();
        DesignerSession s;
        QVERIFY(s.start());
        // The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(menuTitles(*s.designer), (QStringList{"File", "Edit", "Arrange", "Project", "Help"}));
        gui::PreferencesDialog* dialog = openPreferences(*s.designer);
        QVERIFY(dialog);
        dialog->languageList()->setCurrentText(language);
        // A list that cannot be edited ignores a text it does not hold, so this catches a language
        // missing from it before OK is clicked.
        QCOMPARE(dialog->languageList()->currentText(), language);
        click(dialog->okButton());
        QVERIFY(QTest::qWaitFor([&] { return !s.designer->commands().openDialog(); }));
        QCOMPARE(s.designer->state().settings().currentLanguage, name);
        QCOMPARE(menuTitles(*s.designer), titles);

        // The next start reads the catalog now in the folder: the translation
        // shipped with the program, not English texts under its name.

        s.designer.reset();
        // Built from the first session so that it starts on the files that one left behind, after
        // the first designer is gone.
        DesignerSession again(s);
        QVERIFY(again.start());
        QCOMPARE(again.designer->state().settings().currentLanguage, name);
        QCOMPARE(menuTitles(*again.designer), titles);
        // The expected texts below are Greek, so the other six rows end here.
        if (language != QStringLiteral("Greek")) return;
        // The dialogs speak it too, and the catalog's own date is Greek.
        dialog = openPreferences(*again.designer);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8("Προτιμήσεις"));
        QCOMPARE(dialog->catalogInfoLabel(1)->text(), QString::fromUtf8("Τελευταία ενημέρωση : 23 Δεκεμβρίου 2026"));
    }

    // Apply must leave useMDI at 0 even with the box ticked, and only OK turns it to 1, in memory
    // and in the file.
    void useMdiIsStoredOnlyOnOk() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::PreferencesDialog* dialog = openPreferences(*s.designer);
        click(dialog->box(Box::UseMDI));
        click(dialog->applyButton());
        QCOMPARE(s.designer->state().settings().useMDI, 0);
        click(dialog->okButton());
        QCOMPARE(s.designer->state().settings().useMDI, 1);
        // The running designer keeps its panel layout although the setting is now 1.
        QCOMPARE(s.designer->state().layout, gui::DesignLayout::Panel);
        Settings reread = defaultSettings(1280, 1024);
        std::vector<KindEntry> entries = makeKindEntries();
        loadSettings(s.folder(), reread, entries);
        QCOMPARE(reread.useMDI, 1);
    }

    void officeMenuRebuildsTheMenu() {
        DesignerSession s;
        QVERIFY(s.start());
        QVERIFY(!s.designer->commands().mainMenuAction(gui::Command::NewWindow)->icon().isNull());
        gui::PreferencesDialog* dialog = openPreferences(*s.designer);
        click(dialog->box(Box::UseOfficeMenu));
        click(dialog->applyButton());
        // The action is looked up again instead of being kept from before Apply, because a rebuilt
        // menu need not hold the same object.
        QVERIFY(s.designer->commands().mainMenuAction(gui::Command::NewWindow)->icon().isNull());
    }

    void projectOptionsThroughTheDoor() {
        DesignerSession s;
        QVERIFY(s.start());
        s.designer->commands().dispatchCommand(gui::Command::ProjectOptions);
        auto* dialog = qobject_cast<gui::ProjectOptionsDialog*>(s.designer->commands().openDialog());
        QVERIFY(dialog);
        QVERIFY(!dialog->box(0)->isEnabled());
        QVERIFY(!dialog->box(5)->isEnabled());
        // The box has to start unticked, so that the single click below turns the option on, not
        // off.
        QVERIFY(!dialog->box(1)->isChecked());
        // Taken before the click, to show that the option changes the bytes the project would be
        // saved with, not just the model.
        const std::string before = s.project().fileBytes();
        click(dialog->box(1));
        // The button is found by its object name, so renaming it in the dialog breaks this test.
        click(dialog->findChild<QPushButton*>(QStringLiteral("ok")));
        QCOMPARE(s.project().model().options.eventProcedures, 1);
        QVERIFY(s.project().fileBytes() != before);
        QVERIFY(s.project().isChanged());
        QVERIFY(s.invariantHolds());
    }

    void aboutShowsTheVersion() {
        DesignerSession s;
        QVERIFY(s.start());
        s.designer->commands().dispatchCommand(gui::Command::About);
        auto* about = qobject_cast<gui::AboutDialog*>(s.designer->commands().openDialog());
        QVERIFY(about);
        // The text is passed with its length, so it does not depend on a terminating zero.
        QVERIFY(about->shownText().startsWith(QString::fromLatin1(kVersionText.data(), int(kVersionText.size()))));
        QVERIFY(about->shownText().contains(QStringLiteral("GPL-3.0-or-later")));  // the licence
        QCOMPARE(about->size(), QSize(405, 335));
        // Return alone has to close the dialog, without a click on a button.
        QTest::keyClick(about, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !s.designer->commands().openDialog(); }));
        QCOMPARE(s.designer->state().armedTool, 74);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
