// Recovery copies: a designer killed with SIGKILL after its copy is written
// leaves the changes to the next start, which restores them without
// touching the project file until Save; saving, discarding and a clean quit
// leave no copy; a copy that cannot be written disturbs nothing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "core/files/recovery.h"
#include "gui/shell/designer.h"
#include "gui/shell/recovery_keeper.h"
#include "gui/workbench/main_window.h"

using namespace fw;
using namespace fw::gui;

namespace {

// The project each test starts from: one empty window of 400 by 200. It is written and read back
// without newline translation, so the CRLF line ends survive and the file can be compared byte for
// byte.
const char* kProject =
    "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\n\r\nEnumeration\r\nEndEnumeration\r\n\r\n"
    "Procedure Open_Window_0()\r\n"
    "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Window 0\",  #KX_Window_SystemMenu | #KX_Window_TitleBar)\r\n"
    "    \r\n  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n";

// A file that cannot be opened reads as empty, which a comparison with kProject reports as a
// difference.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The const_cast serves only to reach project(); the lines are read, not changed. The part may
// stand anywhere in a line.
bool hasLine(const Designer& d, const std::string& part) {
    for (const DesignLine& l : const_cast<Designer&>(d).project().model().lines)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

// Waits of 20 and 200 ms let a copy follow a change well within the 5 seconds the tests allow. The
// chooser answers at once in place of a question to the user, and captures the answer by value
// because it is called after this function has returned.
DesignerOptions quickOptions(RecoveryChoice answer) {
    DesignerOptions o;
    o.recoveryQuietTime = std::chrono::milliseconds(20);
    o.recoveryLongestWait = std::chrono::milliseconds(200);
    o.recoveryChooser = [answer](const RecoveryCopy&) { return answer; };
    return o;
}

}  // namespace

// Restoring is tested with a separate process, because a Designer that ends normally in this one
// takes its own copy away. The other tests run a Designer here and follow its copies through
// copyWritten. Either way the copies are counted on disk with listRecoveryCopies(), not by asking
// the designer.
class RecoveryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // m_folder has no trailing slash, so file names are appended with one; folder() adds it for
    // the calls that expect it.
    QString m_folder, m_project;

    std::string folder() const { return m_folder.toStdString() + "/"; }

    // A designer that made changes through its canvas and properties panel
    // and was killed once its copy was written.
    void killAfterTheCopy() {
        QProcess driver;
        // Keeps the driver's error output out of the text searched for its signal word.
        driver.setProcessChannelMode(QProcess::SeparateChannels);
        driver.start(FW_RECOVERY_DRIVER, {QString::fromStdString(folder()), m_project});
        QVERIFY(driver.waitForStarted());
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The output is collected, since the word may arrive in pieces, such as "wri" and
                // then "tten". A driver that exits early ends the wait at once instead of using up
                // the 15 seconds.
                driver.waitForReadyRead(50);
                said += driver.readAllStandardOutput();
                return said.contains("written") || driver.state() == QProcess::NotRunning;
            },
            15000));
        // The wait also succeeds when the driver has died, so the word itself is checked here,
        // with the driver's output as the failure message.
        QVERIFY2(said.contains("written"), said.constData());
        driver.kill();  // SIGKILL: no clean end
        // The process has to be gone before the next designer starts, because the copy of a
        // running one is not offered for restoring.
        QVERIFY(driver.waitForFinished());
        QCOMPARE(int(listRecoveryCopies(folder()).size()), 1);
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_folder = m_dir->path();
        m_project = m_folder + "/form.kx";
        QFile f(m_project);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kProject);
        QFile prefs(m_folder + "/Formwright.prefs");
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write("PreferenceVersion = 400\r\n[Global]\r\n");
    }
    void cleanup() { m_dir.reset(); }

    void aKilledDesignersChangesComeBack() {
        killAfterTheCopy();
        {
            // Started without a file name, so the project and its name can only come from the
            // copy. The inner scope ends the designer before the last check, which then covers a
            // clean quit as well.
            Designer d(folder(), quickOptions(RecoveryChoice::Restore));
            QVERIFY(d.start(""));
            // These two lines repeat what the driver draws and types; a change there has to be
            // made here too.
            QVERIFY(hasLine(d, "Button_0 = ButtonGadget(#KX_Any, 20, 20, 90, 30, \"Survives\")"));
            QVERIFY(hasLine(d, "CheckBox_0 = CheckBoxGadget(#KX_Any, 20, 60, 120, 20, \"\")"));
            QVERIFY(d.project().isChanged());
            QCOMPARE(QString::fromStdString(d.files().currentFileName()), m_project);
            QCOMPARE(readAll(m_project), QByteArray(kProject));  // untouched until Save
            QVERIFY(d.files().save());
            QVERIFY(readAll(m_project).contains("\"Survives\""));
            // The copy may still be on its way out when save() returns, so the keeper is waited
            // for before the folder is looked at.
            d.recovery().waitUntilWritten();
            QVERIFY(listRecoveryCopies(folder()).empty());
        }
        QVERIFY(listRecoveryCopies(folder()).empty());
    }

    void laterKeepsTheCopyAndDiscardRemovesIt() {
        killAfterTheCopy();
        {
            Designer d(folder(), quickOptions(RecoveryChoice::Later));
            QVERIFY(d.start(""));
            QVERIFY(!hasLine(d, "Survives"));
        }
        // The designer that was told Later has ended by now, and its clean end must not take away
        // a copy left by another.
        QCOMPARE(int(listRecoveryCopies(folder()).size()), 1);
        {
            Designer d(folder(), quickOptions(RecoveryChoice::Discard));
            QVERIFY(d.start(""));
        }
        QVERIFY(listRecoveryCopies(folder()).empty());
    }

    void aCopyIsKeptWhileChangedAndGoesWithTheChanges() {
        Designer d(folder(), quickOptions(RecoveryChoice::Later));
        QVERIFY(d.start(m_project.toStdString()));
        // The spy is in place before the change is made, so the signal cannot slip past it.
        QSignalSpy written(&d.recovery(), &RecoveryKeeper::copyWritten);
        d.project().drawObject({.kind = GadgetKind::Button, .x = 20, .y = 20, .width = 90, .height = 24});
        QVERIFY(written.wait(5000));
        QCOMPARE(int(listRecoveryCopies(folder()).size()), 1);
        // New project, changes given up: the copy goes.
        d.project().newProject(folder(), d.state().settings());
        d.recovery().waitUntilWritten();
        QVERIFY(listRecoveryCopies(folder()).empty());
    }

    // The program's quick end leaves the widgets to the process but must
    // still take the copy of unsaved changes away.
    void theEndBeforeExitRemovesTheCopy() {
        Designer d(folder(), quickOptions(RecoveryChoice::Later));
        QVERIFY(d.start(m_project.toStdString()));
        QSignalSpy written(&d.recovery(), &RecoveryKeeper::copyWritten);
        d.project().drawObject({.kind = GadgetKind::Button, .x = 20, .y = 20, .width = 90, .height = 24});
        QVERIFY(written.wait(5000));
        QCOMPARE(int(listRecoveryCopies(folder()).size()), 1);
        // No waitUntilWritten() follows: the process would exit right after this call, so the copy
        // must be gone when it returns.
        d.endBeforeExit();
        QVERIFY(listRecoveryCopies(folder()).empty());
        QVERIFY(d.project().isChanged());  // nothing was saved behind the user's back
    }

    void aCopyThatCannotBeWrittenDisturbsNothing() {
        // A file where the folder of the copies should be.
        QFile blocker(m_folder + "/Recovery");
        // No folder can be made under a name that a file already has, so writing the copy fails
        // whatever rights the test runs with.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("x");
        blocker.close();
        Designer d(folder(), quickOptions(RecoveryChoice::Later));
        QVERIFY(d.start(m_project.toStdString()));
        QSignalSpy written(&d.recovery(), &RecoveryKeeper::copyWritten);
        d.project().drawObject({.kind = GadgetKind::Button, .x = 20, .y = 20, .width = 90, .height = 24});
        QVERIFY(written.wait(5000));
        // The signal reports failed attempts as well, with false as its argument.
        QCOMPARE(written.first().first().toBool(), false);
        const QString said = d.mainWindow().statusBar()->currentMessage();
        QVERIFY(!said.isEmpty());
        // With the bar emptied, a repeated message would show up in the check after the second
        // attempt.
        d.mainWindow().statusBar()->clearMessage();
        // Editing goes on; the message is not repeated.
        d.project().drawObject({.kind = GadgetKind::Text, .x = 20, .y = 60, .width = 90, .height = 24});
        QVERIFY(hasLine(d, "TextGadget("));
        QVERIFY(written.wait(5000));
        QVERIFY(d.mainWindow().statusBar()->currentMessage().isEmpty());
        QCOMPARE(readAll(m_folder + "/Recovery"), QByteArray("x"));
    }
};

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
