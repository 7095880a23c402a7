// File names that are not plain ASCII, or that a shell or a parser would
// trip over, taken through every way a path travels in the core: each must
// reach the file system as the very bytes it was given, and come back as
// them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_commands.h"
#include "core/design/project.h"
#include "core/encoding.h"
#include "core/path_text.h"
#include "core/codegen/source_file.h"
#include "core/files/file_access.h"
#include "core/commands/file_commands.h"
#include "core/files/recent_files.h"
#include "core/files/file_text.h"
#include "core/files/picture_name.h"
#include "core/files/recovery.h"
#include "core/commands/run_design.h"
#include "core/files/settings.h"
#include "support/project_builder.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

struct Name {
    const char* situation;
    std::string file;       // ends in ".kx"
    bool sourceCanSpellIt;  // Windows-1252 holds every character
};

const std::vector<Name>& names() {
    static const std::vector<Name> table{
        {"u-umlaut", "\xC3\xBC" "bung.kx", true},
        {"omega", "\xCE\xA9mega.kx", false},
        {"space", "two words.kx", true},
        {"quotes", "say \"hi\" it's.kx", true},
        {"leading-dash", "-dash.kx", true},
        // With a two-byte letter, so that no part of the way may count
        // characters where the file system counts bytes.
        {"200-bytes", "\xC3\xA9" + std::string(195, 'n') + ".kx", true},
    };
    return table;
}

// The names in a folder as the file system holds them.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) out.push_back(entry.path().filename());
    return out;
}

// The folder name each file name gives when its ".kx" is cut off: the
// working folder and a project's folder carry the same names.
std::string folderNameOf(const std::string& file) { return file.substr(0, file.size() - 3); }

// A designer's state for one name: a changed one-button project, settings
// and the file commands, in a working folder of that name.
struct Session {
    test::ScratchFolder scratch;
    std::string folder;
    test::ProjectBuilder builder{false};
    Settings settings = defaultSettings(1024, 768);
    FileCommands files{builder.project, settings};
    test::RecordingToolkit& toolkit = builder.toolkit;

    explicit Session(const Name& name) : folder(scratch.file(folderNameOf(name.file))) {
        std::filesystem::create_directory(folder);
        settings.sourceDirectory = folder + "/";
        builder.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 24});
    }
    std::string path(const Name& name) const { return folder + "/" + name.file; }
};

TEST(PathNames, SaveAsOpenAndRecentFilesKeepTheBytesOfTheName) {
    for (const Name& name : names()) {
        SCOPED_TRACE(name.situation);
        Session s(name);
        const std::string path = s.path(name);
        s.toolkit.files = {path};
        ASSERT_TRUE(s.files.saveProjectAs());
        EXPECT_EQ(namesIn(s.folder), std::vector<std::string>{name.file});
        EXPECT_EQ(s.files.currentFileName(), path);
        ASSERT_FALSE(s.settings.recentFiles.empty());
        EXPECT_EQ(s.settings.recentFiles.front(), path);
        const std::string saved = test::ScratchFolder::readFile(path);
        ASSERT_FALSE(saved.empty());

        // The requester's answer and the Recent Files item open that file.
        s.files.discardProject(false);
        s.toolkit.files = {path};
        ASSERT_TRUE(s.files.openProjectCommand(""));
        EXPECT_EQ(s.files.currentFileName(), path);
        s.files.discardProject(false);
        ASSERT_TRUE(s.files.openRecentFile(kFirstRecentFileItem));
        EXPECT_EQ(s.files.currentFileName(), path);
        ASSERT_TRUE(s.files.save());
        EXPECT_EQ(test::ScratchFolder::readFile(path), saved);
        EXPECT_EQ(namesIn(s.folder), std::vector<std::string>{name.file});
    }
}

TEST(PathNames, TheSettingsFileKeepsPathsAsBytesInTheWorkingFolderOfThatName) {
    for (const Name& name : names()) {
        SCOPED_TRACE(name.situation);
        Session s(name);
        s.settings.recentFiles = {s.path(name), "/plain/old.kx"};
        std::vector<KindEntry> entries = makeKindEntries();
        ASSERT_TRUE(saveSettings(s.folder, s.settings, entries, LiveWindows{}));

        Settings read = defaultSettings(1024, 768);
        ASSERT_TRUE(loadSettings(s.folder, read, entries).fileRead);
        EXPECT_EQ(read.recentFiles, s.settings.recentFiles);
        EXPECT_EQ(read.sourceDirectory, s.settings.sourceDirectory);

        // A settings file an editor saved with a UTF-8 mark: its texts are
        // turned into the program's code page, but a path stays the file
        // system's name.
        const std::string settingsFile = joinPath(s.folder, kSettingsFileName);
        const std::string body = test::ScratchFolder::readFile(settingsFile);
        ASSERT_TRUE(test::ScratchFolder::writeFile(settingsFile, "\xEF\xBB\xBF" + body));
        Settings marked = defaultSettings(1024, 768);
        ASSERT_TRUE(loadSettings(s.folder, marked, entries).fileRead);
        EXPECT_EQ(marked.recentFiles, s.settings.recentFiles);
        EXPECT_EQ(marked.sourceDirectory, s.settings.sourceDirectory);
    }
}

TEST(PathNames, TheCommandLineOpensAndResavesTheNamedFile) {
    for (const Name& name : names()) {
        SCOPED_TRACE(name.situation);
        Session s(name);
        const std::string path = s.path(name);
        ASSERT_TRUE(s.files.saveProject(path));
        const std::string saved = test::ScratchFolder::readFile(path);

        EXPECT_EQ(app::readCommandLine({path}).projectFile, path);
        ASSERT_TRUE(s.files.openProjectFile(path));
        EXPECT_EQ(s.files.currentFileName(), path);

        const app::HeadlessOutcome resaved = app::runHeadlessCommand({"--resave", path}, s.folder, s.toolkit);
        EXPECT_EQ(resaved.exitCode, 0) << resaved.err;
        EXPECT_EQ(test::ScratchFolder::readFile(path), saved);
    }
}

TEST(PathNames, RunWritesTheTestFileInTheWorkingFolderOfThatName) {
    for (const Name& name : names()) {
        SCOPED_TRACE(name.situation);
        Session s(name);
        const std::filesystem::path compiler = std::filesystem::path(s.folder) / kCompilerPath;
        std::filesystem::create_directories(compiler.parent_path());
        ASSERT_TRUE(test::ScratchFolder::writeFile(compiler.string(), "#!/bin/sh\n"));
        ASSERT_EQ(::chmod(compiler.c_str(), 0755), 0);

        const std::optional<Launch> launch = runDesign(s.builder.project, RunTarget::Compiler, s.folder, "", s.toolkit);
        ASSERT_TRUE(launch);
        EXPECT_EQ(launch->workingFolder, s.folder);
        EXPECT_EQ(launch->program, compiler.string());
        EXPECT_EQ(test::ScratchFolder::readFile(joinPath(s.folder, kTestFileName)), fileBody(s.builder.model));
    }
}

TEST(PathNames, ARecoveryCopyNamesItsProjectByTheBytesOfItsPath) {
    for (const Name& name : names()) {
        SCOPED_TRACE(name.situation);
        Session s(name);
        const std::string body = "; a project\r\n";
        ASSERT_TRUE(writeRecoveryCopy(s.folder, "100-20261231T210000", body, s.path(name), WallClock::now())
                        .written());
        const std::vector<RecoveryCopy> copies = listRecoveryCopies(s.folder);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].projectPath, s.path(name));
        EXPECT_EQ(readRecoveryBody(copies[0]), body);
    }
}

// A picture becomes source text: a name Windows-1252 can spell goes in as
// that code page's bytes, which name the file again; any other is refused
// with a message naming it, and nothing is taken.
TEST(PathNames, APictureTakesItsNameInTheSourcesCodePageOrIsRefusedWithAWord) {
    for (const Name& name : names()) {
        SCOPED_TRACE(name.situation);
        test::RecordingToolkit toolkit;
        const std::string picture = "/pictures/" + folderNameOf(name.file) + ".png";
        if (name.sourceCanSpellIt) {
            const std::optional<std::string> text = chosenPictureName(picture, "English", toolkit);
            ASSERT_TRUE(text);
            EXPECT_EQ(cp1252ToUtf8(*text), picture);
            EXPECT_EQ(sourceTextAsPath(*text), picture);
            EXPECT_TRUE(toolkit.transcript.empty());
        } else {
            toolkit.answers = {Answer::Ok};
            EXPECT_FALSE(chosenPictureName(picture, "English", toolkit));
            ASSERT_EQ(toolkit.transcript.size(), 1u);
            EXPECT_EQ(toolkit.transcript[0],
                      "ask " + std::to_string(int(Question::PictureNameRefused)) + " " +
                          fileMessage(FileText::PictureNameNotInCodePage, "English", picture));
        }
    }
    // Bytes that are no UTF-8 name (an older program's 8-bit name) are no
    // text the source could take either.
    test::RecordingToolkit toolkit;
    toolkit.answers = {Answer::Ok};
    EXPECT_FALSE(chosenPictureName("/pictures/caf\xE9.png", "English", toolkit));
}

// A message names the file as the user sees it, in the message's own code
// page: the UTF-8 name of the file system, not its bytes read as text.
TEST(PathNames, AMessageNamesTheFileAsItsNameReads) {
    EXPECT_EQ(fileNameInCatalogText("/home/me/\xC3\xBC" "bung.kx", "English"), "\xFC" "bung.kx");
    EXPECT_EQ(fileNameInCatalogText("/home/me/\xCE\xA9mega.kx", "Greek"), "\xD9" "mega.kx");
    EXPECT_EQ(fileNameInCatalogText("/home/me/\xCE\xA9mega.kx", "English"), "?mega.kx");
    EXPECT_NE(fileMessage(FileText::OpenNotAFile, "Deutsch", "/x/\xC3\xBC" "bung.kx").find("\xFC" "bung.kx"),
              std::string::npos);
}

}  // namespace
}  // namespace fw
