#include "core/files/startup.h"

#include "core/model/kind_entry.h"
#include "core/files/flag_constants.h"

namespace fw {

StartUp startUp(std::string_view folder, StartUpWrites writes, int32_t desktopWidth, int32_t desktopHeight,
                std::string_view shippedCatalogsFolder, std::string_view firstLanguage) {
    const bool mayWrite = writes == StartUpWrites::Allowed;
    StartUp start;
    const std::string language = readCurrentLanguage(folder, firstLanguage.empty() ? "English" : firstLanguage);
    start.catalogRead = loadCatalog(folder, language, start.texts, start.catalogInfo,
                                    mayWrite ? CatalogMissing::Create : CatalogMissing::Keep, shippedCatalogsFolder);
    start.settings = defaultSettings(desktopWidth, desktopHeight);
    // The settings read below keep it unless they name another; the next
    // save writes it, as choosing it in Preferences would.
    start.settings.currentLanguage = language;

    start.catalog.flags.loadBuiltIn();
    loadExtraFlags(folder, start.catalog.flags);
    // The labels key the name masks in the settings file, so they must be
    // the language's before the settings are read.
    start.catalog.entries = makeKindEntries(kindLabels(start.texts));
    start.ideColours = loadIdeColours(folder);

    start.settingsVersion = mayWrite ? checkSettingsVersion(folder) : readSettingsVersion(folder);
    // An outdated file that was set aside is no longer there; one that may
    // not be moved is left unread.
    if (start.settingsVersion != SettingsVersion::Outdated)
        start.settingsLoad = loadSettings(folder, start.settings, start.catalog.entries);
    return start;
}

void applyStartUp(const StartUp& start, DesignModel& model) {
    model.catalog = start.catalog;
    model.mdiLayout = start.settings.useMDI != 0;
    model.options.useAnyMode = start.settings.useKXAny != 0 ? 1 : 0;
    model.options.eventProcedures = start.settings.useEventProcNew != 0 ? 1 : 0;
}

}  // namespace fw
