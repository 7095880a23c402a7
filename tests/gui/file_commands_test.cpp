// Open, Save, Save as, the recent files and the quit question as the user
// gives them in the running designer: through the menus and keys, with the
// message boxes and requesters answered through the toolkit's stand-ins.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QDir>
#include <QTabWidget>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/save_names.h"
#include "core/files/settings.h"
#include "support/designer_session.h"
#include "support/file_size_limit.h"
#include "gui/design/design_surface.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/properties_panel.h"

using namespace fw;
using fw::test::DesignerSession;

namespace {

QStringList recentMenuTexts(gui::Designer& d) {
    QStringList texts;
    for (int place = 0; place < 10; ++place)
        if (QAction* a = d.commands().mainMenuAction(gui::recentFileCommand(place))) texts << a->text();
    return texts;
}

// A toolbar or toolbox button clicked where it stands.
void clickToolButton(gui::Designer& d, int id) {
    // Toolbar and toolbox buttons share one lookup by id; for a gadget tool the id is the
    // GadgetKind value, as the calls below show.
    const gui::ToolButton* button = d.mainWindow().toolButtons().find(id);
    QVERIFY(button && button->widget);
    QTest::mouseClick(button->widget, Qt::LeftButton, {}, button->widget->rect().center());
}

// Gives the surface of the window the model counts as current, or null when that window has no
// canvas. The pointer belongs to the canvas, so it is good only while that canvas exists.
gui::DesignSurface* currentSurface(gui::Designer& d) {
    gui::Canvas* canvas = d.mainWindow().designArea()->canvas(d.project().model().currentWindowNumber);
    return canvas ? canvas->findChild<gui::DesignSurface*>() : nullptr;
}

// A press, two moves and the release, as a hand makes them.
void drag(QWidget* surface, QPoint from, QPoint to) {
    // The halfway move makes the drag pass through a point between its ends: from (20, 20) to
    // (120, 44) it goes by way of (70, 32).
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, (from + to) / 2);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
}

// The part of a design line that the tests compare. The defaulted comparison covers name, kind and
// rectangle, so two lists are equal only if their order agrees too.
struct Placed {
    std::string name;
    GadgetKind kind;
    Rect rect;
    bool operator==(const Placed&) const = default;
};

// Keeps the model's line order and leaves out lines that are not objects. The result is a copy, so
// it can be held while the model changes or after its designer is gone.
std::vector<Placed> placedObjects(const DesignModel& model) {
    std::vector<Placed> out;
    for (const DesignLine& l : model.lines)
        if (l.isObject) out.push_back({l.constant, l.kind, Rect{l.x, l.y, l.width, l.height}});
    return out;
}

// The key goes to the main window itself and not to whichever field has the focus.
void keyOnMainWindow(gui::Designer& d, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&d.mainWindow(), key, modifiers);
}

// Should opening a pipe wait for a writer after all, this becomes one after
// a while and closes again at once, so that the open ends and the test
// fails instead of hanging.
class PipeWatchdog {
public:
    explicit PipeWatchdog(std::string pipe) : m_pipe(std::move(pipe)), m_thread([this] { watch(); }) {}
    ~PipeWatchdog() { stop(); }
    // True when it had to step in.
    bool stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
        return m_steppedIn;
    }

private:
    void watch() {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_stopped; })) return;
        // A writer's end opens only while a reader waits at the other.
        while (!m_stopped) {
            const int fd = ::open(m_pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                m_steppedIn = true;
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stopped; });
        }
    }

    std::string m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    bool m_steppedIn = false;
    std::thread m_thread;
};

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void saveAsAppliesTheExtensionRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no-extension") << "plain" << "plain.kx";
        QTest::newRow("upper-case") << "LOUD.KX" << "LOUD.KX";
        QTest::newRow("mixed-case") << "mixed.kX" << "mixed.kX";
        QTest::newRow("other-extension") << "notes.txt" << "notes.txt.kx";
    }
    void saveAsAppliesTheExtensionRule() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        DesignerSession s;
        QVERIFY(s.start());
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
        s.files.push_back(s.file(typed.toStdString()));
        s.designer->commands().mainMenuAction(gui::Command::SaveAs)->trigger();
        const std::string path = s.file(stored.toStdString());
        QCOMPARE(s.designer->files().currentFileName(), path);
        QCOMPARE(test::readBytes(path), s.project().fileBytes());
        QVERIFY(!s.project().isChanged());
        QCOMPARE(s.designer->mainWindow().windowTitle(), QString::fromStdString("Korvex Formwright - " + path));
        QVERIFY(s.invariantHolds());
        QVERIFY(!s.outOfAnswers);
    }

    void overwriteAnsweredNoKeepsTheOldName() {
        DesignerSession s;
        QVERIFY(s.start());
        const std::string first = s.file("first.kx"), other = s.file("other.kx");
        test::writeBytes(other, "keep me");
        s.files.push_back(first);
        QVERIFY(s.designer->files().saveProjectAs());
        QVERIFY(test::drawGadget(s.project(), GadgetKind::CheckBox, 10, 40));
        s.files.push_back(other);
        s.answers.push_back(Answer::No);
        s.designer->commands().dispatchCommand(gui::Command::SaveAs);
        QCOMPARE(s.asked.back(), Question::ConfirmReplace);
        QCOMPARE(s.designer->files().currentFileName(), first);
        // The next Save writes the old name; the other file is untouched.
        keyOnMainWindow(*s.designer, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(test::readBytes(other), std::string("keep me"));
        QCOMPARE(test::readBytes(first), s.project().fileBytes());
        QVERIFY(!s.project().isChanged());
        QVERIFY(s.invariantHolds());
    }

    void recentFilesKeepTenDistinctNames() {
        DesignerSession s;
        QVERIFY(s.start());
        auto saveAs = [&](const std::string& name) {
            s.files.push_back(s.file(name));
            // Saving over a file asks first.
            if (std::filesystem::exists(s.file(name))) s.answers.push_back(Answer::Yes);
            return s.designer->files().saveProjectAs() && s.answers.empty();
        };
        QVERIFY(saveAs("same.kx"));
        QVERIFY(saveAs("same.kx"));
        QCOMPARE(s.designer->state().settings().recentFiles, std::vector<std::string>{s.file("same.kx")});
        QCOMPARE(recentMenuTexts(*s.designer), QStringList{"1  same.kx"});
        // A name differing only in letter case is another file.
        QVERIFY(saveAs("SAME.kx"));
        QCOMPARE(recentMenuTexts(*s.designer), (QStringList{"1  SAME.kx", "2  same.kx"}));
        for (int i = 0; i < 11; ++i) QVERIFY(saveAs("f" + std::to_string(i) + ".kx"));
        const auto& recent = s.designer->state().settings().recentFiles;
        QCOMPARE(recent.size(), std::size_t(10));
        QCOMPARE(recent.front(), s.file("f10.kx"));
        QCOMPARE(recent.back(), s.file("f1.kx"));
        QCOMPARE(recentMenuTexts(*s.designer).size(), 10);
        QCOMPARE(recentMenuTexts(*s.designer).front(), QStringLiteral("1  f10.kx"));
        // Opening a recent file keeps the list's order.
        s.designer->commands().mainMenuAction(gui::recentFileCommand(1))->trigger();
        QCOMPARE(s.designer->files().currentFileName(), s.file("f9.kx"));
        QCOMPARE(recent.front(), s.file("f10.kx"));
    }

    // A pipe chosen in the Open requester is not read (reading it would
    // wait for a writer for ever): the user is told why, and a new project
    // without a name takes the changed one's place once discarding it was
    // agreed to.
    void openingAPipeSaysWhyAndReadsNothing() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
        const std::string pipe = s.file("pipe.kx");
        QCOMPARE(::mkfifo(pipe.c_str(), 0644), 0);
        PipeWatchdog watchdog(pipe);
        s.files.push_back(pipe);
        s.answers = {Answer::Yes, Answer::Ok};  // discard the changes; the message
        keyOnMainWindow(d, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!watchdog.stop());
        QCOMPARE(s.asked, (std::vector<Question>{Question::ChooseProjectToOpen, Question::ConfirmDiscard,
                                                 Question::OpenRefused}));
        QCOMPARE(s.details.back(),
                 std::string("Formwright did not open \x93pipe.kx\x94: it is not a plain file but a pipe, a device or "
                             "a socket, which could keep the program waiting or reading for ever."));
        QVERIFY(!s.outOfAnswers);
        QCOMPARE(d.files().currentFileName(), std::string());
        QCOMPARE(d.mainWindow().windowTitle(), QStringLiteral("Korvex Formwright"));
        QCOMPARE(s.project().model().windows.size(), std::size_t(1));
        QVERIFY(placedObjects(s.project().model()).empty());
        QVERIFY(!s.project().isChanged());
        QVERIFY(s.invariantHolds());
        // Nothing was written in the pipe's place.
        QVERIFY(std::filesystem::is_fifo(pipe));
    }

    void cancellingOpenKeepsTheChanges() {
        DesignerSession s;
        QVERIFY(s.start());
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
        s.files.push_back("");
        keyOnMainWindow(*s.designer, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(s.asked, std::vector<Question>{Question::ChooseProjectToOpen});
        QVERIFY(s.project().isChanged());
        // Quitting still asks; Cancel stays.
        s.answers.push_back(Answer::Cancel);
        QCOMPARE(s.designer->commands().dispatchCommand(gui::Command::Quit), gui::DispatchResult::QuitCancelled);
        QCOMPARE(s.asked.back(), Question::SaveBeforeQuit);
        QVERIFY(s.designer->mainWindow().isVisible());
    }

    // Another program writes the open file; coming back to Formwright asks
    // once whether to read it again, and Yes does.
    void aFileWrittenElsewhereIsReadAgainOnComingBack() {
        DesignerSession s;
        const std::string file = s.file("shared.kx");
        const std::string ours = "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 300, 200, \"Ours\")\r\n"
                                 "  EndIf\r\nEndProcedure\r\n";
        test::writeBytes(file, ours);
        QVERIFY(s.start(file));
        gui::MainWindow& window = s.designer->mainWindow();
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        test::writeBytes(file, "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 300, 200, \"Theirs\")\r\n"
                               "    ButtonGadget(#Theirs, 10, 10, 80, 24, \"Theirs\")\r\n  EndIf\r\nEndProcedure\r\n");
        s.answers.push_back(Answer::Yes);
        window.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return !s.asked.empty(); }));
        QCOMPARE(s.asked, std::vector<Question>{Question::FileChangedOnDisk});
        const auto& lines = s.project().model().lines;
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const DesignLine& l) { return l.constant == "#Theirs"; }));
        QVERIFY(s.invariantHolds());
        // Away and back again without another write: nothing to ask.
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
        QCOMPARE(s.asked.size(), std::size_t(1));
        QVERIFY(!s.outOfAnswers);
    }

    // A project file dropped on the window from a file manager opens as Open
    // would: unsaved changes are asked about first, No keeps them; anything
    // but one local .kx file is not taken.
    void aDroppedProjectFileOpensAfterTheQuestion() {
        DesignerSession s;
        QVERIFY(s.start());
        const std::string file = s.file("dropped \xc3\xbc.kx");
        test::writeBytes(file, "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 300, 200, \"Dropped\")\r\n"
                               "    ButtonGadget(#Go, 10, 10, 80, 24, \"Go\")\r\n  EndIf\r\nEndProcedure\r\n");
        QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
        QWidget* target = s.designer->mainWindow().designArea();
        auto drop = [&](const QList<QUrl>& urls) {
            QMimeData data;
            data.setUrls(urls);
            const QPoint at(20, 20);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &dropped);
            return dropped.isAccepted();
        };
        const QUrl url = QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(file)));
        QVERIFY(!drop({QUrl::fromLocalFile(s.folder().c_str() + QStringLiteral("/notes.txt"))}));
        QVERIFY(!drop({url, url}));
        QVERIFY(!drop({QUrl(QStringLiteral("https://example.org/a.kx"))}));

        s.answers.push_back(Answer::No);
        QVERIFY(drop({url}));
        QVERIFY(QTest::qWaitFor([&] { return !s.asked.empty(); }));
        QCOMPARE(s.asked, std::vector<Question>{Question::ConfirmDiscard});
        QVERIFY(s.project().isChanged());

        s.answers.push_back(Answer::Yes);
        QVERIFY(drop({url}));
        QVERIFY(QTest::qWaitFor([&] { return s.designer->files().currentFileName() == file; }));
        const auto& lines = s.project().model().lines;
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const DesignLine& l) { return l.isObject && l.constant == "#Go"; }));
        QVERIFY(!s.project().isChanged());
        QVERIFY(s.invariantHolds());
    }

    // A file is opened with Ctrl+O and saved with Ctrl+S, nothing edited in
    // between: the file keeps its bytes, in both layouts, whatever its
    // panels hold (a panel shows a page even when the file gives it none).
    void openingAndSavingWithoutAnEditKeepsTheBytes_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<QString>("fixture");
        const QDir folder(QStringLiteral(FW_FIXTURES_DIR "/open_save"));
        const QStringList names = folder.entryList({QStringLiteral("*.kx")}, QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        for (bool mdi : {false, true})
            for (const QString& name : names)
                QTest::newRow(qPrintable((mdi ? "mdi " : "panel ") + name)) << mdi << folder.filePath(name);
    }
    void openingAndSavingWithoutAnEditKeepsTheBytes() {
        QFETCH(bool, mdi);
        QFETCH(QString, fixture);
        DesignerSession s;
        Settings settings;
        settings.useMDI = mdi ? 1 : 0;
        // New projects would come with event procedures: an opened one gains none.
        settings.useEventProcNew = 1;
        QVERIFY(saveSettings(s.folder(), settings, Catalog::builtIn().entries, LiveWindows{}));
        QVERIFY(s.start());
        QCOMPARE(s.designer->state().layout, mdi ? gui::DesignLayout::Mdi : gui::DesignLayout::Panel);
        const std::string input = test::readBytes(fixture.toStdString());
        QVERIFY(!input.empty());
        const std::string path = s.file("project.kx");
        test::writeBytes(path, input);

        s.files.push_back(path);
        keyOnMainWindow(*s.designer, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(s.designer->files().currentFileName(), path);
        // Every panel on show has a page to show (a panel directly inside a
        // panel without pages has no place to be shown in).
        for (const DesignLine& line : s.project().model().lines)
            if (line.kind == GadgetKind::Panel && line.parentId == 0) {
                auto* panel = qobject_cast<QTabWidget*>(s.designer->previewOf(line));
                QVERIFY(panel);
                QVERIFY(panel->count() > 0);
            }
        QVERIFY(!s.project().isChanged());
        keyOnMainWindow(*s.designer, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QByteArray::fromStdString(test::readBytes(path)), QByteArray::fromStdString(input));
        QVERIFY(s.invariantHolds());
        QVERIFY(!s.outOfAnswers);
    }

    void quitQuestionPaths() {
        {   // No quits without saving.
            DesignerSession s;
            QVERIFY(s.start());
            QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
            s.answers.push_back(Answer::No);
            QCOMPARE(s.designer->commands().dispatchCommand(gui::Command::Quit), gui::DispatchResult::EndProgram);
            QVERIFY(!s.designer->mainWindow().isVisible());
        }
        {   // Yes on a project without a name: Save as, cancelled, asks again; then Yes with a name.
            DesignerSession s;
            QVERIFY(s.start());
            QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
            s.answers = {Answer::Yes, Answer::Yes};
            s.files = {"", s.file("kept.kx")};
            // The close box is the Quit command.
            s.designer->mainWindow().close();
            QCOMPARE(s.asked, (std::vector<Question>{Question::SaveBeforeQuit, Question::ChooseProjectToSave,
                                                     Question::SaveBeforeQuit, Question::ChooseProjectToSave}));
            QVERIFY(s.designer->commands().hasEnded());
            QCOMPARE(test::readBytes(s.file("kept.kx")), s.project().fileBytes());
        }
        {   // Nothing changed: no question.
            DesignerSession s;
            QVERIFY(s.start());
            QCOMPARE(s.designer->commands().dispatchCommand(gui::Command::Quit), gui::DispatchResult::EndProgram);
            QVERIFY(s.asked.empty());
        }
    }

    // Two saves that must fail, one while writing and one because of the folder. After each, the
    // file on disk, the project's name and its changed state must be as they were before.
    void savingFaultKeepsThePreviousFile() {
        DesignerSession s;
        QVERIFY(s.start());
        const std::string path = s.file("safe.kx");
        s.files.push_back(path);
        QVERIFY(s.designer->files().saveProjectAs());
        const std::string before = test::readBytes(path);
        // Twenty more gadgets, at y from 10 to 580, make the project outgrow the saved file by far
        // more than the ten spare bytes allowed below.
        for (int i = 0; i < 20; ++i) QVERIFY(test::drawGadget(s.project(), GadgetKind::String, 10, int16_t(10 + 30 * i)));

        {   // A file too large for the limit, as on a full disk.
            // The limit object lives only in this block, so the writes and saves after it are made
            // without it.
            test::FileSizeLimit limit(before.size() + 10);
            s.answers.push_back(Answer::Ok);
            keyOnMainWindow(*s.designer, Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(s.asked.back(), Question::SaveFailed);
        // The question carries the path that could not be written, so the user can be told which
        // file it was.
        QCOMPARE(s.details.back(), path);
        QCOMPARE(test::readBytes(path), before);
        QVERIFY(s.project().isChanged());

        // A folder that cannot be made: its parent is a regular file.
        test::writeBytes(s.file("plainfile"), "x");
        s.files.push_back(s.file("plainfile/inside.kx"));
        s.answers.push_back(Answer::Ok);
        QVERIFY(!s.designer->files().saveProjectAs());
        QCOMPARE(s.asked.back(), Question::SaveFailed);
        // The name chosen for a save that failed must not be taken over, or the next Save would go
        // to a file that was never written.
        QCOMPARE(s.designer->files().currentFileName(), path);
        QCOMPARE(test::readBytes(path), before);
        QVERIFY(s.project().isChanged());
        QVERIFY(s.invariantHolds());
        QVERIFY(!s.outOfAnswers);
    }

    // What a new user does first, by mouse and keys alone: arm the Button
    // tool in the toolbox, draw three buttons on the canvas, pick the middle
    // one with the selection tool and rename it in the properties panel,
    // save under a name (Ctrl+S asks for one), quit, start again with the
    // file and find everything as it was.
    void aNewUsersFirstProject() {
        DesignerSession s;
        QVERIFY(s.start());
        gui::Designer& d = *s.designer;
        clickToolButton(d, gui::kSelectionTool);
        QCOMPARE(d.state().armedTool, gui::kSelectionTool);
        clickToolButton(d, int(GadgetKind::Button));
        QCOMPARE(d.state().armedTool, int(GadgetKind::Button));
        gui::DesignSurface* surface = currentSurface(d);
        QVERIFY(surface);
        for (int top : {20, 60, 100}) {
            drag(surface, {20, top}, {120, top + 24});
            QVERIFY(s.invariantHolds());
        }
        const std::vector<Placed> drawn = placedObjects(s.project().model());
        const std::vector<Placed> expected{{"Button_0", GadgetKind::Button, {20, 20, 100, 20}},
                                           {"Button_1", GadgetKind::Button, {20, 60, 100, 20}},
                                           {"Button_2", GadgetKind::Button, {20, 100, 100, 20}}};
        QVERIFY(drawn == expected);

        clickToolButton(d, gui::kSelectionTool);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(70, 70));
        gui::PropertiesPanel& panel = d.propertiesPanel();
        QCOMPARE(panel.subject(), gui::PropertiesPanel::Subject::Object);
        QLineEdit* name = panel.fields().name;
        QCOMPARE(name->text(), QStringLiteral("Button_1"));
        QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Surname"));
        QCOMPARE(name->text(), QStringLiteral("Surname"));
        std::vector<Placed> renamed = expected;
        renamed[1].name = "Surname";
        QVERIFY(placedObjects(s.project().model()) == renamed);
        QVERIFY(s.invariantHolds());

        const std::string path = s.file("first.kx");
        s.files.push_back(path);
        keyOnMainWindow(d, Qt::Key_S, Qt::ControlModifier);  // unnamed: Save asks for a name
        QVERIFY(s.asked == std::vector<Question>{Question::ChooseProjectToSave});
        QCOMPARE(d.files().currentFileName(), path);
        QVERIFY(!s.project().isChanged());
        const std::string saved = test::readBytes(path);
        QCOMPARE(saved, s.project().fileBytes());
        QVERIFY(saved.find("Surname = ButtonGadget(#KX_Any, 20, 60, 100, 20, \"\")") != std::string::npos);
        QCOMPARE(d.commands().dispatchCommand(gui::Command::Quit), gui::DispatchResult::EndProgram);
        QCOMPARE(s.asked.size(), std::size_t(1));  // nothing unsaved: no quit question
        // Memorized settings were written at quit.
        QVERIFY(std::filesystem::exists(s.file("Formwright.prefs")));

        DesignerSession again(s);
        s.designer.reset();
        QVERIFY(again.start(path));
        QCOMPARE(again.designer->files().currentFileName(), path);
        QCOMPARE(again.designer->mainWindow().windowTitle(), QString::fromStdString("Korvex Formwright - " + path));
        QVERIFY(placedObjects(again.project().model()) == renamed);
        QCOMPARE(again.project().fileBytes(), saved);
        QVERIFY(!again.project().isChanged());
        QCOMPARE(again.designer->state().settings().recentFiles.front(), path);
        QVERIFY(again.invariantHolds());
    }
};

// Runs the tests in the order they are declared. The include below needs the class to be complete,
// so it stays at the end.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
