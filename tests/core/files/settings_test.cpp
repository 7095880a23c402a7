/*
 * Exercises the settings file from start to save: the version check that may move an old file
 * aside, the load that overlays stored keys on the values already in memory, and the save that
 * mixes settings, live window state and what the file held before. Each case works in its own
 * scratch folder, so the file there is only what the test wrote or saved. Many cases give file,
 * memory and live window different numbers, so a result shows which source won. The last tests
 * cover the two readers that stand apart, one for the language and one for the editor's colours.
 */
#include "core/files/settings.h"

#include <gtest/gtest.h>

#include "core/files/prefs_file.h"
#include "support/file_size_limit.h"
#include "support/golden_check.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

// Reads one key of the written settings file.
int64_t writtenNumber(const test::ScratchFolder& dir, const char* group, const char* key) {
    PrefsReader r{dir.read("Formwright.prefs")};
    // Without a group the reader stays above the first group header, where PreferenceVersion
    // stands.
    if (group) r.selectGroup(group);
    // The fallback equals no value expected in these tests, so a key that was not written fails
    // the comparison instead of passing by chance.
    return r.readNumber(key, -999999);
}

TEST(SettingsFile, DefaultsAreWrittenInTheFixedShape) {
    test::ScratchFolder dir;
    Settings s = defaultSettings(1920, 1080);
    ASSERT_TRUE(saveSettings(dir.path(), s, makeKindEntries(), LiveWindows{}));
    EXPECT_TRUE(test::matchesGolden(std::filesystem::path(FW_GOLDEN_DIR) / "project/defaults.prefs", dir.read("Formwright.prefs")));
}

TEST(SettingsFile, WhatIsSavedLoadsBack) {
    test::ScratchFolder dir;
    Settings s = defaultSettings(1024, 768);
    s.autoReload = 3;
    s.memorizeWindow = 0;
    s.useMDI = 1;
    s.currentLanguage = "Deutsch";
    s.sourceDirectory = "/home/me/projects/";
    s.defaultGridSize = 15;
    s.snapToGrid = 0;
    s.useKXAny = 0;
    s.useEventProcNew = 1;
    s.gridSizes = {2, 4, 8, 16};
    s.mainWindow = {10, 20, 800, 600};
    s.propertiesMenuWidth = 240;
    // A negative position must survive the trip through text unchanged.
    s.editorWindow = {-65535, 3, 210, 310};
    s.recentFiles = {"/a/new.kx", "/b/old.kx"};
    std::vector<KindEntry> entries = makeKindEntries();
    entries[1].mask = "#Btn_*";
    ASSERT_TRUE(saveSettings(dir.path(), s, entries, LiveWindows{}));

    // Starts from other arguments and untouched entries, so values that differ from the defaults
    // can match only if they were read from the file.
    Settings back = defaultSettings(1, 1);
    std::vector<KindEntry> backEntries = makeKindEntries();
    SettingsLoad load = loadSettings(dir.path(), back, backEntries);
    EXPECT_TRUE(load.fileRead);
    // The save was given a default LiveWindows, whose main window is not maximized, and that state
    // is what the load reports back.
    EXPECT_FALSE(load.openMaximized);
    EXPECT_EQ(back.autoReload, 3);
    EXPECT_EQ(back.memorizeWindow, 0);
    EXPECT_EQ(back.useMDI, 1);
    EXPECT_EQ(back.currentLanguage, "Deutsch");
    EXPECT_EQ(back.sourceDirectory, "/home/me/projects/");
    EXPECT_EQ(back.defaultGridSize, 15);
    EXPECT_EQ(back.snapToGrid, 0);
    EXPECT_EQ(back.useKXAny, 0);
    EXPECT_EQ(back.useEventProcNew, 1);
    EXPECT_EQ(back.gridSizes, s.gridSizes);
    EXPECT_EQ(back.mainWindow, s.mainWindow);  // no file before: the current values
    EXPECT_EQ(back.propertiesMenuWidth, 240);
    EXPECT_EQ(back.editorWindow, s.editorWindow);
    EXPECT_EQ(back.recentFiles, s.recentFiles);
    EXPECT_EQ(backEntries[1].mask, "#Btn_*");
    // Only entry 1 was changed; its neighbour must come back with the mask it had, which shows
    // that masks are not mixed up between entries.
    EXPECT_EQ(backEntries[2].mask, "#String_*");
    EXPECT_EQ(readCurrentLanguage(dir.path()), "Deutsch");
}

// Keys match in any case, and blanks or tabs around key and value are dropped. An empty value and
// a missing key differ: "DefaultGridSize =" gives 0, while leaving the line out keeps the default
// of 10. ToolWindow reads as 1 even when the file says 0.
TEST(SettingsFile, ReadsHandWrittenVariants) {
    struct Case {
        const char* situation;
        const char* global;  // lines of group Global
        // A member pointer lets each row name the one field it checks, so a single loop serves
        // them all.
        int32_t Settings::*field;
        int32_t expected;
    } cases[] = {
        {"keys-in-other-case", "usemdi = 1\r\nDEFAULTGRIDSIZE = 7\r\n", &Settings::defaultGridSize, 7},
        {"blanks-around-equals", "DefaultGridSize      =      7   \r\n", &Settings::defaultGridSize, 7},
        {"tab-indented", "\tDefaultGridSize\t=\t7\r\n", &Settings::defaultGridSize, 7},
        {"empty-value-reads-zero", "DefaultGridSize =\r\n", &Settings::defaultGridSize, 0},
        {"missing-key-keeps-default", "UseMDI = 1\r\n", &Settings::defaultGridSize, 10},
        {"tool-window-always-one", "ToolWindow = 0\r\n", &Settings::toolWindow, 1},
        {"smart-guides-off", "SmartGuides = 0\r\n", &Settings::smartGuides, 0},
        {"a-file-before-smart-guides-has-them-on", "UseMDI = 1\r\n", &Settings::smartGuides, 1},
    };
    for (const Case& c : cases) {
        test::ScratchFolder dir;
        dir.write("Formwright.prefs", std::string("PreferenceVersion = 400\r\n[Global]\r\n") + c.global);
        Settings s = defaultSettings(800, 600);
        std::vector<KindEntry> entries = makeKindEntries();
        loadSettings(dir.path(), s, entries);
        EXPECT_EQ(s.*c.field, c.expected) << c.situation;
    }
}

// Count, not the entries present, sets the length of the list. 12 is cut to 10, and 2 with a
// single entry gives a second, empty path. A count of 0 or no group at all leaves the list in
// memory alone, while -1 clears it.
TEST(SettingsFile, RecentFilesCountDecidesTheList) {
    std::string twelve = "[RecentFiles]\r\nCount = 12\r\n";
    for (int i = 1; i <= 12; ++i) twelve += "RecentFile_" + std::to_string(i) + " = /p/" + std::to_string(i) + ".kx\r\n";
    struct Case {
        const char* situation;
        std::string file;
        std::vector<std::string> expected;
    } cases[] = {
        {"count-12-keeps-ten", twelve,
         {"/p/1.kx", "/p/2.kx", "/p/3.kx", "/p/4.kx", "/p/5.kx", "/p/6.kx", "/p/7.kx", "/p/8.kx", "/p/9.kx", "/p/10.kx"}},
        {"count-0-keeps-the-list", "[RecentFiles]\r\nCount = 0\r\nRecentFile_1 = /x.kx\r\n", {"/before.kx"}},
        {"no-group-keeps-the-list", "[Global]\r\nUseMDI = 0\r\n", {"/before.kx"}},
        {"missing-entry-is-empty", "[RecentFiles]\r\nCount = 2\r\nRecentFile_1 = /x.kx\r\n", {"/x.kx", ""}},
        {"negative-count-empties", "[RecentFiles]\r\nCount = -1\r\n", {}},
    };
    for (const Case& c : cases) {
        test::ScratchFolder dir;
        dir.write("Formwright.prefs", "PreferenceVersion = 400\r\n" + c.file);
        Settings s = defaultSettings(800, 600);
        // A list that is already filled tells "kept" apart from "emptied"; starting empty, the 0
        // and -1 cases would look the same.
        s.recentFiles = {"/before.kx"};
        std::vector<KindEntry> entries = makeKindEntries();
        loadSettings(dir.path(), s, entries);
        EXPECT_EQ(s.recentFiles, c.expected) << c.situation;
    }
}

// 400 is the lowest version kept: 399 is moved aside, 400 and 500 stay. The number counts only
// above the first group header, so one inside [Global] is treated like none, which means 0. An
// empty file is reported as no file and stays where it is.
TEST(SettingsFile, OldVersionsAreMovedAside) {
    struct Case {
        const char* situation;
        const char* file;
        SettingsVersion expected;
    } cases[] = {
        {"version-399", "PreferenceVersion = 399\r\n[Global]\r\nUseMDI = 1\r\n", SettingsVersion::MovedAside},
        {"version-absent-counts-as-0", "[Global]\r\nUseMDI = 1\r\n", SettingsVersion::MovedAside},
        {"version-inside-a-group-is-not-seen", "[Global]\r\nPreferenceVersion = 400\r\n", SettingsVersion::MovedAside},
        {"version-400", "PreferenceVersion = 400\r\n[Global]\r\nUseMDI = 1\r\n", SettingsVersion::Current},
        {"version-500", "preferenceversion = 500\r\n", SettingsVersion::Current},
        {"empty-file", "", SettingsVersion::NoFile},
    };
    for (const Case& c : cases) {
        test::ScratchFolder dir;
        dir.write("Formwright.prefs", c.file);
        // An earlier moved file is already there, so the test also shows that a move replaces it
        // and that the other outcomes leave it alone.
        dir.write("Formwright.OLDprefs", "an older one");
        EXPECT_EQ(checkSettingsVersion(dir.path()), c.expected) << c.situation;
        if (c.expected == SettingsVersion::MovedAside) {
            EXPECT_FALSE(dir.exists("Formwright.prefs")) << c.situation;
            EXPECT_EQ(dir.read("Formwright.OLDprefs"), c.file) << c.situation;
            // What follows is a first start.
            Settings s = defaultSettings(800, 600);
            std::vector<KindEntry> entries = makeKindEntries();
            SettingsLoad load = loadSettings(dir.path(), s, entries);
            EXPECT_FALSE(load.fileRead) << c.situation;
            EXPECT_TRUE(load.openMaximized) << c.situation;
            // The moved file said UseMDI = 1; getting 0 shows that nothing of it is carried over.
            EXPECT_EQ(s.useMDI, 0) << c.situation;
        } else {
            EXPECT_EQ(dir.read("Formwright.prefs"), c.file) << c.situation;
            EXPECT_EQ(dir.read("Formwright.OLDprefs"), "an older one") << c.situation;
        }
    }
    test::ScratchFolder none;
    EXPECT_EQ(checkSettingsVersion(none.path()), SettingsVersion::NoFile);
}

// When the move fails, the old file stays in place and the load reads it without minding its
// version: UseMDI = 1 arrives although the file is version 12.
TEST(SettingsFile, AnOldFileThatCannotBeMovedIsReadAsUsual) {
    test::ScratchFolder dir;
    dir.write("Formwright.prefs", "PreferenceVersion = 12\r\n[Global]\r\nUseMDI = 1\r\n");
    dir.makeFolder("Formwright.OLDprefs/occupied");  // neither deleted nor replaced by a rename
    EXPECT_EQ(checkSettingsVersion(dir.path()), SettingsVersion::MoveFailed);
    Settings s = defaultSettings(800, 600);
    std::vector<KindEntry> entries = makeKindEntries();
    EXPECT_TRUE(loadSettings(dir.path(), s, entries).fileRead);
    EXPECT_EQ(s.useMDI, 1);
}

// The window opens maximized when nothing could be read or when the file stores WindowMaximized =
// 1. An empty file counts as not read, just like a missing one.
TEST(SettingsFile, FirstStartAndMaximizedOpenMaximized) {
    struct Case {
        const char* situation;
        const char* file;  // nullptr: no file
        bool fileRead;
        bool openMaximized;
    } cases[] = {
        {"no-file", nullptr, false, true},
        {"empty-file", "", false, true},
        {"maximized-stored", "[Global]\r\nWindowMaximized = 1\r\n", true, true},
        {"normal", "[Global]\r\nWindowMaximized = 0\r\n", true, false},
    };
    for (const Case& c : cases) {
        test::ScratchFolder dir;
        if (c.file) dir.write("Formwright.prefs", c.file);
        Settings s = defaultSettings(800, 600);
        std::vector<KindEntry> entries = makeKindEntries();
        SettingsLoad load = loadSettings(dir.path(), s, entries);
        EXPECT_EQ(load.fileRead, c.fileRead) << c.situation;
        EXPECT_EQ(load.openMaximized, c.openMaximized) << c.situation;
    }
}

// The numbers tell the sources apart: for the editor window the file holds 31, the settings in
// memory 41 and the live code viewer 61. The written place is 61 when it is memorized and 31
// otherwise, so the 41 in memory is never used here.
TEST(SettingsFile, GeometryFollowsTheLiveWindowsOnlyWhenMemorized) {
    const std::string stored =
        "PreferenceVersion = 400\r\n[Global]\r\nMainWindowX = 11\r\nMainWindowY = 12\r\nMainWindowWidth = 700\r\n"
        "MainWindowHeight = 500\r\nPropertiesMenuWidth = 190\r\nGadgetButtonFrame3DWidth = 200\r\n"
        "EditorWindowX = 31\r\nEditorWindowY = 32\r\nEditorWindowWidth = 233\r\nEditorWindowHeight = 334\r\n";
    Settings s = defaultSettings(1920, 1080);
    s.mainWindow = {100, 110, 1200, 900};
    s.propertiesMenuWidth = 260;
    s.gadgetButtonFrame3DWidth = 185;
    s.editorWindow = {41, 42, 243, 344};
    s.objectViewerWindow = {51, 52, 253, 354};
    LiveWindows live;
    live.codeViewer = {true, false, false, {61, 62, 263, 364}};

    // A minimized main window holds back all the geometry the file has, even that of a code viewer
    // that is not minimized itself. A minimized code viewer holds back only its own four values,
    // so the main window still gets 100, 110, 1200, 900.
    struct Case {
        const char* situation;
        int32_t memorize;
        bool mainMinimized;
        bool codeViewerMinimized;
        // main x y w h, properties, toolbox, editor x y w h, viewer x y w h;
        // the file holds no viewer keys, so those are the current values throughout
        std::vector<int64_t> expected;
    } cases[] = {
        {"memorize-off-keeps-the-file", 0, false, false,
         {11, 12, 700, 500, 190, 200, 31, 32, 233, 334, 51, 52, 253, 354}},
        {"memorize-on-takes-live", 1, false, false,
         {100, 110, 1200, 900, 260, 185, 61, 62, 263, 364, 51, 52, 253, 354}},
        {"minimized-main-keeps-the-file", 1, true, false,
         {11, 12, 700, 500, 190, 200, 31, 32, 233, 334, 51, 52, 253, 354}},
        {"minimized-code-viewer-keeps-its-file-place", 1, false, true,
         {100, 110, 1200, 900, 260, 185, 31, 32, 233, 334, 51, 52, 253, 354}},
    };
    // The order must match that of the expected lists, since the values are compared by position.
    const char* keys[] = {"MainWindowX",         "MainWindowY",         "MainWindowWidth",         "MainWindowHeight",
                          "PropertiesMenuWidth", "GadgetButtonFrame3DWidth",
                          "EditorWindowX",       "EditorWindowY",       "EditorWindowWidth",       "EditorWindowHeight",
                          "ObjectViewerWindowX", "ObjectViewerWindowY", "ObjectViewerWindowWidth", "ObjectViewerWindowHeight"};
    for (const Case& c : cases) {
        test::ScratchFolder dir;
        dir.write("Formwright.prefs", stored);
        Settings current = s;
        // Each case changes copies, so its flags do not reach the next one.
        current.memorizeWindow = c.memorize;
        LiveWindows l = live;
        l.mainMinimized = c.mainMinimized;
        l.codeViewer.minimized = c.codeViewerMinimized;
        ASSERT_TRUE(saveSettings(dir.path(), current, makeKindEntries(), l));
        std::vector<int64_t> written;
        for (const char* k : keys) written.push_back(writtenNumber(dir, "Global", k));
        EXPECT_EQ(written, c.expected) << c.situation;
    }
}

// The Objects viewer's window comes and goes: docked, it leaves its last
// place in memory, and that is what a memorizing save writes.
TEST(SettingsFile, TheObjectsViewersLastPlaceIsWrittenWhenMemorized) {
    // Places starting with 71 come from the file, 51 from memory and 61 from the open window, so
    // the written numbers name their source.
    const std::string stored =
        "PreferenceVersion = 400\r\n[Global]\r\nObjectViewerWindowX = 71\r\nObjectViewerWindowY = 72\r\n"
        "ObjectViewerWindowWidth = 273\r\nObjectViewerWindowHeight = 374\r\n";
    struct Case {
        const char* situation;
        int32_t memorize;
        // An empty initializer stands for a viewer that has no window of its own, which is how the
        // docked state looks to the save.
        LiveWindow viewer;
        std::vector<int64_t> expected;  // x y w h
    } cases[] = {
        {"docked-takes-the-place-in-memory", 1, {}, {51, 52, 253, 354}},
        {"open-takes-the-window", 1, {true, false, false, {61, 62, 263, 364}}, {61, 62, 263, 364}},
        {"minimized-keeps-the-file", 1, {true, true, false, {61, 62, 263, 364}}, {71, 72, 273, 374}},
        {"memorize-off-keeps-the-file", 0, {}, {71, 72, 273, 374}},
    };
    for (const Case& c : cases) {
        test::ScratchFolder dir;
        dir.write("Formwright.prefs", stored);
        Settings current = defaultSettings(1920, 1080);
        current.memorizeWindow = c.memorize;
        current.objectViewerWindow = {51, 52, 253, 354};
        LiveWindows live;
        live.objectsViewer = c.viewer;
        ASSERT_TRUE(saveSettings(dir.path(), current, makeKindEntries(), live));
        std::vector<int64_t> written;
        for (const char* k : {"ObjectViewerWindowX", "ObjectViewerWindowY", "ObjectViewerWindowWidth",
                              "ObjectViewerWindowHeight"})
            written.push_back(writtenNumber(dir, "Global", k));
        EXPECT_EQ(written, c.expected) << c.situation;
    }
}

// With memorizing off, a key the file lacks needs a substitute, and it differs by key: a position
// becomes 5, not the current 100 or 110, while the missing height becomes the current 900. The
// stored width of 700 is kept.
TEST(SettingsFile, MissingStoredMainPositionIsFiveWhenNotMemorized) {
    test::ScratchFolder dir;
    dir.write("Formwright.prefs", "PreferenceVersion = 400\r\n[Global]\r\nMainWindowWidth = 700\r\n");
    Settings s = defaultSettings(1920, 1080);
    s.memorizeWindow = 0;
    s.mainWindow = {100, 110, 1200, 900};
    ASSERT_TRUE(saveSettings(dir.path(), s, makeKindEntries(), LiveWindows{}));
    EXPECT_EQ(writtenNumber(dir, "Global", "MainWindowX"), 5);
    EXPECT_EQ(writtenNumber(dir, "Global", "MainWindowY"), 5);
    EXPECT_EQ(writtenNumber(dir, "Global", "MainWindowWidth"), 700);
    EXPECT_EQ(writtenNumber(dir, "Global", "MainWindowHeight"), 900);  // the current value
}

TEST(SettingsFile, WindowStateKeysDescribeTheWindowsAtSaveTime) {
    test::ScratchFolder dir;
    Settings s = defaultSettings(1920, 1080);
    // These three values contradict what the save must write, so a save that copied them from the
    // settings would fail. WindowMaximized and ObjectWindow come from the live windows, and
    // ToolWindow is written as 1 whatever the settings hold.
    s.windowMaximized = 1;  // as read at start; the window may have changed since
    s.objectWindow = 1;
    s.toolWindow = 0;
    ASSERT_TRUE(saveSettings(dir.path(), s, makeKindEntries(), LiveWindows{}));
    EXPECT_EQ(writtenNumber(dir, "Global", "WindowMaximized"), 0);
    EXPECT_EQ(writtenNumber(dir, "Global", "ObjectWindow"), 0);
    EXPECT_EQ(writtenNumber(dir, "Global", "ToolWindow"), 1);

    LiveWindows live;
    live.mainMaximized = true;
    live.objectsViewer.exists = true;
    // Saves over the file of the first save with the same settings; only the live state differs,
    // so the two keys that change from 0 to 1 can only have followed it.
    ASSERT_TRUE(saveSettings(dir.path(), s, makeKindEntries(), live));
    EXPECT_EQ(writtenNumber(dir, "Global", "WindowMaximized"), 1);
    EXPECT_EQ(writtenNumber(dir, "Global", "ObjectWindow"), 1);
    EXPECT_EQ(writtenNumber(dir, nullptr, "PreferenceVersion"), 400);
}

// A mask is stored under the label its entry has at save time. A start in another language looks
// for other labels, finds nothing for a renamed one and keeps the built-in mask.
TEST(SettingsFile, ConstantsFollowTheLanguageOfTheStart) {
    test::ScratchFolder dir;
    std::vector<KindEntry> english = makeKindEntries();
    english[1].mask = "#Btn_*";
    ASSERT_TRUE(saveSettings(dir.path(), defaultSettings(800, 600), english, LiveWindows{}));

    // Renames a single label and passes the others through, so entry 1 alone loses its match.
    auto germanLabels = [](std::string_view label) {
        return label == "ButtonGadget" ? std::string("KnopfGadget") : std::string(label);
    };
    Settings s = defaultSettings(800, 600);
    std::vector<KindEntry> german = makeKindEntries(germanLabels);
    loadSettings(dir.path(), s, german);
    EXPECT_EQ(german[1].label, "KnopfGadget");
    EXPECT_EQ(german[1].mask, "#Button_*");  // saved under "ButtonGadget": not found

    // Loading did not alter the file, so the mask saved under the English label is found again
    // once the labels are English.
    std::vector<KindEntry> englishAgain = makeKindEntries();
    loadSettings(dir.path(), s, englishAgain);
    EXPECT_EQ(englishAgain[1].mask, "#Btn_*");
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFile) {
    test::ScratchFolder dir;
    const std::string old = "PreferenceVersion = 400\r\n[Global]\r\nUseMDI = 1\r\n";
    dir.write("Formwright.prefs", old);
    // The limit is set only after the old file is written. That file is 47 bytes long and fits
    // within 100, but the full set of settings does not, so the save runs out of room partway and
    // must report false.
    test::FileSizeLimit fullDisk(100);
    EXPECT_FALSE(saveSettings(dir.path(), defaultSettings(800, 600), makeKindEntries(), LiveWindows{}));
    EXPECT_EQ(dir.read("Formwright.prefs"), old);
}

// Looks only at the key inside group Global, matching both names in any case and trimming the
// value. With no file, or with the key in another group only, the answer is "English".
TEST(SettingsFile, CurrentLanguageIsReadAlone) {
    test::ScratchFolder dir;
    EXPECT_EQ(readCurrentLanguage(dir.path()), "English");
    // The line above the first group is a decoy: returning "Top" would mean the group was ignored.
    dir.write("Formwright.prefs", "CurrentLanguage = Top\r\n[global]\r\ncurrentlanguage =  Francais  \r\n");
    EXPECT_EQ(readCurrentLanguage(dir.path()), "Francais");
    dir.write("Formwright.prefs", "[Other]\r\nCurrentLanguage = Dutch\r\n");
    EXPECT_EQ(readCurrentLanguage(dir.path()), "English");
}

// The colours come from Korvex.prefs, not from the program's own settings file, and each key falls
// back by itself: a file that sets a few keys leaves the rest at their defaults.
TEST(EditorColours, MissingFileOrKeysGiveTheDefaults) {
    test::ScratchFolder dir;
    ViewerColours defaults = loadIdeColours(dir.path());
    EXPECT_EQ(defaults.backgroundColor, 15794175u);
    EXPECT_EQ(defaults.commentColor, 33023u);
    EXPECT_EQ(defaults.asmKeywordColor, 7490450u);
    EXPECT_EQ(defaults.editorFontName, "Courier");
    EXPECT_EQ(defaults.editorFontSize, 10);

    // The editor writes its file in UTF-8 with a byte-order mark.
    dir.write("Korvex.prefs",
              "\xEF\xBB\xBF[Other]\r\nCommentColor = 1\r\n[editor]\r\n  commentcolor = 255\r\n"
              "EditorFontName = Caf\xC3\xA9 Mono\r\nEditorFontSize = 12\r\n");
    ViewerColours read = loadIdeColours(dir.path());
    // The value 1 under [Other] must not win. The right line stands under "[editor]" in lower case
    // and is indented, so group and key are matched in any case and leading blanks are skipped.
    EXPECT_EQ(read.commentColor, 255u);
    // The name is converted from UTF-8 to one byte per character: the pair C3 A9 becomes the
    // single byte E9.
    EXPECT_EQ(read.editorFontName, "Caf\xE9 Mono");
    EXPECT_EQ(read.editorFontSize, 12);
    EXPECT_EQ(read.stringColor, 8388863u);  // absent: default

    // The file exists and has the key, but in no editor group, so the default is returned instead
    // of 1.
    dir.write("Korvex.prefs", "[NoEditorHere]\r\nCommentColor = 1\r\n");
    EXPECT_EQ(loadIdeColours(dir.path()).commentColor, 33023u);
}

}  // namespace
}  // namespace fw
