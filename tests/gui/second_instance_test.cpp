// A second Formwright asked to open a file that a running one has open with
// unsaved changes: it says so and offers to open the file read-only here or
// to bring the other one forward. The other one is a real process (the
// recovery driver) that made changes with the mouse and keys and holds its
// recovery copy; this one is driven by keys, its boxes answered through the
// toolkit's stand-ins.
#include <QProcess>
#include <QtTest>

#include <string>

#include "core/files/recovery.h"
#include "core/commands/file_commands.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "support/designer_session.h"

Q_DECLARE_METATYPE(fw::Answer)

using namespace fw;
using fw::test::DesignerSession;

namespace {

const std::string kProject =
    "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\n\r\nEnumeration\r\nEndEnumeration\r\n\r\n"
    "Procedure Open_Window_0()\r\n"
    "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Shared\",  #KX_Window_SystemMenu | #KX_Window_TitleBar)\r\n"
    "    \r\n  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n";

// The other instance: it edits the file and keeps running with the changes
// unsaved, until the test ends.
class OtherInstance {
public:
    bool start(const std::string& folder, const std::string& project) {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(FW_RECOVERY_DRIVER, {QString::fromStdString(folder + "/"), QString::fromStdString(project)});
        return m_process.waitForStarted() && waitToSay("written");
    }
    // Waits until it has said the word (since it started).
    bool waitToSay(const QByteArray& word) {
        (void)QTest::qWaitFor(
            [&] {
                m_process.waitForReadyRead(20);
                m_said += m_process.readAllStandardOutput();
                return m_said.contains(word) || m_process.state() == QProcess::NotRunning;
            },
            15000);
        return m_said.contains(word);
    }
    bool hasSaid(const QByteArray& word) {
        m_said += m_process.readAllStandardOutput();
        return m_said.contains(word);
    }
    const QByteArray& said() const { return m_said; }
    ~OtherInstance() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QByteArray m_said;
};

void keyOnMainWindow(gui::Designer& d, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&d.mainWindow(), key, modifiers);
}

// File > Save as, as the menu gives it.
void saveAs(gui::Designer& d) { d.commands().mainMenuAction(gui::Command::SaveAs)->trigger(); }

}  // namespace

class SecondInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // Open with Ctrl+O, each way out of the question.
    void openingAFileChangedElsewhere_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("read-only") << Answer::Yes;
        QTest::newRow("switch") << Answer::No;
        QTest::newRow("cancel") << Answer::Cancel;
    }
    void openingAFileChangedElsewhere() {
        QFETCH(Answer, answer);
        DesignerSession s;
        s.writeLayoutSettings(false);
        const std::string file = s.file("shared.kx");
        test::writeBytes(file, kProject);
        OtherInstance other;
        QVERIFY2(other.start(s.folder(), file), other.said().constData());
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        const std::string before = s.project().fileBytes();

        s.files.push_back(file);
        s.answers.push_back(answer);
        keyOnMainWindow(d, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(s.asked, (std::vector<Question>{Question::ChooseProjectToOpen, Question::OpenedElsewhere}));
        // The message names the file, then the two buttons' labels.
        QCOMPARE(s.details.back(),
                 std::string("\x93shared.kx\x94 is open in another Formwright, with changes it has not saved yet. "
                             "Open here as well, a save in one would write over the other\x92s work.\n\nOpen it "
                             "here read-only, or switch to the other Formwright?\x1FOpen read-only\x1FSwitch to "
                             "the other"));

        if (answer != Answer::Yes) {
            // Nothing was opened here; a switch brought the other forward.
            QCOMPARE(d.files().currentFileName(), std::string());
            QCOMPARE(s.project().fileBytes(), before);
            QVERIFY(!d.files().isReadOnly());
            if (answer == Answer::No)
                QVERIFY2(other.waitToSay("shown"), other.said().constData());
            else
                QVERIFY(!other.hasSaid("shown"));
            QVERIFY(!s.outOfAnswers);
            return;
        }

        QCOMPARE(d.files().currentFileName(), file);
        QVERIFY(s.project().fileBytes().starts_with(kProject));  // and the options a save adds
        QVERIFY(d.files().isReadOnly());
        QVERIFY2(d.mainWindow().windowTitle().endsWith(QStringLiteral(" (read-only)")),
                 qPrintable(d.mainWindow().windowTitle()));

        // Save refuses, with the project unchanged and with changes.
        const std::string refusal =
            "Formwright did not save \x93shared.kx\x94: it was opened read-only, because another Formwright has it "
            "open with unsaved changes. Save this version under another name with Save as.";
        for (const bool changed : {false, true}) {
            if (changed) QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
            s.answers.push_back(Answer::Ok);
            keyOnMainWindow(d, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(s.asked.back(), Question::SaveRefused);
            QCOMPARE(s.details.back(), refusal);
            QCOMPARE(test::readBytes(file), kProject);
            QCOMPARE(s.project().isChanged(), changed);
            QVERIFY(s.invariantHolds());
        }
        // So does Save as onto the same file, through another of its names.
        s.files.push_back(s.folder() + "/./shared.kx");
        s.answers.push_back(Answer::Yes);  // replace it
        s.answers.push_back(Answer::Ok);
        saveAs(d);
        QCOMPARE(s.asked.back(), Question::SaveRefused);
        QCOMPARE(test::readBytes(file), kProject);

        // Save as under another name writes it, and the copy is the user's.
        const std::string copy = s.file("mine.kx");
        s.files.push_back(copy);
        saveAs(d);
        QCOMPARE(test::readBytes(copy), s.project().fileBytes());
        QVERIFY(!d.files().isReadOnly());
        QVERIFY(!d.mainWindow().windowTitle().contains(QStringLiteral("read-only")));
        QCOMPARE(test::readBytes(file), kProject);
        QVERIFY(!s.outOfAnswers);
        QVERIFY(s.invariantHolds());
    }

    // The file named on the command line: switching ends this start.
    void aStartFileChangedElsewhere_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("read-only") << Answer::Yes;
        QTest::newRow("switch") << Answer::No;
    }
    void aStartFileChangedElsewhere() {
        QFETCH(Answer, answer);
        DesignerSession s;
        s.writeLayoutSettings(false);
        const std::string file = s.file("shared.kx");
        test::writeBytes(file, kProject);
        OtherInstance other;
        QVERIFY2(other.start(s.folder(), file), other.said().constData());
        s.answers.push_back(answer);
        const bool started = s.start(file);
        QCOMPARE(s.asked, std::vector<Question>{Question::OpenedElsewhere});
        if (answer == Answer::No) {
            QVERIFY(!started);
            QVERIFY(s.designer->files().handedToOtherInstance());
            QVERIFY2(other.waitToSay("shown"), other.said().constData());
            return;
        }
        QVERIFY(started);
        QVERIFY(s.designer->files().isReadOnly());
        QVERIFY(s.project().fileBytes().starts_with(kProject));  // and the options a save adds
    }

    // Without changes elsewhere nothing is asked: the other instance's
    // copy was left by one that is gone.
    void aFileNoOneElseHasChangedOpensAsAlways() {
        DesignerSession s;
        s.writeLayoutSettings(false);
        const std::string file = s.file("shared.kx");
        test::writeBytes(file, kProject);
        {
            // Started while the other runs, so its copy is not offered for
            // restoring.
            OtherInstance other;
            QVERIFY2(other.start(s.folder(), file), other.said().constData());
            QVERIFY(s.start());
        }
        QCOMPARE(int(listRecoveryCopies(s.folder()).size()), 1);
        s.files.push_back(file);
        keyOnMainWindow(*s.designer, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(s.asked, std::vector<Question>{Question::ChooseProjectToOpen});
        QCOMPARE(s.designer->files().currentFileName(), file);
        QVERIFY(!s.designer->files().isReadOnly());
    }
};

QTEST_MAIN(SecondInstanceTest)
#include "second_instance_test.moc"
