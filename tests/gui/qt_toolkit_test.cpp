// The Qt side of the seam: what the core asks of the toolkit, answered by
// real widgets and real picture files.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/encoding.h"
#include "core/files/catalog.h"
#include "core/files/catalog_code_page.h"
#include "core/files/file_text.h"
#include "gui/qt_toolkit.h"

// Checks QtToolkit against real tab bars, picture files on disk and modal message boxes. Every
// test that needs a toolkit builds its own, so picture ids and texts do not pass from one test to
// the next. The message tests load the Greek catalog, hand it over with setTexts() and call ask(),
// which returns only once its box is answered. A timer started beforehand therefore does the
// answering: it fires inside the box's event loop, records what the box shows and clicks a button,
// and the checks follow when ask() returns.
class QtToolkitTest : public QObject {
    Q_OBJECT

private slots:
    // The toolkit is given no panel to measure, so its figure has to agree with a tab bar it has
    // never seen. That bar must be on screen first, since its layout settles its height only when
    // it is shown.
    void tabStripHeightIsTheDrawnOne() {
        fw::gui::QtToolkit toolkit;
        QTabWidget panel;
        panel.addTab(new QWidget, QStringLiteral("Tab 1"));
        panel.addTab(new QWidget, QStringLiteral("Options"));
        panel.resize(300, 150);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const int height = toolkit.panelTabStripHeight();
        // Two zeros would pass the comparison below, so a positive height is required first.
        QVERIFY(height > 0);
        QCOMPARE(height, panel.tabBar()->height());
    }

    void picturesLoadFromFilesNamedInTheCodePage() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file name with a letter outside ASCII, as a project names it.
        const std::string cpName = dir.path().toStdString() + "/caf\xe9.png";
        // The byte E9 is é in Windows-1252. Qt saves the file under the decoded name while the
        // toolkit is handed the raw bytes, so loading succeeds only if the toolkit does the same
        // conversion.
        const QString name = QString::fromUtf8(fw::cp1252ToUtf8(cpName));
        // Unequal sides, so that a swapped width and height would be noticed.
        QImage image(40, 24, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(name));

        fw::gui::QtToolkit toolkit;
        const fw::Picture picture = toolkit.loadPicture(cpName);
        QVERIFY(picture.isValid());
        QCOMPARE(picture.width, 40);
        QCOMPARE(picture.height, 24);
        QVERIFY(toolkit.picture(picture.id) != nullptr);
        QCOMPARE(toolkit.fileSize(cpName), QFileInfo(name).size());

        // Loading the same file twice gives two ids, each released on its own: giving up the first
        // must leave the second usable.
        const fw::Picture second = toolkit.loadPicture(cpName);
        QVERIFY(second.id != picture.id);
        toolkit.releasePicture(picture.id);
        QVERIFY(toolkit.picture(picture.id) == nullptr);
        QVERIFY(toolkit.picture(second.id) != nullptr);

        QVERIFY(!toolkit.loadPicture(dir.path().toStdString() + "/missing.png").isValid());
        QCOMPARE(toolkit.fileSize(dir.path().toStdString()), int64_t(-1));  // a folder is no file
    }

    // All users of the placeholder hold the same id, so a release by one of them must not take it
    // from the others.
    void placeholderIsSharedAndSurvivesRelease() {
        fw::gui::QtToolkit toolkit;
        const fw::Picture placeholder = toolkit.placeholderPicture();
        QVERIFY(placeholder.isValid());
        toolkit.releasePicture(placeholder.id);
        QVERIFY(toolkit.picture(placeholder.id) != nullptr);
        QCOMPARE(toolkit.placeholderPicture().id, placeholder.id);
    }

    void aMessageSpeaksTheCatalogAndNamesTheFileAsTheFileSystemSpellsIt() {
        // The Greek catalog's bytes are Windows-1253; a path is the file
        // system's UTF-8 name, or the bytes of a name an older program wrote
        // in Windows-1252. One box shows both, each in its own encoding.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        fw::LanguageText greek;
        fw::CatalogInfo info;
        // The temporary folder holds no catalogs, so the Greek texts come from the shipped folder
        // given last.
        QVERIFY(fw::loadCatalog(dir.path().toStdString(), "Greek", greek, info, fw::CatalogMissing::Keep,
                                FW_SHIPPED_CATALOGS_DIR));
        fw::gui::QtToolkit toolkit;
        // The toolkit gets a pointer, so greek is declared before it and destroyed after it.
        toolkit.setTexts(&greek);

        const QString said = QString::fromUtf8("Δεν είναι δυνατή η αποθήκευση του αρχείου...");
        // CE A9 and C3 BC are well-formed UTF-8 for Ω and ü, so the first path is read as UTF-8.
        // In the second, E9 would need continuation bytes but a full stop follows, so the name can
        // only be Windows-1252.
        const std::pair<std::string, QString> paths[] = {
            {"/tmp/\xCE\xA9mega \xC3\xBC.kx", QString::fromUtf8("/tmp/Ωmega ü.kx")},
            {"/tmp/caf\xe9.kx", QString::fromUtf8("/tmp/café.kx")},
        };
        for (const auto& [path, name] : paths) {
            QString shown;
            QTimer closer;
            // An interval of 0 fires on every pass of the event loop. Ticks that come before the
            // box is up find no message box and simply wait for the next one.
            closer.setInterval(0);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                closer.stop();
                // The text is read before the click, because the click ends the box.
                shown = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            closer.start();
            QCOMPARE(toolkit.ask(fw::Question::SaveFailed, path), fw::Answer::Ok);
            QCOMPARE(shown, said + name);
        }
    }

    // The open and save messages the catalog has no key for come whole from
    // the core, in the catalog's code page: each box shows its text decoded
    // as the catalog is, with its own buttons, and answers with the one
    // clicked.
    void fileMessagesShowTheirTextAndAnswerWithTheButtonClicked_data() {
        // The enums travel as plain ints, which need no metatype declaration, and are cast back in
        // the test.
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("click");  // 0: the default button
        QTest::addColumn<int>("answer");
        QTest::newRow("open-refused") << int(fw::Question::OpenRefused) << int(fw::FileText::OpenNotAFile)
                                      << int(QMessageBox::Warning) << int(QMessageBox::Ok) << int(fw::Answer::Ok);
        QTest::newRow("save-refused") << int(fw::Question::SaveRefused) << int(fw::FileText::SaveNoSafeCopy)
                                      << int(QMessageBox::Critical) << int(QMessageBox::Ok) << int(fw::Answer::Ok);
        // The 0 makes the test click whatever button the box has as its default, so this row also
        // fixes Yes as that default.
        QTest::newRow("copy-taken-by-default")
            << int(fw::Question::RestoreInterruptedSave) << int(fw::FileText::InterruptedSave)
            << int(QMessageBox::Question) << 0 << int(fw::Answer::Yes);
        QTest::newRow("copy-declined") << int(fw::Question::RestoreInterruptedSave)
                                       << int(fw::FileText::InterruptedSave) << int(QMessageBox::Question)
                                       << int(QMessageBox::No) << int(fw::Answer::No);
    }
    void fileMessagesShowTheirTextAndAnswerWithTheButtonClicked() {
        QFETCH(int, question);
        QFETCH(int, text);
        QFETCH(int, icon);
        QFETCH(int, click);
        QFETCH(int, answer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        fw::LanguageText greek;
        fw::CatalogInfo info;
        QVERIFY(fw::loadCatalog(dir.path().toStdString(), "Greek", greek, info, fw::CatalogMissing::Keep,
                                FW_SHIPPED_CATALOGS_DIR));
        fw::gui::QtToolkit toolkit;
        toolkit.setTexts(&greek);
        const std::string message = fw::fileMessage(fw::FileText(text), "Greek", "/home/someone/p.kx", 1);

        QString shown;
        // No message box icon has the value -1, so a box that was never seen cannot pass the icon
        // check.
        int shownIcon = -1;
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            closer.stop();
            shown = box->text();
            shownIcon = int(box->icon());
            QAbstractButton* button =
                click == 0 ? static_cast<QAbstractButton*>(box->defaultButton())
                           : box->button(QMessageBox::StandardButton(click));
            QVERIFY(button);
            button->click();
        });
        closer.start();
        QCOMPARE(int(toolkit.ask(fw::Question(question), message)), answer);
        QCOMPARE(shown, QString::fromStdString(fw::catalogTextToUtf8(message, fw::CodePage::Windows1253)));
        // The closing quote alone would also match a full path; the opening one directly before
        // p.kx shows that the message names the file without its folder.
        QVERIFY(shown.contains(QString::fromUtf8("«p.kx»")));
        QCOMPARE(shownIcon, icon);
    }
};

QTEST_MAIN(QtToolkitTest)
#include "qt_toolkit_test.moc"
