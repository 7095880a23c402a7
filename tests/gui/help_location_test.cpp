// Finding the shipped help pages: beside an installed program, else in the
// source tree a program run from its build folder came from.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/workbench/help_location.h"

namespace {

// cleanPath folds the ".." parts away in the text alone, so the tests can compare this path as a
// string with the one the lookup returns.
QString sourceTreeIndex() {
    return QDir::cleanPath(QStringLiteral(FW_FIXTURES_DIR "/../../docs/help/index.html"));
}

// The parent folders are made first, because opening a QFile for writing does not create them. The
// file is closed as it goes out of scope, before the caller looks for it.
bool writeFile(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("<!DOCTYPE html>\n") > 0;
}

}  // namespace

class HelpLocationTest : public QObject {
    Q_OBJECT

private slots:
    void installedPagesBesideTheProgramComeFirst() {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString index = prefix.filePath(QStringLiteral("share/formwright/help/index.html"));
        QVERIFY(writeFile(index));
        const QString program = prefix.filePath(QStringLiteral("libexec/formwright"));
        // Only the folder is made, with no program in it: the lookup takes the folder a program
        // would lie in.
        QVERIFY(QDir().mkpath(program));
        QCOMPARE(fw::gui::helpIndexPathFor(program), QDir::cleanPath(index));
    }

    void aHelpFolderWithoutIndexIsPassedOver() {
        QTemporaryDir prefix;
        // A stylesheet alone makes the help folder exist without its index, so a lookup that
        // tested only for the folder would fail here.
        QVERIFY(writeFile(prefix.filePath(QStringLiteral("share/formwright/help/style.css"))));
        const QString program = prefix.filePath(QStringLiteral("libexec/formwright"));
        QVERIFY(QDir().mkpath(program));
        QCOMPARE(fw::gui::helpIndexPathFor(program), sourceTreeIndex());
    }

    void aProgramInItsBuildFolderOpensTheSourcePages() {
        // The expected page must really exist, or the comparisons below could agree on a path that
        // leads nowhere.
        QVERIFY(QFileInfo(sourceTreeIndex()).isFile());
        QCOMPARE(fw::gui::helpIndexPath(), sourceTreeIndex());
        QCOMPARE(fw::gui::helpIndexPathFor(QString()), sourceTreeIndex());
    }
};

QTEST_GUILESS_MAIN(HelpLocationTest)
#include "help_location_test.moc"
