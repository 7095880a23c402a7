// Starting the designer in each shipped language: the translation is copied
// into the working folder and the furniture speaks it, Greek letters decoded
// from their own code page.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui/shell/designer.h"
#include "gui/shell/shipped_catalogs.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/panel_design_area.h"

using namespace fw::gui;

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so a caller comparing
// two results must first know that one of them has content. The file is opened without text mode,
// which keeps carriage returns, so comparisons are byte for byte.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only builds the path and does not look at the disk: for "Greek" it is Catalogs/Greek/Formwright
// Language.Catalog under the given folder.
QString catalogIn(const QString& folder, const QString& language) {
    return QDir(folder).filePath(QStringLiteral("Catalogs/%1/Formwright Language.Catalog").arg(language));
}

}  // namespace

// The tests share no members. Each makes a temporary working folder of its own, and those that
// start a designer write Formwright.prefs there first, because the start is what reads it. The
// folder is declared before the designer, so it is removed only after the designer is gone.
class LanguageStartTest : public QObject {
    Q_OBJECT

private slots:
    void theCatalogsInstalledBesideTheProgramComeFirst() {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString installed = prefix.filePath(QStringLiteral("share/formwright/catalogs"));
        const QString program = prefix.filePath(QStringLiteral("libexec/formwright"));
        // Both folders are left empty: the lookup is expected to accept the installed folder
        // because it exists, without any catalog inside.
        QVERIFY(QDir().mkpath(installed) && QDir().mkpath(program));
        QCOMPARE(shippedCatalogsFolderFor(program), QDir::cleanPath(installed));
        // A program without them, run from its build folder, takes the source tree's.
        const QString source = shippedCatalogsFolderFor(prefix.path());
        // An empty answer would pass this line as well; the next one asks for a real catalog file.
        QVERIFY(!source.startsWith(prefix.path()));
        QVERIFY(QFileInfo(QDir(source).filePath(QStringLiteral("Greek/Formwright Language.Catalog"))).isFile());
    }

    // An outdated settings file is set aside, and the box that says so is
    // shown once, over the started designer, with the catalog's title and
    // text; the next start has nothing to say.
    void anOutdatedSettingsFileIsSetAsideWithAWord() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // 399 is one below the 400 the other tests write for settings that are kept. UseMDI = 1
        // differs from the default layout, so the Panel check further down shows that nothing was
        // taken from this file.
        const QByteArray outdated("PreferenceVersion = 399\r\n[Global]\r\nUseMDI = 1\r\n");
        QFile prefs(folder.filePath(QStringLiteral("Formwright.prefs")));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write(outdated);
        prefs.close();

        QStringList shown;
        QTimer closer;
        closer.setInterval(0);
        // The box is modal and the comparison follows straight after start(), so it has to be
        // answered from within its own event loop. A timer of interval 0 fires there whenever the
        // loop is idle; without it the start would wait for a click. The cast gives null while no
        // message box is up.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Every box adds an entry, so a second one would make the list differ from the single
            // expected string.
            shown << box->windowTitle() + QStringLiteral(" | ") + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        closer.start();
        const std::string path = QFile::encodeName(folder.path()).toStdString();
        {
            // The inner scope ends this designer before another one starts on the same folder.
            Designer designer(path);
            QVERIFY(designer.start(""));
            QCOMPARE(shown, QStringList{QStringLiteral("Wrong preferences file | The preferences file is an old "
                                                       "version, it is renamed to Formwright.OLDprefs")});
            QCOMPARE(readAll(folder.filePath(QStringLiteral("Formwright.OLDprefs"))), outdated);
            QCOMPARE(designer.state().layout, DesignLayout::Panel);  // the defaults, as on a first start
            QVERIFY(designer.mainWindow().isVisible());
        }
        // Emptied so that the last check sees the second start alone; the timer is still running
        // and would record and close a box there too.
        shown.clear();
        Designer again(path);
        QVERIFY(again.start(""));
        QVERIFY(shown.isEmpty());
    }

    // Settings that name no language yet: the start takes the language the
    // environment asks messages in, where a translation ships (LC_ALL before
    // LC_MESSAGES before LANG), as the language of its settings, which the
    // next save writes; otherwise it stays English.
    void theFirstLanguageIsTheUsers_data() {
        // An empty value in the first three columns means the variable is unset for that row.
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("selectionTool");
        QTest::newRow("lang") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << QStringLiteral("Deutsch")
                              << QStringLiteral("Auswahlwerkzeug");
        QTest::newRow("messages-before-lang") << QByteArray() << QByteArray("el_GR.UTF-8") << QByteArray("de_DE.UTF-8")
                                              << QStringLiteral("Greek") << QString::fromUtf8("Εργαλείο επιλογής");
        // The first variable set decides even when its language does not ship: sv_SE in LC_ALL
        // gives English, and the German in LANG is not tried.
        QTest::newRow("unshipped") << QByteArray("sv_SE.UTF-8") << QByteArray() << QByteArray("de_DE.UTF-8")
                                   << QStringLiteral("English") << QStringLiteral("Selection tool");
    }
    void theFirstLanguageIsTheUsers() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, language);
        QFETCH(QString, selectionTool);
        // qgetenv gives a null array for a variable that is not set, which the restoring loop
        // tells apart from one set to an empty value.
        const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        const QByteArray wanted[] = {lcAll, lcMessages, lang};
        for (int i = 0; i < 3; ++i) wanted[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], wanted[i]);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile prefs(folder.filePath(QStringLiteral("Formwright.prefs")));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        // Version 400 keeps the file from being set aside as outdated, which would bring up a
        // modal box that nothing here closes.
        prefs.write("PreferenceVersion = 400\r\n[Global]\r\nUseMDI = 0\r\n");
        prefs.close();
        {
            Designer designer(QFile::encodeName(folder.path()).toStdString());
            // The result is kept rather than checked at once: a failing QVERIFY returns from the
            // function, and the environment would stay changed for the rows and tests that follow.
            const bool started = designer.start("");
            for (int i = 0; i < 3; ++i) saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
            QVERIFY(started);
            QCOMPARE(QString::fromStdString(designer.state().settings().currentLanguage), language);
            const ToolButtonList& buttons = designer.mainWindow().toolButtons();
            QVERIFY(buttons.find(kSelectionTool));
            QCOMPARE(buttons.find(kSelectionTool)->tooltip, selectionTool);
        }
    }

    void theFurnitureSpeaksTheChosenLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<QString>("selectionTool");
        QTest::addColumn<QString>("newWindow");
        QTest::addColumn<QString>("codeViewer");
        // The words are written here as a reader of the language would type
        // them, not taken from the catalogs, so a wrong decoding shows.
        const char* rows[][4] = {
            {"Deutsch", "Auswahlwerkzeug", "Neues Fenster", "Codeansicht"},
            {"Dutch", "Selectiegereedschap", "Nieuw venster", "Codeweergave"},
            {"Francais", "Outil de sélection", "Nouvelle fenêtre", "Visionneuse de code"},
            {"Greek", "Εργαλείο επιλογής", "Νέο παράθυρο", "Προβολή κώδικα"},
            {"Italian", "Strumento di selezione", "Nuova finestra", "Visualizzatore codice"},
            {"Portuguese", "Ferramenta de seleção", "Nova janela", "Visualizador de código"},
            {"Spanish", "Herramienta de selección", "Nueva ventana", "Visor de código"},
        };
        // The first column serves as row name, as CurrentLanguage and as catalog folder name, so
        // it must match the shipped folder exactly.
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << false << QString::fromUtf8(row[1])
                                  << QString::fromUtf8(row[2]) << QString::fromUtf8(row[3]);
        // Index 3 is the Greek row of the table above; a row inserted before it shifts the index.
        QTest::newRow("Greek-mdi") << QStringLiteral("Greek") << true << QString::fromUtf8(rows[3][1])
                                   << QString::fromUtf8(rows[3][2]) << QString::fromUtf8(rows[3][3]);
    }

    void theFurnitureSpeaksTheChosenLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, mdi);
        QFETCH(QString, selectionTool);
        QFETCH(QString, newWindow);
        QFETCH(QString, codeViewer);

        const QString shipped = shippedCatalogsFolderFor(QString());
        QVERIFY(!shipped.isEmpty());
        const QByteArray shippedBytes =
            readAll(QDir(shipped).filePath(language + QStringLiteral("/Formwright Language.Catalog")));
        // Without this check, a missing shipped catalog and a missing copy would both read as
        // empty and compare equal.
        QVERIFY(!shippedBytes.isEmpty());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile prefs(folder.filePath(QStringLiteral("Formwright.prefs")));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        // The language names are plain ASCII, so Latin-1 loses nothing. The Greek-mdi row writes
        // CurrentLanguage = Greek and UseMDI = 1.
        prefs.write(QStringLiteral("PreferenceVersion = 400\r\n[Global]\r\nCurrentLanguage = %1\r\nUseMDI = %2\r\n")
                        .arg(language)
                        .arg(mdi ? 1 : 0)
                        .toLatin1());
        prefs.close();

        Designer designer(QFile::encodeName(folder.path()).toStdString());
        QVERIFY(designer.start(""));
        QCOMPARE(readAll(catalogIn(folder.path(), language)), shippedBytes);

        const ToolButtonList& buttons = designer.mainWindow().toolButtons();
        QVERIFY(buttons.find(kSelectionTool) && buttons.find(170));
        QCOMPARE(buttons.find(kSelectionTool)->tooltip, selectionTool);
        // The tooltip holds the translated words, a tab and the shortcut, which is the same in
        // every language: "Neues Fenster\tCtrl+N" for Deutsch.
        QCOMPARE(buttons.find(170)->tooltip, newWindow + QStringLiteral("\tCtrl+N"));
        // The list entry and the widget are checked separately; the widget's tooltip may carry
        // more text around the words.
        QVERIFY(buttons.find(kSelectionTool)->widget->toolTip().contains(selectionTool));

        // The viewer's name appears in a different place in each layout: the title of its own
        // window with UseMDI = 1, the text of tab 0 otherwise. The cast relies on UseMDI = 0
        // having produced a PanelDesignArea.
        DesignArea* area = designer.mainWindow().designArea();
        if (mdi)
            QCOMPARE(area->windowFrame(kCodeViewerWindowNumber)->windowTitle(), codeViewer);
        else
            QCOMPARE(static_cast<PanelDesignArea*>(area)->tabs()->tabText(0), codeViewer);
    }
};

// Supplies main() with the QApplication that the designer's widgets need; the moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(LanguageStartTest)
#include "language_start_test.moc"
