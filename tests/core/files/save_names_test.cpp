/*
 * Pins down the exact strings that the path helpers, the window title and the recent-file menu
 * give for fixed inputs, and how the recent-file list treats an empty path. The functions are
 * called directly on literals, so no case touches a disk.
 */
#include "core/files/save_names.h"

#include <gtest/gtest.h>

#include "core/files/recent_files.h"

namespace fw {
namespace {

TEST(SaveNames, PathsSplitAtEitherSeparator) {
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
        bool hasFile;
    } cases[] = {
        {"/home/ann/forms/main.kx", "/home/ann/forms/", "main.kx", true},
        {"C:\\Projects\\Main.kx", "C:\\Projects\\", "Main.kx", true},
        {"mixed/part\\last.kx", "mixed/part\\", "last.kx", true},
        {"bare.kx", "", "bare.kx", true},
        {"/home/ann/", "/home/ann/", "", false},
        {"C:\\Projects\\", "C:\\Projects\\", "", false},
        {"", "", "", false},
    };
    // The cut falls after the last separator of either kind, and the folder keeps it:
    // "mixed/part\last.kx" gives "mixed/part\" and "last.kx".
    for (const Case& c : cases) {
        EXPECT_EQ(folderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(filePart(c.path), c.file) << c.path;
        EXPECT_EQ(hasFilePart(c.path), c.hasFile) << c.path;
    }
}

TEST(SaveNames, SaveAsStartsInTheProjectsFolderOrTheFilesFolder) {
    EXPECT_EQ(saveAsStartPath("", "/home/ann/forms/"), "/home/ann/forms/");
    EXPECT_EQ(saveAsStartPath("/tmp/work/a.kx", "/home/ann/forms/"), "/tmp/work/");
}

TEST(SaveNames, TitlesAndRecentFileItems) {
    EXPECT_EQ(mainWindowTitle(""), "Korvex Formwright");
    EXPECT_EQ(mainWindowTitle("/tmp/a.kx"), "Korvex Formwright - /tmp/a.kx");
    EXPECT_EQ(recentFileMenuText(0, "/home/ann/forms/main.kx"), "1  main.kx");
    // The index counts from 0 but the menu from 1, so 9 shows as 10.
    EXPECT_EQ(recentFileMenuText(9, "C:\\Projects\\Old.KX"), "10  Old.KX");
    EXPECT_EQ(recentFileMenuText(2, "bare.kx"), "3  bare.kx");
}

TEST(RecentFiles, EmptyPathsAreNotNoted) {
    std::vector<std::string> list{"/a.kx"};
    // False means the list was left as it was.
    EXPECT_FALSE(noteRecentFile(list, ""));
    EXPECT_EQ(list, std::vector<std::string>{"/a.kx"});
    std::vector<std::string> empty;
    EXPECT_TRUE(noteRecentFile(empty, "/b.kx"));
    EXPECT_EQ(empty, std::vector<std::string>{"/b.kx"});
}

}  // namespace
}  // namespace fw
