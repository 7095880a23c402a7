// The user's settings, kept in "Formwright.prefs" in the program's folder,
// and the Korvex editor's colours, read from its "Korvex.prefs".
//
// The settings file is read at start and always written whole. Flags are
// kept as the numbers the file holds; "on" means not 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/codegen/viewer/viewer_colours.h"
#include "core/model/kind_entry.h"
#include "core/files/file_access.h"

namespace fw {

constexpr std::string_view kSettingsFileName = "Formwright.prefs";
constexpr std::string_view kOldSettingsFileName = "Formwright.OLDprefs";
constexpr std::string_view kIdeSettingsFileName = "Korvex.prefs";
constexpr int32_t kSettingsVersion = 400;
// A stored window position of this value leaves the placing to the system.
constexpr int32_t kUnsetPosition = -65535;
constexpr std::size_t kMaxRecentFiles = 10;

struct WindowRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const WindowRect&) const = default;
};

struct Settings {
    int32_t autoReload = 0;          // "AutoReload": kept and written back only
    int32_t memorizeWindow = 1;      // "MemorizeWindow": write at quit, with the live geometry
    int32_t toolTipBalloon = 1;      // "FWToolTipBalloon"
    int32_t useOfficeMenu = 1;       // "UseOfficeMenu": menus with pictures
    // "UseMDI": the layout saved for the next start. The layout in use is
    // taken from it once, at start, and does not follow later changes.
    int32_t useMDI = 0;
    int32_t objectWindow = 0;        // "ObjectWindow": Objects viewer in its own window at start
    std::string currentLanguage = "English";
    std::string sourceDirectory;     // starting folder of the file requesters
    int32_t windowMaximized = 0;     // "WindowMaximized" as read
    int32_t toolWindow = 1;          // "ToolWindow": always 1
    int32_t defaultGridSize = 10;    // the grid step in use
    int32_t snapToGrid = 1;
    int32_t showGrid = 1;
    int32_t pasteOffset = 1;
    // "SmartGuides": lines to the edges and centres of neighbours while
    // dragging, and snapping to them. Files written before it lack the key.
    int32_t smartGuides = 1;
    int32_t useKXAny = 1;            // "UseKX_Any": #KX_Any mode for new projects
    int32_t useEventProcNew = 0;     // event loop and procedures in new projects
    std::array<int32_t, 4> gridSizes{5, 10, 15, 20};  // "GridSize1" to "GridSize4"
    // The main window; its size defaults to the desktop's (see defaultSettings).
    WindowRect mainWindow;
    int32_t propertiesMenuWidth = 0;
    int32_t gadgetButtonFrame3DWidth = 185;
    WindowRect editorWindow{kUnsetPosition, kUnsetPosition, 200, 300};        // Code Viewer window
    WindowRect objectViewerWindow{kUnsetPosition, kUnsetPosition, 200, 300};  // Objects viewer window
    std::vector<std::string> recentFiles;  // newest first
    bool operator==(const Settings&) const = default;
};

// The defaults with the main window as large as the desktop.
Settings defaultSettings(int32_t desktopWidth, int32_t desktopHeight);

// The state of a tool window when the settings are written.
struct LiveWindow {
    bool exists = false;
    bool minimized = false;
    bool maximized = false;
    WindowRect rect;
};

// What the windows look like at the moment the settings are written. The
// main window's geometry itself is the one in Settings, which follows its
// moves and resizes.
struct LiveWindows {
    bool mainMinimized = false;
    bool mainMaximized = false;
    LiveWindow codeViewer;     // its own window, MDI layout only
    LiveWindow objectsViewer;  // its own window, MDI layout only
};

// "CurrentLanguage" alone, read before any catalog is loaded; `fallback`
// when the settings name none (no file, or no such key).
std::string readCurrentLanguage(std::string_view folder, std::string_view fallback = "English");

// The shipped translation a POSIX locale name ("de_DE.UTF-8", "el", "pt_BR")
// asks for, as the settings name it ("Deutsch", "Greek", "Portuguese"); ""
// for a locale of any other language, "C" and "POSIX" among them.
std::string languageOfLocale(std::string_view locale);

enum class SettingsVersion {
    NoFile,         // missing, empty or unreadable: nothing to check
    Current,        // version 400 or later
    MovedAside,     // older: now "Formwright.OLDprefs"; tell the user
    MoveFailed,     // older, but could not be moved; it is read as usual
    Outdated,       // older, and nothing may be moved: left where it is, unread
};

// Sets an outdated settings file aside. On MovedAside the caller shows
// LanguageText 205 and 206 in a message box.
SettingsVersion checkSettingsVersion(std::string_view folder);
// True when a settings file is there but older than this program's; it is
// then not read. Moves nothing.
bool isSettingsFileOutdated(std::string_view folder);
// NoFile, Current or Outdated, without moving anything.
SettingsVersion readSettingsVersion(std::string_view folder);

struct SettingsLoad {
    bool fileRead = false;       // the file existed, was not empty and opened
    bool openMaximized = false;  // first start, or "WindowMaximized" on
};

// Reads groups "Global", "Constants" (the kind masks under the kind labels)
// and "RecentFiles" over the defaults already in `settings` and `entries`.
SettingsLoad loadSettings(std::string_view folder, Settings& settings, std::vector<KindEntry>& entries);

// Writes the whole settings file, as replaceFile writes: when it fails, the
// old file is untouched.
WriteResult saveSettings(std::string_view folder, const Settings& settings, const std::vector<KindEntry>& entries,
                         const LiveWindows& live);

// Group "Editor" of "Korvex.prefs"; the defaults when the file is missing.
ViewerColours loadIdeColours(std::string_view folder);

}  // namespace fw
