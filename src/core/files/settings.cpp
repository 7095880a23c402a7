/*
 * Maps the settings struct to a grouped text file of keys and values and back, and reads the
 * editor's colours from a second file. One table ties each "Global" key to its member, and
 * loading, saving and the geometry merge all walk it. A load reads over values the caller has
 * filled in, so the defaults have to be in place first. A save rereads the present file for its
 * geometry, builds the whole text in memory and hands it to replaceFile. The version functions
 * share one test of the file and differ in what they do with an older one.
 */
#include "core/files/settings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/files/file_access.h"
#include "core/files/prefs_file.h"
#include "core/text.h"

namespace fw {

namespace {

using NumberField = int32_t& (*)(Settings&);

// One key of group "Global". The blanks after a key line up the "=" of the
// first keys of the group when it is written.
struct GlobalKey {
    std::string_view key;
    // The padded width is the key's length plus this: "AutoReload" with 10 + 7 and "UseMDI" with 6
    // + 11 both come to 17. With 0 the width is the key's own length.
    std::size_t blanksAfter;
    // A row sets either this or text. Code that finds text null calls number without a further
    // test, so a row with neither would call through a null pointer.
    NumberField number;               // nullptr for a text
    std::string Settings::*text;      // nullptr for a number
    // False makes a key write-only: loadSettings skips "ToolWindow" and sets the member itself.
    bool isRead = true;
    // Such a row has to be a number row, because settingsToWrite calls number on it without
    // looking at text.
    bool isGeometry = false;          // follows the live windows when memorized
    // Makes loadSettings fetch the value with readPath instead of readText.
    bool isPath = false;              // the file system's bytes, never converted
};

// clang-format off
const std::array<GlobalKey, 35> kGlobalKeys{{
    {"AutoReload", 7, [](Settings& s) -> int32_t& { return s.autoReload; }, nullptr},
    {"MemorizeWindow", 3, [](Settings& s) -> int32_t& { return s.memorizeWindow; }, nullptr},
    {"FWToolTipBalloon", 1, [](Settings& s) -> int32_t& { return s.toolTipBalloon; }, nullptr},
    {"UseOfficeMenu", 4, [](Settings& s) -> int32_t& { return s.useOfficeMenu; }, nullptr},
    {"UseMDI", 11, [](Settings& s) -> int32_t& { return s.useMDI; }, nullptr},
    {"ObjectWindow", 1, [](Settings& s) -> int32_t& { return s.objectWindow; }, nullptr},
    {"CurrentLanguage", 2, nullptr, &Settings::currentLanguage},
    {"SourceDirectory", 2, nullptr, &Settings::sourceDirectory, true, false, true},
    {"WindowMaximized", 0, [](Settings& s) -> int32_t& { return s.windowMaximized; }, nullptr},
    {"ToolWindow", 0, [](Settings& s) -> int32_t& { return s.toolWindow; }, nullptr, false},
    {"DefaultGridSize", 0, [](Settings& s) -> int32_t& { return s.defaultGridSize; }, nullptr},
    {"SnapToGrid", 0, [](Settings& s) -> int32_t& { return s.snapToGrid; }, nullptr},
    {"ShowGrid", 0, [](Settings& s) -> int32_t& { return s.showGrid; }, nullptr},
    {"PasteOffset", 0, [](Settings& s) -> int32_t& { return s.pasteOffset; }, nullptr},
    {"UseKX_Any", 0, [](Settings& s) -> int32_t& { return s.useKXAny; }, nullptr},
    {"UseEventProcNew", 0, [](Settings& s) -> int32_t& { return s.useEventProcNew; }, nullptr},
    {"GridSize1", 0, [](Settings& s) -> int32_t& { return s.gridSizes[0]; }, nullptr},
    {"GridSize2", 0, [](Settings& s) -> int32_t& { return s.gridSizes[1]; }, nullptr},
    {"GridSize3", 0, [](Settings& s) -> int32_t& { return s.gridSizes[2]; }, nullptr},
    {"GridSize4", 0, [](Settings& s) -> int32_t& { return s.gridSizes[3]; }, nullptr},
    {"MainWindowX", 0, [](Settings& s) -> int32_t& { return s.mainWindow.x; }, nullptr, true, true},
    {"MainWindowY", 0, [](Settings& s) -> int32_t& { return s.mainWindow.y; }, nullptr, true, true},
    {"MainWindowWidth", 0, [](Settings& s) -> int32_t& { return s.mainWindow.width; }, nullptr, true, true},
    {"MainWindowHeight", 0, [](Settings& s) -> int32_t& { return s.mainWindow.height; }, nullptr, true, true},
    {"PropertiesMenuWidth", 0, [](Settings& s) -> int32_t& { return s.propertiesMenuWidth; }, nullptr, true, true},
    {"GadgetButtonFrame3DWidth", 0, [](Settings& s) -> int32_t& { return s.gadgetButtonFrame3DWidth; }, nullptr, true, true},
    {"EditorWindowX", 0, [](Settings& s) -> int32_t& { return s.editorWindow.x; }, nullptr, true, true},
    {"EditorWindowY", 0, [](Settings& s) -> int32_t& { return s.editorWindow.y; }, nullptr, true, true},
    {"EditorWindowWidth", 0, [](Settings& s) -> int32_t& { return s.editorWindow.width; }, nullptr, true, true},
    {"EditorWindowHeight", 0, [](Settings& s) -> int32_t& { return s.editorWindow.height; }, nullptr, true, true},
    {"ObjectViewerWindowX", 0, [](Settings& s) -> int32_t& { return s.objectViewerWindow.x; }, nullptr, true, true},
    {"ObjectViewerWindowY", 0, [](Settings& s) -> int32_t& { return s.objectViewerWindow.y; }, nullptr, true, true},
    {"ObjectViewerWindowWidth", 0, [](Settings& s) -> int32_t& { return s.objectViewerWindow.width; }, nullptr, true, true},
    {"ObjectViewerWindowHeight", 0, [](Settings& s) -> int32_t& { return s.objectViewerWindow.height; }, nullptr, true, true},
    {"SmartGuides", 0, [](Settings& s) -> int32_t& { return s.smartGuides; }, nullptr},
}};
// clang-format on

struct IdeKey {
    std::string_view key;
    uint32_t ViewerColours::*field;
};

// The rows point to uint32_t members, which is why the font style stands among the colours.
// loadIdeColours reads the font's size and name on their own.
constexpr std::array<IdeKey, 15> kIdeKeys{{
    {"BackgroundColor", &ViewerColours::backgroundColor},
    {"NormalTextColor", &ViewerColours::normalTextColor},
    {"BasicKeywordColor", &ViewerColours::basicKeywordColor},
    {"CommentColor", &ViewerColours::commentColor},
    {"ConstantColor", &ViewerColours::constantColor},
    {"StringColor", &ViewerColours::stringColor},
    {"VornKeywordColor", &ViewerColours::vornKeywordColor},
    {"ASMKeywordColor", &ViewerColours::asmKeywordColor},
    {"OperatorColor", &ViewerColours::operatorColor},
    {"StructureColor", &ViewerColours::structureColor},
    {"NumberColor", &ViewerColours::numberColor},
    {"PointerColor", &ViewerColours::pointerColor},
    {"SeparatorColor", &ViewerColours::separatorColor},
    {"LabelColor", &ViewerColours::labelColor},
    {"EditorFontStyle", &ViewerColours::editorFontStyle},
}};

constexpr std::string_view kGlobalGroup = "Global";
constexpr std::string_view kConstantsGroup = "Constants";
constexpr std::string_view kRecentFilesGroup = "RecentFiles";
// Written ahead of the first group, so versionOf reads it with no group selected.
constexpr std::string_view kVersionKey = "PreferenceVersion";
// A main window position the file lacks is taken as this when saving.
constexpr int32_t kMissingMainPosition = 5;

std::string settingsPath(std::string_view folder) { return joinPath(folder, kSettingsFileName); }

// Numbers count from 1 in the writer and the loader alike: the list's index 0 goes under
// "RecentFile_1".
std::string recentFileKey(std::size_t number) { return "RecentFile_" + decimal(int64_t(number)); }

bool isMainPosition(const GlobalKey& k) { return k.key == "MainWindowX" || k.key == "MainWindowY"; }

// The settings as they go to the file: the geometry the file already holds
// unless the window positions are memorized, and what the windows are now.
Settings settingsToWrite(std::string_view folder, const Settings& settings, const LiveWindows& live) {
    // The caller's settings stay as they are. The loop below puts the file's geometry into this
    // copy, and the block after it restores values from settings where the windows are to be
    // remembered.
    Settings out = settings;
    // When no file opens there is no stored geometry to preserve, and the copy keeps what settings
    // holds.
    if (std::optional<PrefsReader> reader = PrefsReader::open(settingsPath(folder))) {
        reader->selectGroup(kGlobalGroup);
        for (const GlobalKey& k : kGlobalKeys) {
            if (!k.isGeometry) continue;
            int32_t current = k.number(out);
            // A value in the file wins. If the key is missing, "MainWindowX" becomes 5, while
            // "MainWindowWidth" keeps the number from settings.
            k.number(out) = reader->readInt(k.key, isMainPosition(k) ? kMissingMainPosition : current);
        }
    }
    // This has to follow the loop, which would otherwise put the file's geometry back over these
    // values. While the main window is minimized the whole block is skipped, so the tool windows
    // keep their stored places too.
    if (settings.memorizeWindow != 0 && !live.mainMinimized) {
        out.mainWindow = settings.mainWindow;
        out.propertiesMenuWidth = settings.propertiesMenuWidth;
        out.gadgetButtonFrame3DWidth = settings.gadgetButtonFrame3DWidth;
        // A Code Viewer that is closed, minimized or maximized keeps the rectangle taken from the
        // file, so its last normal place is not lost.
        if (live.codeViewer.exists && !live.codeViewer.minimized && !live.codeViewer.maximized)
            out.editorWindow = live.codeViewer.rect;
        // The Objects viewer's window may be gone: docking it keeps its last
        // place in memory, and that place is the one to remember.
        if (live.objectsViewer.exists && !live.objectsViewer.minimized && !live.objectsViewer.maximized)
            out.objectViewerWindow = live.objectsViewer.rect;
        else if (!live.objectsViewer.exists)
            out.objectViewerWindow = settings.objectViewerWindow;
    }
    // From here on the members are set whatever memorizeWindow says; that flag governs geometry
    // only.
    out.windowMaximized = live.mainMaximized ? 1 : 0;
    // Whether the Objects viewer has a window of its own right now, so that
    // the next start opens it the same way.
    out.objectWindow = live.objectsViewer.exists ? 1 : 0;
    out.toolWindow = 1;
    return out;
}

// Takes the settings by value because the table's number functions want a non-const Settings&,
// even when the number is only read.
std::string settingsFileText(Settings s, const std::vector<KindEntry>& entries) {
    PrefsWriter w;
    w.comment(" Korvex Formwright Preference File");
    w.comment("");
    w.key(kVersionKey, kSettingsVersion);
    w.comment("");

    w.group(kGlobalGroup);
    for (const GlobalKey& k : kGlobalKeys) {
        std::string key = padKey(k.key, k.key.size() + k.blanksAfter);
        if (k.text)
            w.key(key, s.*k.text);
        else
            w.key(key, k.number(s));
    }
    w.comment("");

    w.group(kConstantsGroup);
    // The label is the key, so loadSettings finds a mask again only under the same label. After a
    // label changes, the entry keeps the mask it had before the load.
    for (const KindEntry& e : entries) w.key(e.label, e.mask);
    w.comment("");

    w.group(kRecentFilesGroup);
    // The loader asks for as many numbered keys as this says, up to its own limit, so it must
    // agree with the keys written below.
    w.key("Count", int64_t(s.recentFiles.size()));
    for (std::size_t i = 0; i < s.recentFiles.size(); ++i) w.key(recentFileKey(i + 1), s.recentFiles[i]);
    return w.bytes();
}

}  // namespace

// For a desktop of 1920 by 1080 the main window starts as {0, 0, 1920, 1080}. A later loadSettings
// changes only the members whose keys the file holds.
Settings defaultSettings(int32_t desktopWidth, int32_t desktopHeight) {
    Settings s;
    s.mainWindow = WindowRect{0, 0, desktopWidth, desktopHeight};
    return s;
}

// The version is not looked at, so an older file still supplies its language.
std::string readCurrentLanguage(std::string_view folder, std::string_view fallback) {
    std::optional<PrefsReader> reader = PrefsReader::open(settingsPath(folder));
    if (!reader) return std::string(fallback);
    reader->selectGroup(kGlobalGroup);
    return reader->readText("CurrentLanguage", std::string(fallback));
}

std::string languageOfLocale(std::string_view locale) {
    // The language is what stands before the territory, the code set and
    // the modifier: "pt" of "pt_BR.UTF-8@euro".
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    static constexpr std::pair<std::string_view, std::string_view> kShipped[] = {
        {"de", "Deutsch"}, {"nl", "Dutch"},   {"fr", "Francais"},  {"el", "Greek"},
        {"it", "Italian"}, {"es", "Spanish"}, {"pt", "Portuguese"},
    };
    // Codes are compared whole and case-sensitively: "pt" matches, "PT" does not. "en" has no row
    // and ends in the empty result.
    for (const auto& [code, name] : kShipped)
        if (language == code) return std::string(name);
    return {};
}

namespace {
// MovedAside means only "older" here, as nothing has been moved yet. Callers either turn it into
// another answer or do the move.
SettingsVersion versionOf(const std::string& path) {
    std::optional<std::uintmax_t> size = fileSize(path);
    if (!size || *size == 0) return SettingsVersion::NoFile;
    std::optional<PrefsReader> reader = PrefsReader::open(path);
    if (!reader) return SettingsVersion::NoFile;
    // A file without the key counts as version 0 and so as older. 399 is older too, 400 is
    // current.
    return reader->readNumber(kVersionKey, 0) >= kSettingsVersion ? SettingsVersion::Current
                                                                  : SettingsVersion::MovedAside;
}
}  // namespace

bool isSettingsFileOutdated(std::string_view folder) {
    return versionOf(settingsPath(folder)) == SettingsVersion::MovedAside;
}

SettingsVersion readSettingsVersion(std::string_view folder) {
    const SettingsVersion version = versionOf(settingsPath(folder));
    // Reports Outdated in place of MovedAside, so that a caller is not told of a move that did not
    // happen.
    return version == SettingsVersion::MovedAside ? SettingsVersion::Outdated : version;
}

SettingsVersion checkSettingsVersion(std::string_view folder) {
    const std::string path = settingsPath(folder);
    SettingsVersion version = versionOf(path);
    if (version != SettingsVersion::MovedAside) return version;

    const std::string old = joinPath(folder, kOldSettingsFileName);
    // An earlier set-aside file has to go first, because on some platforms rename fails when the
    // target exists. The result is ignored: usually there is nothing to remove, and the rename
    // below reports a real obstacle.
    std::remove(old.c_str());
    if (std::rename(path.c_str(), old.c_str()) != 0) return SettingsVersion::MoveFailed;
    return SettingsVersion::MovedAside;
}

// Does not check the version. A caller that wants an older file set aside runs
// checkSettingsVersion first; after a successful move the file is missing and this reports a first
// start.
SettingsLoad loadSettings(std::string_view folder, Settings& settings, std::vector<KindEntry>& entries) {
    const std::string path = settingsPath(folder);
    std::optional<std::uintmax_t> size = fileSize(path);
    // A missing or empty file is a first start and opens maximized. One that has content but
    // cannot be opened is not, and settings and entries stay untouched in both cases.
    if (!size || *size == 0) return SettingsLoad{false, true};
    std::optional<PrefsReader> reader = PrefsReader::open(path);
    if (!reader) return SettingsLoad{false, false};

    reader->selectGroup(kGlobalGroup);
    // Each read passes the member's present value as the fallback, so a key the file lacks leaves
    // the default standing.
    for (const GlobalKey& k : kGlobalKeys) {
        if (!k.isRead) continue;
        if (k.text)
            settings.*k.text = k.isPath ? reader->readPath(k.key, settings.*k.text)
                                        : reader->readText(k.key, settings.*k.text);
        else
            k.number(settings) = reader->readInt(k.key, k.number(settings));
    }

    reader->selectGroup(kConstantsGroup);
    for (KindEntry& e : entries) e.mask = reader->readText(e.label, e.mask);

    reader->selectGroup(kRecentFilesGroup);
    const int32_t count = reader->readInt("Count", 0);
    // A count of 0, or no "Count" at all, leaves the caller's list alone instead of clearing it.
    if (count != 0) {
        settings.recentFiles.clear();
        // Caps what a file can ask for: a count of 14 reads "RecentFile_1" to "RecentFile_10", a
        // count of 3 reads three.
        const int32_t kept = std::min<int32_t>(count, int32_t(kMaxRecentFiles));
        for (int32_t i = 1; i <= kept; ++i) settings.recentFiles.push_back(reader->readPath(recentFileKey(std::size_t(i)), ""));
    }

    settings.toolWindow = 1;
    return SettingsLoad{true, settings.windowMaximized != 0};
}

WriteResult saveSettings(std::string_view folder, const Settings& settings, const std::vector<KindEntry>& entries,
                         const LiveWindows& live) {
    // The arguments are evaluated before the call, so settingsToWrite has read the old file's
    // geometry by the time replaceFile replaces that file.
    return replaceFile(settingsPath(folder), settingsFileText(settingsToWrite(folder, settings, live), entries));
}

ViewerColours loadIdeColours(std::string_view folder) {
    ViewerColours colours;
    const std::string path = joinPath(folder, kIdeSettingsFileName);
    if (!fileSize(path)) return colours;
    std::optional<PrefsReader> reader = PrefsReader::open(path);
    if (!reader) return colours;
    reader->selectGroup("Editor");
    // Colours are unsigned but readInt works on int32_t, so the default is cast on the way in and
    // the result on the way out. The bits survive the round trip: 0xFFFFFFFF goes in as -1 and
    // comes back as 0xFFFFFFFF.
    for (const IdeKey& k : kIdeKeys)
        colours.*k.field = static_cast<uint32_t>(reader->readInt(k.key, static_cast<int32_t>(colours.*k.field)));
    colours.editorFontSize = reader->readInt("EditorFontSize", colours.editorFontSize);
    colours.editorFontName = reader->readText("EditorFontName", colours.editorFontName);
    return colours;
}

}  // namespace fw
