/*
 * Moves values between stored settings and the plain states that two dialogs edit. For the
 * preferences, preferencesState fills the state, noteEdited records edits, and
 * pressPreferencesButton writes the state back and returns flags for the work left to the caller.
 * The project options follow the same path but come back as a new value. The grid helpers read the
 * settings, so they show new sizes only once a button has stored them.
 */
#include "core/files/preferences.h"

#include "core/files/language_text.h"
#include "core/text.h"

namespace fw {

namespace {

// The words before the sizes of the four grid items.
constexpr TextId kGridItemTexts[] = {TextId::Grid1Item, TextId::Grid2Item, TextId::Grid3Item, TextId::Grid4Item};

// Any nonzero stored value reads as on, and storing it back through here makes it exactly 1.
int32_t flag(bool on) { return on ? 1 : 0; }

}  // namespace

PreferencesState preferencesState(const Settings& settings, const std::vector<KindEntry>& entries) {
    PreferencesState state;
    state.sourceDirectory = settings.sourceDirectory;
    state.memorizeWindow = settings.memorizeWindow != 0;
    state.toolTipBalloon = settings.toolTipBalloon != 0;
    state.useOfficeMenu = settings.useOfficeMenu != 0;
    state.useMDI = settings.useMDI != 0;
    state.gridSizes = settings.gridSizes;
    state.useKXAny = settings.useKXAny != 0;
    state.useEventProcNew = settings.useEventProcNew != 0;
    state.language = settings.currentLanguage;
    // pressPreferencesButton pairs masks with entries by index, so the entries must not be
    // reordered while this state is in use.
    for (const KindEntry& entry : entries) state.masks.push_back(entry.mask);
    return state;
}

void noteEdited(PreferencesState& state, PreferencesControl control) {
    if (control != PreferencesControl::Language) state.applyEnabled = true;
}

CatalogInfo shownCatalogInfo(std::string_view folder, const PreferencesState& state, const Settings& settings,
                             const CatalogInfo& currentInfo, std::string_view shippedFolder) {
    // No catalog is copied or read for the language in use. For another one the copy has to come
    // before the read, which would otherwise miss a catalog just supplied.
    if (state.language == settings.currentLanguage) return currentInfo;
    copyShippedCatalog(folder, state.language, shippedFolder);
    return readCatalogInfo(folder, state.language);
}

int32_t gridStepAfterSizesChange(int32_t step, const std::array<int32_t, 4>& oldSizes,
                                 const std::array<int32_t, 4>& newSizes) {
    // Returning at the first match keeps a step from moving twice: with old sizes 5, 10, 15, 20
    // and new sizes 10, 20, 30, 40, a step of 5 becomes 10 and not 20.
    for (std::size_t i = 0; i < oldSizes.size(); ++i)
        if (oldSizes[i] == step) return newSizes[i];
    return step;
}

PreferencesOutcome pressPreferencesButton(PreferencesState& state, PreferencesButton button, Settings& settings,
                                          std::vector<KindEntry>& entries) {
    PreferencesOutcome outcome;
    if (button == PreferencesButton::Cancel) {
        outcome.close = true;
        return outcome;
    }
    const bool ok = button == PreferencesButton::Ok;
    state.applyEnabled = false;

    settings.memorizeWindow = flag(state.memorizeWindow);
    settings.toolTipBalloon = flag(state.toolTipBalloon);
    settings.sourceDirectory = state.sourceDirectory;
    settings.useKXAny = flag(state.useKXAny);
    settings.useEventProcNew = flag(state.useEventProcNew);

    if ((settings.useOfficeMenu != 0) != state.useOfficeMenu) {
        settings.useOfficeMenu = flag(state.useOfficeMenu);
        outcome.rebuildMainMenu = true;
    }
    if (state.language != settings.currentLanguage && !state.language.empty()) {
        settings.currentLanguage = state.language;
        outcome.loadLanguage = true;
    }

    // Must run while settings.gridSizes still holds the old sizes; after the next assignment the
    // step could no longer be matched to its slot.
    settings.defaultGridSize = gridStepAfterSizesChange(settings.defaultGridSize, settings.gridSizes, state.gridSizes);
    settings.gridSizes = state.gridSizes;

    // A mask the list shows empty would give objects empty names; such a
    // row keeps the mask it had.
    for (std::size_t i = 0; i < entries.size() && i < state.masks.size(); ++i)
        if (!state.masks[i].empty()) entries[i].mask = state.masks[i];

    outcome.refreshGrid = true;
    // Apply sets neither flag below: its changes stay in the settings object, and the outcome asks
    // for no file to be written until Ok.
    if (ok) {
        settings.useMDI = flag(state.useMDI);
        outcome.writeFiles = true;
        outcome.close = true;
    }
    return outcome;
}

std::array<std::string, 4> gridItemTexts(const LanguageText& texts, const Settings& settings) {
    std::array<std::string, 4> items;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = texts[kGridItemTexts[i]] + decimal(settings.gridSizes[i]);
    return items;
}

std::optional<int> markedGridItem(const Settings& settings) {
    // With sizes 10, 10, 20, 30 and a step of 10 the result is 0, so equal sizes never give two
    // marks.
    for (std::size_t i = 0; i < settings.gridSizes.size(); ++i)
        if (settings.gridSizes[i] == settings.defaultGridSize) return int(i);
    return std::nullopt;
}

// ---------------------------------------------------------------- project options

bool isProjectOptionEnabled(ProjectOption option) {
    return option != ProjectOption::MultiLanguage && option != ProjectOption::UseBalloonTips;
}

ProjectOptionsState projectOptionsState(const ProjectOptions& options) {
    ProjectOptionsState state;
    state.multiLanguage = options.multiLanguage != 0;
    state.eventProcedures = options.eventProcedures != 0;
    state.includeXPSkins = options.includeXPSkins != 0;
    state.includeBinaryBitmaps = options.includeBinaryBitmaps != 0;
    state.useAnyMode = options.useAnyMode != 0;
    state.useBalloonTips = options.useBalloonTips != 0;
    return state;
}

ProjectOptions projectOptionsAfterOk(const ProjectOptionsState& state, const ProjectOptions& current) {
    // Starting from a copy carries over each option that is not assigned below.
    ProjectOptions options = current;
    options.eventProcedures = flag(state.eventProcedures);
    options.includeXPSkins = flag(state.includeXPSkins);
    options.includeBinaryBitmaps = flag(state.includeBinaryBitmaps);
    options.useAnyMode = flag(state.useAnyMode);
    return options;
}

}  // namespace fw
