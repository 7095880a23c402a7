#include "core/commands/file_commands.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/files/file_text.h"
#include "core/files/save_names.h"
#include "core/files/settings.h"
#include "support/bounded_child.h"
#include "support/left_copies.h"
#include "support/project_builder.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

// The names in a folder, sorted: what a failed save left behind.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::string asked(Question question, const std::string& detail = {}) {
    return "ask " + std::to_string(int(question)) + " " + detail;
}
std::string requested(Question question, const std::string& suggestion) {
    return "requestFile " + std::to_string(int(question)) + " " + suggestion;
}

struct CountingListener : FileCommandsListener {
    std::vector<std::string> titles;
    int recentRebuilds = 0;
    void titleChanged(const std::string& title) override { titles.push_back(title); }
    void recentFilesChanged() override { ++recentRebuilds; }
};

// A designer with a changed one-button project, its settings and file commands.
struct Session {
    test::ScratchFolder dir;
    test::ProjectBuilder builder{false};
    Settings settings = defaultSettings(1024, 768);
    CountingListener shown;
    FileCommands files{builder.project, settings, &shown};
    test::RecordingToolkit& toolkit = builder.toolkit;

    Session() {
        settings.sourceDirectory = dir.path() + "/";
        builder.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 24});
        clearTranscript();
    }
    void draw() { builder.add({.kind = GadgetKind::CheckBox, .x = 10, .y = 50, .width = 80, .height = 20}); }
    bool changed() const { return builder.project.isChanged(); }
    void clearTranscript() { toolkit.transcript.clear(); }
};

// Answers the quit question's box from a list; running out fails the test.
struct QuitBox {
    std::deque<Answer> answers;
    int asked = 0;
    std::function<Answer()> fn() {
        return [this] {
            ++asked;
            if (answers.empty()) {
                ADD_FAILURE() << "the quit question was asked more often than scripted";
                return Answer::Cancel;
            }
            Answer a = answers.front();
            answers.pop_front();
            return a;
        };
    }
};

TEST(FileCommands, SaveAsAppliesTheExtensionRuleAndNamesTheProject) {
    struct Case {
        const char* situation;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"no-extension", "first", "first.kx"},
        {"lower-case-extension", "second.kx", "second.kx"},
        {"upper-case-extension", "third.KX", "third.KX"},
        {"mixed-case-extension", "fourth.kX", "fourth.kX"},
        {"other-extension", "fifth.txt", "fifth.txt.kx"},
        {"extension-inside-name", "sixth.kxs", "sixth.kxs.kx"},
        {"bare-kx-word", "kx", "kx.kx"},
    };
    for (const Case& c : cases) {
        Session s;
        s.toolkit.files.push_back(s.dir.file(c.typed));
        ASSERT_TRUE(s.files.saveProjectAs()) << c.situation;
        const std::string stored = s.dir.file(c.stored);
        EXPECT_EQ(s.files.currentFileName(), stored) << c.situation;
        EXPECT_EQ(s.dir.read(c.stored), s.builder.project.fileBytes()) << c.situation;
        EXPECT_FALSE(s.changed()) << c.situation;
        EXPECT_EQ(s.files.title(), "Korvex Formwright - " + stored) << c.situation;
        EXPECT_EQ(s.settings.recentFiles, std::vector<std::string>{stored}) << c.situation;
        // A never-saved project's requester starts in the projects folder.
        EXPECT_EQ(s.toolkit.transcript.front(), requested(Question::ChooseProjectToSave, s.settings.sourceDirectory))
            << c.situation;
        if (std::string(c.typed) != c.stored) {
            EXPECT_FALSE(s.dir.exists(c.typed)) << c.situation;
        }
    }
}

TEST(FileCommands, OverwriteQuestionAnsweredNoKeepsTheOldNameAndTheOtherFile) {
    Session s;
    s.toolkit.files.push_back(s.dir.file("mine"));
    ASSERT_TRUE(s.files.saveProjectAs());
    s.dir.write("theirs.kx", "their bytes");
    s.draw();

    // Save as onto the existing file: the requester starts in the project's
    // folder, the question names the file, No ends it.
    s.clearTranscript();
    s.toolkit.files.push_back(s.dir.file("theirs"));
    s.toolkit.answers.push_back(Answer::No);
    EXPECT_FALSE(s.files.saveProjectAs());
    EXPECT_EQ(s.toolkit.transcript, (std::vector<std::string>{
                                        requested(Question::ChooseProjectToSave, s.dir.path() + "/"),
                                        asked(Question::ConfirmReplace, s.dir.file("theirs.kx")),
                                    }));
    EXPECT_EQ(s.files.currentFileName(), s.dir.file("mine.kx"));
    EXPECT_TRUE(s.changed());

    // The next Save goes to the old name and leaves the other file alone.
    ASSERT_TRUE(s.files.save());
    EXPECT_EQ(s.dir.read("theirs.kx"), "their bytes");
    EXPECT_EQ(s.dir.read("mine.kx"), s.builder.project.fileBytes());

    // Yes replaces it.
    s.toolkit.files.push_back(s.dir.file("theirs.kx"));
    s.toolkit.answers.push_back(Answer::Yes);
    ASSERT_TRUE(s.files.saveProjectAs());
    EXPECT_EQ(s.dir.read("theirs.kx"), s.builder.project.fileBytes());
    EXPECT_EQ(s.files.currentFileName(), s.dir.file("theirs.kx"));
}

TEST(FileCommands, AFolderOfTheNameIsNotOverwrittenNorAskedAbout) {
    Session s;
    s.dir.makeFolder("folder.kx");
    s.toolkit.files.push_back(s.dir.file("folder.kx"));
    s.toolkit.answers.push_back(Answer::Ok);  // the "Can't save" box
    EXPECT_FALSE(s.files.saveProjectAs());
    EXPECT_EQ(s.toolkit.transcript.back(), asked(Question::SaveFailed, s.dir.file("folder.kx")));
    EXPECT_FALSE(s.toolkit.saw(asked(Question::ConfirmReplace, s.dir.file("folder.kx"))));
    EXPECT_TRUE(s.dir.isFolder("folder.kx"));
    EXPECT_EQ(s.files.currentFileName(), "");
    EXPECT_TRUE(s.settings.recentFiles.empty());
}

TEST(FileCommands, SaveWithoutANameAsksForOne) {
    for (std::string path : {std::string(), std::string("/some/folder/")}) {
        Session s;
        s.toolkit.files.push_back("");  // cancelled
        EXPECT_FALSE(s.files.saveProject(path)) << path;
        EXPECT_EQ(s.toolkit.transcript.front(), requested(Question::ChooseProjectToSave, s.settings.sourceDirectory))
            << path;
        EXPECT_TRUE(s.changed()) << path;
        EXPECT_EQ(s.files.currentFileName(), "") << path;
    }
}

// Saving fails part way or cannot start: the user is told with the path,
// and the old file, the name and the changed flag are as before.
TEST(FileCommands, AFailedSaveLeavesTheOldFileTheNameAndTheFlag) {
    Session s;
    s.toolkit.files.push_back(s.dir.file("kept.kx"));
    ASSERT_TRUE(s.files.saveProjectAs());
    const std::string before = s.dir.read("kept.kx");
    for (int i = 0; i < 20; ++i)
        s.builder.add({.kind = GadgetKind::String, .x = 10, .y = int16_t(40 + 25 * i), .width = 80, .height = 20});
    ASSERT_GT(s.builder.project.fileBytes().size(), before.size());
    const std::vector<std::string> recentBefore = s.settings.recentFiles;

    auto expectNothingChanged = [&](const std::string& target, const char* situation) {
        EXPECT_EQ(s.toolkit.transcript.back(), asked(Question::SaveFailed, target)) << situation;
        EXPECT_EQ(s.dir.read("kept.kx"), before) << situation;
        EXPECT_EQ(namesIn(s.dir.path()), (std::vector<std::string>{"kept.kx", "plain-file"})) << situation;
        EXPECT_EQ(s.files.currentFileName(), s.dir.file("kept.kx")) << situation;
        EXPECT_EQ(s.files.title(), "Korvex Formwright - " + s.dir.file("kept.kx")) << situation;
        EXPECT_TRUE(s.changed()) << situation;
        EXPECT_EQ(s.settings.recentFiles, recentBefore) << situation;
    };

    // A folder that is not there, and one whose name is taken by a file.
    s.dir.write("plain-file", "x");
    for (const std::string& target : {s.dir.file("missing/p.kx"), s.dir.file("plain-file/p.kx")}) {
        s.toolkit.answers.push_back(Answer::Ok);
        EXPECT_FALSE(s.files.saveProject(target)) << target;
        expectNothingChanged(target, target.c_str());
    }

    // The disk fills up half way: a file size limit below the new text's size.
    {
        struct rlimit old {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = before.size() + 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        s.toolkit.answers.push_back(Answer::Ok);
        const bool saved = s.files.save();
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
        expectNothingChanged(s.dir.file("kept.kx"), "file-size-limit");
    }

    // Once there is room again the same Save writes the whole project.
    ASSERT_TRUE(s.files.save());
    EXPECT_EQ(s.dir.read("kept.kx"), s.builder.project.fileBytes());
    EXPECT_FALSE(s.changed());
}

TEST(FileCommands, RecentFilesKeepTheTenNewestDistinctPaths) {
    Session s;
    auto saveAs = [&](const std::string& name) {
        s.toolkit.files.push_back(s.dir.file(name));
        if (s.dir.exists(name)) s.toolkit.answers.push_back(Answer::Yes);
        ASSERT_TRUE(s.files.saveProjectAs()) << name;
    };

    // The same file twice: one entry, and no second rebuild of the menu.
    saveAs("a.kx");
    saveAs("a.kx");
    ASSERT_TRUE(s.files.save());
    EXPECT_EQ(s.settings.recentFiles, std::vector<std::string>{s.dir.file("a.kx")});
    EXPECT_EQ(s.shown.recentRebuilds, 1);

    // A name differing only in letter case is another file.
    saveAs("A.kx");
    EXPECT_EQ(s.settings.recentFiles, (std::vector<std::string>{s.dir.file("A.kx"), s.dir.file("a.kx")}));

    // Saving an older entry again moves it to the front.
    saveAs("a.kx");
    EXPECT_EQ(s.settings.recentFiles, (std::vector<std::string>{s.dir.file("a.kx"), s.dir.file("A.kx")}));

    // Eleven files: the ten newest stay, newest first.
    for (int i = 1; i <= 11; ++i) saveAs("f" + std::to_string(i) + ".kx");
    ASSERT_EQ(s.settings.recentFiles.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.settings.recentFiles[std::size_t(i)], s.dir.file("f" + std::to_string(11 - i) + ".kx"));
}

TEST(FileCommands, ARecentFileOpensWithoutMovingInTheList) {
    Session s;
    for (const char* name : {"one.kx", "two.kx", "three.kx"}) {
        s.toolkit.files.push_back(s.dir.file(name));
        ASSERT_TRUE(s.files.saveProjectAs());
    }
    const std::vector<std::string> list = s.settings.recentFiles;
    // Item 58 is the third newest; the project is saved, so nothing is asked.
    s.clearTranscript();
    ASSERT_TRUE(s.files.openRecentFile(58));
    EXPECT_EQ(s.files.currentFileName(), s.dir.file("one.kx"));
    EXPECT_EQ(s.settings.recentFiles, list);
    EXPECT_FALSE(s.toolkit.saw(asked(Question::ConfirmDiscard)));
    // Past the end of the list, and below the first item: nothing happens.
    EXPECT_FALSE(s.files.openRecentFile(59));
    EXPECT_FALSE(s.files.openRecentFile(55));
    EXPECT_EQ(s.files.currentFileName(), s.dir.file("one.kx"));
}

// The requesters open where the user is: the projects folder when the
// settings name one, else the folder the program was started from, and
// from then on the folder of the file last opened or saved.
TEST(FileCommands, TheRequestersOpenInTheStartFolderThenInTheLastFolderUsed) {
    struct Case {
        const char* situation;
        std::string projectsFolder;  // the setting; "" for none
        std::string firstFolder;
    };
    const std::vector<Case> cases{
        {"no-projects-folder", "", "/home/me/called from/"},
        {"projects-folder", "/home/me/projects/", "/home/me/projects/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Session s;
        auto requests = [&s] {
            std::vector<std::string> out;
            for (const std::string& entry : s.toolkit.transcript)
                if (entry.starts_with("requestFile ")) out.push_back(entry);
            return out;
        };
        s.settings.sourceDirectory = c.projectsFolder;
        s.files.setStartFolder("/home/me/called from/");
        s.dir.makeFolder("elsewhere");
        s.dir.write("elsewhere/b.kx", "; another project\r\n");

        s.toolkit.files = {""};
        EXPECT_FALSE(s.files.openProjectCommand(""));
        s.toolkit.files = {s.dir.file("a.kx")};
        ASSERT_TRUE(s.files.saveProjectAs());
        EXPECT_EQ(requests(), (std::vector<std::string>{
                                            requested(Question::ChooseProjectToOpen, c.firstFolder),
                                            requested(Question::ChooseProjectToSave, c.firstFolder)}));

        // Saved in one folder, opened from another: each is the next start.
        s.clearTranscript();
        s.toolkit.files = {s.dir.file("elsewhere/b.kx")};
        ASSERT_TRUE(s.files.openProjectCommand(""));
        s.files.discardProject(false);
        s.toolkit.files = {""};
        EXPECT_FALSE(s.files.openProjectCommand(""));
        s.toolkit.files = {""};
        EXPECT_FALSE(s.files.saveProjectAs());
        EXPECT_EQ(requests(),
                  (std::vector<std::string>{requested(Question::ChooseProjectToOpen, s.dir.path() + "/"),
                                            requested(Question::ChooseProjectToOpen, s.dir.file("elsewhere/")),
                                            requested(Question::ChooseProjectToSave, s.dir.file("elsewhere/"))}));
    }
}

// The command line's file was typed by the user: one that is not there is
// said to be missing, and the new project that takes its place has no
// name, so that the next Save asks for one.
TEST(FileCommands, AStartFileThatIsMissingIsSaidToBe) {
    Session s;
    s.dir.write("there.kx", "; a project\r\n");
    EXPECT_TRUE(s.files.openStartFile(s.dir.file("there.kx")));
    EXPECT_FALSE(s.toolkit.saw(asked(Question::OpenRefused, fileMessage(FileText::OpenMissing, "English",
                                                                          s.dir.file("there.kx")))));
    EXPECT_EQ(s.files.currentFileName(), s.dir.file("there.kx"));

    s.toolkit.answers = {Answer::Ok};
    EXPECT_FALSE(s.files.openStartFile(s.dir.file("gone.kx")));
    EXPECT_TRUE(s.toolkit.saw(asked(Question::OpenRefused, fileMessage(FileText::OpenMissing, "English",
                                                                         s.dir.file("gone.kx")))));
    EXPECT_EQ(fileMessage(FileText::OpenMissing, "English", s.dir.file("gone.kx")),
              "Formwright did not find \x93gone.kx\x94: there is no such file. A new project without a name was "
              "started in its place; Save asks where to put it.");
    EXPECT_EQ(s.files.currentFileName(), "");
    EXPECT_FALSE(s.dir.exists("gone.kx"));
}

TEST(FileCommands, OpenAsksBeforeDiscardingAndCancellingKeepsEverything) {
    Session s;
    s.dir.write("other.kx", "; another project\r\n");
    const std::string bytesBefore = s.builder.project.fileBytes();

    // The requester cancelled: nothing asked, nothing changed.
    s.toolkit.files.push_back("");
    EXPECT_FALSE(s.files.openProjectCommand(""));
    EXPECT_EQ(s.toolkit.transcript, std::vector<std::string>{requested(Question::ChooseProjectToOpen,
                                                                       s.settings.sourceDirectory)});
    EXPECT_TRUE(s.changed());
    EXPECT_TRUE(s.files.isQuitQuestionNeeded());

    // A file chosen, but No to discarding the changes.
    s.toolkit.files.push_back(s.dir.file("other.kx"));
    s.toolkit.answers.push_back(Answer::No);
    EXPECT_FALSE(s.files.openProjectCommand(""));
    EXPECT_TRUE(s.toolkit.saw(asked(Question::ConfirmDiscard)));
    EXPECT_TRUE(s.changed());
    EXPECT_EQ(s.builder.project.fileBytes(), bytesBefore);

    // Yes: the file is the project now, unchanged and named.
    s.toolkit.files.push_back(s.dir.file("other.kx"));
    s.toolkit.answers.push_back(Answer::Yes);
    ASSERT_TRUE(s.files.openProjectCommand(""));
    EXPECT_FALSE(s.changed());
    EXPECT_EQ(s.files.currentFileName(), s.dir.file("other.kx"));
    EXPECT_EQ(s.shown.titles.back(), "Korvex Formwright - " + s.dir.file("other.kx"));
    EXPECT_NE(s.builder.project.fileBytes().find("; another project\r\n"), std::string::npos);
    EXPECT_FALSE(s.files.isQuitQuestionNeeded());
    // Opening does not note a recent file; saving does.
    EXPECT_TRUE(s.settings.recentFiles.empty());
}

// A file that cannot be read, or is not a ".kx" file, becomes a new project
// without a name, so that Save cannot write over the file it never read.
TEST(FileCommands, AnUnreadableFileOpensAsAnUnnamedProject) {
    struct Case {
        const char* situation;
        const char* name;
        bool makeFolder;
    } cases[] = {
        {"missing-file", "gone.kx", false},
        {"other-extension", "notes.txt", false},
        {"folder-named-like-a-project", "folder.kx", true},
    };
    for (const Case& c : cases) {
        Session s;
        if (c.makeFolder)
            s.dir.makeFolder(c.name);
        else if (std::string(c.name) == "notes.txt")
            s.dir.write(c.name, "keep me");
        EXPECT_FALSE(s.files.openProjectFile(s.dir.file(c.name))) << c.situation;
        EXPECT_EQ(s.files.currentFileName(), "") << c.situation;
        EXPECT_EQ(s.files.title(), "Korvex Formwright") << c.situation;
        EXPECT_EQ(s.builder.model.windows.size(), 1u) << c.situation;

        s.toolkit.files.push_back("");  // Save asks for a name; cancelled
        EXPECT_FALSE(s.files.save()) << c.situation;
        EXPECT_TRUE(s.toolkit.saw(requested(Question::ChooseProjectToSave, s.settings.sourceDirectory)))
            << c.situation;
        if (std::string(c.name) == "notes.txt") {
            EXPECT_EQ(s.dir.read(c.name), "keep me");
        }
    }
}

// The bytes of a project of `buttons` buttons, with `comment` bytes of the
// user's own lines at its end.
std::string projectText(int buttons, std::size_t comment = 0) {
    test::ProjectBuilder builder(false);
    for (int i = 0; i < buttons; ++i)
        builder.add({.kind = GadgetKind::Button, .x = 10, .y = int16_t(10 + 30 * i), .width = 80, .height = 24});
    std::string text = builder.save();
    const std::string line = "; the user's own note\r\n";
    for (std::size_t n = 0; n < comment; n += line.size()) text += line;
    return text;
}

// What the designer holds after opening those bytes, as it would save them.
std::string openedAs(const std::string& bytes) {
    test::ProjectBuilder builder(false);
    builder.project.openBytes(bytes);
    return builder.project.fileBytes();
}

// A save cut off as it wrote over the file in place leaves the new text's
// head over the old file's tail, and the whole new text in a copy beside
// it. Opening the file asks whether to open the copy; either way the copy
// stays until the next save of the file, which leaves the file whole and
// nothing beside it. A partial copy that an older cut-off write left goes
// at once.
TEST(FileCommands, AWholeCopyACutOffSaveLeftIsOfferedAndTheNextSaveSupersedesIt) {
    const std::string newText = projectText(3);
    const std::string oldText = projectText(1, 20000);
    const std::string damaged = newText + oldText.substr(newText.size());
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "copy-taken" : "file-kept");
        Session s;
        const std::string path = s.dir.file("p.kx");
        s.dir.write("p.kx", damaged);
        s.dir.write("p.kx.fw-Cut123.saved", newText);
        s.dir.write("p.kx.fw-Part45.part", newText.substr(0, 100));
        ASSERT_TRUE(test::backdate(s.dir.file("p.kx.fw-Part45.part")));

        s.toolkit.answers.push_back(answer);
        ASSERT_TRUE(s.files.openProjectFile(path));
        std::vector<std::string> questions;
        for (const std::string& entry : s.toolkit.transcript)
            if (entry.rfind("ask ", 0) == 0) questions.push_back(entry);
        ASSERT_EQ(questions.size(), std::size_t(1));
        const std::string question = asked(Question::RestoreInterruptedSave, "A save of \x93p.kx\x94 on ");
        EXPECT_EQ(questions[0].substr(0, question.size()), question);
        EXPECT_NE(questions[0].find("did not finish"), std::string::npos);
        EXPECT_EQ(s.builder.project.fileBytes(), openedAs(answer == Answer::Yes ? newText : damaged));
        EXPECT_EQ(s.changed(), answer == Answer::Yes);  // the copy is not on disk as the file yet
        EXPECT_EQ(s.files.currentFileName(), path);
        EXPECT_EQ(s.dir.read("p.kx"), damaged);
        EXPECT_EQ(namesIn(s.dir.path()), (std::vector<std::string>{"p.kx", "p.kx.fw-Cut123.saved"}));

        s.draw();
        ASSERT_TRUE(s.files.save());
        EXPECT_EQ(s.dir.read("p.kx"), s.builder.project.fileBytes());
        EXPECT_EQ(namesIn(s.dir.path()), std::vector<std::string>{"p.kx"});
    }
}

// A pipe, a link to a device and a file too large to be a project are not
// read, neither from the command line nor from the recent files: the user
// is told why, and a new project without a name opens in their place.
TEST(FileCommands, AFileNoProjectCanBeIsRefusedWithAMessage) {
    const std::string notAFile =
        "Formwright did not open \x93x.kx\x94: it is not a plain file but a pipe, a device or a socket, which could "
        "keep the program waiting or reading for ever.";
    const std::string tooLarge =
        "Formwright did not open \x93x.kx\x94: it is larger than 256 MiB, far more than any project, and reading it "
        "could use up the memory.";
    struct Case {
        const char* situation;
        std::function<void(const std::string& path)> make;
        const std::string& message;
    } cases[] = {
        {"pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, notAFile},
        {"link-to-a-device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, notAFile},
        {"too-large",
         [](const std::string& path) {
             std::ofstream{path};
             std::filesystem::resize_file(path, kLargestReadableFile + 1);
         },
         tooLarge},
    };
    for (const Case& c : cases) {
        for (const bool recent : {false, true}) {
            SCOPED_TRACE(std::string(c.situation) + (recent ? ", a recent file" : ", the command line's file"));
            Session s;
            const std::string path = s.dir.file("x.kx");
            c.make(path);
            const std::string report = test::inBoundedChild([&] {
                std::string wrong;
                s.toolkit.answers.push_back(Answer::Yes);  // discarding the changed project
                s.toolkit.answers.push_back(Answer::Ok);
                if (recent) {
                    s.settings.recentFiles = {path};
                    s.files.openRecentFile(56);
                } else if (s.files.openProjectFile(path)) {
                    wrong += " read;";
                }
                if (!s.toolkit.saw(asked(Question::OpenRefused, c.message))) wrong += " not told;";
                if (!s.files.currentFileName().empty()) wrong += " named " + s.files.currentFileName() + ";";
                if (s.builder.model.windows.size() != 1) wrong += " not the one-window project;";
                return wrong;
            });
            EXPECT_EQ(report, "");
        }
    }
}

// A file that may be written but only over its own bytes, with no room
// beside it for a whole copy of the new text, is not saved: the user hears
// why, and the file and the project stay as they were.
TEST(FileCommands, ASaveThatCannotBeMadeSafelyIsRefusedAndSaysWhy) {
    Session s;
    s.dir.makeFolder("locked");
    const std::string path = s.dir.file("locked/p.kx");
    s.dir.write("locked/p.kx", "the user's project\r\n");
    ASSERT_EQ(::chmod(s.dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(s.dir.file("locked").c_str(), 0555), 0);
    const std::string report = test::inBoundedChild([&] {
        // Folder permissions hold only for a process without privileges.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return std::string("still root");
        s.toolkit.answers.push_back(Answer::Ok);
        std::string wrong;
        if (s.files.saveProject(path)) wrong += " saved;";
        if (!s.toolkit.saw(asked(Question::SaveRefused,
                                 "Formwright did not save \x93p.kx\x94: it can only be written over in place, and no "
                                 "whole copy of the new text could be made beside it first, so a failure part way "
                                 "would leave it damaged. Save the project elsewhere with Save as.")))
            wrong += " not told why;";
        if (!s.changed()) wrong += " the changed mark lost;";
        if (!s.files.currentFileName().empty()) wrong += " named;";
        return wrong;
    });
    ::chmod(s.dir.file("locked").c_str(), 0755);
    EXPECT_EQ(report, "");
    EXPECT_EQ(s.dir.read("locked/p.kx"), "the user's project\r\n");
    EXPECT_EQ(namesIn(s.dir.file("locked")), std::vector<std::string>{"p.kx"});
}

TEST(FileCommands, NewProjectAsksAndDropsTheName) {
    Session s;
    s.toolkit.files.push_back(s.dir.file("named.kx"));
    ASSERT_TRUE(s.files.saveProjectAs());
    s.draw();
    s.toolkit.answers.push_back(Answer::No);
    EXPECT_FALSE(s.files.newProjectCommand(s.dir.path()));
    EXPECT_EQ(s.files.currentFileName(), s.dir.file("named.kx"));
    EXPECT_TRUE(s.changed());

    s.toolkit.answers.push_back(Answer::Yes);
    ASSERT_TRUE(s.files.newProjectCommand(s.dir.path()));
    EXPECT_EQ(s.files.currentFileName(), "");
    EXPECT_EQ(s.files.title(), "Korvex Formwright");
    EXPECT_FALSE(s.changed());
    // No object line survives: only the template's window.
    for (const DesignLine& line : s.builder.model.lines) EXPECT_FALSE(line.isObject) << line.text;
}

TEST(FileCommands, DiscardingAnUnchangedProjectDoesNotAsk) {
    Session s;
    s.toolkit.files.push_back(s.dir.file("saved.kx"));
    ASSERT_TRUE(s.files.saveProjectAs());
    s.clearTranscript();
    EXPECT_EQ(s.files.discardProject(true), Answer::Yes);
    EXPECT_FALSE(s.toolkit.saw(asked(Question::ConfirmDiscard)));
    EXPECT_TRUE(s.builder.model.lines.empty());
    EXPECT_EQ(s.files.title(), "Korvex Formwright");
}

TEST(FileCommands, QuitQuestionPaths) {
    // Unchanged: quits without asking.
    {
        Session s;
        s.toolkit.files.push_back(s.dir.file("p.kx"));
        ASSERT_TRUE(s.files.saveProjectAs());
        QuitBox box;
        EXPECT_EQ(s.files.quitQuestion(box.fn()), QuitDecision::Quit);
        EXPECT_EQ(box.asked, 0);
    }
    // No quits without saving; Cancel stays.
    {
        Session s;
        QuitBox box{{Answer::No}};
        EXPECT_EQ(s.files.quitQuestion(box.fn()), QuitDecision::Quit);
        QuitBox cancel{{Answer::Cancel}};
        EXPECT_EQ(s.files.quitQuestion(cancel.fn()), QuitDecision::Stay);
        EXPECT_TRUE(s.changed());
        EXPECT_TRUE(s.toolkit.transcript.empty());
    }
    // Yes on a never-saved project shows Save as; cancelling it asks again;
    // then Yes with a name writes the file and quits.
    {
        Session s;
        s.toolkit.files = {"", s.dir.file("at-quit")};
        QuitBox box{{Answer::Yes, Answer::Yes}};
        EXPECT_EQ(s.files.quitQuestion(box.fn()), QuitDecision::Quit);
        EXPECT_EQ(box.asked, 2);
        EXPECT_EQ(s.dir.read("at-quit.kx"), s.builder.project.fileBytes());
        EXPECT_FALSE(s.changed());
    }
    // A named project whose save fails is asked about again; Cancel stays
    // with the changes.
    {
        Session s;
        s.toolkit.files.push_back(s.dir.file("sub/p.kx"));
        s.dir.makeFolder("sub");
        ASSERT_TRUE(s.files.saveProjectAs());
        s.draw();
        std::filesystem::remove_all(s.dir.file("sub"));
        s.toolkit.answers.push_back(Answer::Ok);  // "Can't save the file..."
        QuitBox box{{Answer::Yes, Answer::Cancel}};
        EXPECT_EQ(s.files.quitQuestion(box.fn()), QuitDecision::Stay);
        EXPECT_EQ(box.asked, 2);
        EXPECT_TRUE(s.toolkit.saw(asked(Question::SaveFailed, s.dir.file("sub/p.kx"))));
        EXPECT_TRUE(s.changed());
    }
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

// The open project's file written by another program: the question comes
// once for each version found on disk; Yes reads it again (after the
// unsaved-changes question when there are changes), No keeps this version,
// and a save then asks before writing over the other's. Saving here is no
// other program's writing.
TEST(FileCommands, AFileWrittenByAnotherProgramIsToldOfOnceAndReadAgainOnYes) {
    Session s;
    const std::string path = s.dir.file("shared.kx");
    s.toolkit.files.push_back(path);
    ASSERT_TRUE(s.files.saveProjectAs());
    s.clearTranscript();
    EXPECT_FALSE(s.files.checkFileOnDisk());
    EXPECT_TRUE(s.toolkit.transcript.empty());
    s.clearTranscript();

    const std::string theirs = "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 300, 200, \"Theirs\")\r\n"
                               "    ButtonGadget(#Theirs, 10, 10, 80, 24, \"Theirs\")\r\n  EndIf\r\nEndProcedure\r\n";
    s.dir.write("shared.kx", theirs);
    s.toolkit.answers.push_back(Answer::No);
    EXPECT_FALSE(s.files.checkFileOnDisk());
    ASSERT_EQ(s.toolkit.transcript.size(), 1u);
    EXPECT_EQ(s.toolkit.transcript[0],
              asked(Question::FileChangedOnDisk, fileMessage(FileText::ChangedOnDisk, "English", path)));
    // The same version again: nothing more to ask.
    EXPECT_FALSE(s.files.checkFileOnDisk());
    EXPECT_EQ(s.toolkit.transcript.size(), 1u);

    // Kept, this version is saved only when the user agrees to write over theirs.
    s.draw();
    s.toolkit.answers.push_back(Answer::No);
    EXPECT_FALSE(s.files.save());
    EXPECT_EQ(s.toolkit.transcript.back(),
              asked(Question::OverwriteNewerFile, fileMessage(FileText::SaveOverNewer, "English", path)));
    EXPECT_EQ(s.dir.read("shared.kx"), theirs);
    EXPECT_TRUE(s.changed());

    // Another version of theirs, with changes here: reading it asks first.
    s.dir.write("shared.kx", theirs + "; and more\r\n");
    s.toolkit.answers.insert(s.toolkit.answers.end(), {Answer::Yes, Answer::No});
    EXPECT_FALSE(s.files.checkFileOnDisk());
    EXPECT_EQ(s.toolkit.transcript.back(), asked(Question::ConfirmDiscard));
    EXPECT_TRUE(s.changed());
    s.dir.write("shared.kx", theirs);
    s.toolkit.answers.insert(s.toolkit.answers.end(), {Answer::Yes, Answer::Yes});
    EXPECT_TRUE(s.files.checkFileOnDisk());
    EXPECT_FALSE(s.changed());
    EXPECT_EQ(s.builder.project.fileBytes().substr(0, theirs.size()), theirs);

    // Read again, the file is this program's version: a save asks nothing.
    s.draw();
    s.clearTranscript();
    EXPECT_TRUE(s.files.save());
    EXPECT_FALSE(s.files.checkFileOnDisk());
    for (const std::string& entry : s.toolkit.transcript) EXPECT_FALSE(entry.starts_with("ask ")) << entry;
}

}  // namespace
}  // namespace fw
