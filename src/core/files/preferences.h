// The rules of the Preferences and Project options dialogs, without their
// widgets: the dialog fills a plain state from the settings (or the project
// options), the user edits the state through the controls, and Apply, Ok or
// Cancel decide what the settings (or options) become and what the program
// must then do. Nothing changes while the user edits the controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/design_model.h"
#include "core/model/kind_entry.h"
#include "core/files/catalog.h"
#include "core/files/settings.h"

namespace fw {

class LanguageText;

// The sizes the grid lists offer.
constexpr int32_t kSmallestGridSize = 3;
constexpr int32_t kLargestGridSize = 50;

// The languages the language list offers, in its order.
constexpr std::array<std::string_view, 8> kOfferedLanguages = {
    "English", "Deutsch", "Dutch", "Francais", "Greek", "Italian", "Spanish", "Portuguese"};

// What the Preferences dialog's controls show.
struct PreferencesState {
    // Page "General".
    std::string sourceDirectory;
    bool memorizeWindow = false;
    bool toolTipBalloon = false;
    bool useOfficeMenu = false;
    // The layout saved for the next start, which is the one in use unless
    // it was changed since the start.
    bool useMDI = false;
    std::array<int32_t, 4> gridSizes{};
    bool useKXAny = false;
    bool useEventProcNew = false;
    // Page "Language".
    std::string language;
    // Page "Project defaults": one mask per kind entry, in the entries' order.
    std::vector<std::string> masks;

    bool applyEnabled = false;  // disabled when the dialog opens
};

PreferencesState preferencesState(const Settings& settings, const std::vector<KindEntry>& entries);

enum class PreferencesControl {
    SourceDirectory,  // the text field, or a folder chosen with "..."
    MemorizeWindow,
    ToolTipBalloon,
    UseOfficeMenu,
    UseMDI,
    GridSize,
    UseKXAny,
    UseEventProcNew,
    Mask,
    Language,
};

// Call after the user changed a control's value in the state. Every control
// but the language list enables Apply.
void noteEdited(PreferencesState& state, PreferencesControl control);

// The language information the Language page shows for the language the
// list shows: the loaded catalog's own for the language in use, else the
// other catalog's ("No Language Catalog Found" when it has none). A
// translation shipped in `shippedFolder` that the folder lacks is copied
// into it first, as start-up copies it, so a shipped language always shows
// its own information.
CatalogInfo shownCatalogInfo(std::string_view folder, const PreferencesState& state, const Settings& settings,
                             const CatalogInfo& currentInfo, std::string_view shippedFolder = {});

enum class PreferencesButton { Apply, Ok, Cancel };

// What the program must do after a button.
struct PreferencesOutcome {
    bool rebuildMainMenu = false;  // "UseOfficeMenu" changed
    bool loadLanguage = false;     // load the catalog of settings.currentLanguage and put its texts up
    bool refreshGrid = false;      // new grid item texts, marks, the grid repainted
    bool writeFiles = false;       // the settings file, then the current language's catalog
    bool close = false;            // enable the main window and close the dialog
};

// Apply and Ok take the state into the settings and the kind entries' masks
// (Ok also stores "Use MDI" for the next start); Cancel leaves them as they
// are, with what an earlier Apply did. Disables Apply.
PreferencesOutcome pressPreferencesButton(PreferencesState& state, PreferencesButton button, Settings& settings,
                                          std::vector<KindEntry>& entries);

// The grid step after the offered sizes change: a step equal to one of the
// old sizes (the first equal one) moves with it; any other step stays.
int32_t gridStepAfterSizesChange(int32_t step, const std::array<int32_t, 4>& oldSizes,
                                 const std::array<int32_t, 4>& newSizes);

// The texts of the four grid menu items (ids 31 to 34).
std::array<std::string, 4> gridItemTexts(const LanguageText& texts, const Settings& settings);
// The one grid item that carries the mark: the first whose size is the grid
// step; nothing when none is.
std::optional<int> markedGridItem(const Settings& settings);

// ---------------------------------------------------------------- project options

// The Project options dialog's six boxes.
struct ProjectOptionsState {
    bool multiLanguage = false;  // always disabled
    bool eventProcedures = false;
    bool includeXPSkins = false;
    bool includeBinaryBitmaps = false;
    bool useAnyMode = false;
    bool useBalloonTips = false;  // always disabled
};

enum class ProjectOption { MultiLanguage, EventProcedures, IncludeXPSkins, IncludeBinaryBitmaps, UseAnyMode, UseBalloonTips };

// The two boxes the user can never switch are disabled.
bool isProjectOptionEnabled(ProjectOption option);

ProjectOptionsState projectOptionsState(const ProjectOptions& options);

// The options Ok gives the project. The disabled boxes keep the project's
// values whatever the state says.
ProjectOptions projectOptionsAfterOk(const ProjectOptionsState& state, const ProjectOptions& current);

}  // namespace fw
