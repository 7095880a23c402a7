// What a designer just started in a folder knows before it opens a project:
// its settings, the texts of its language, the flag constants and the named
// kinds. The window shell and the command line both start with this, so a
// project checked from a script is read exactly as the designer reads it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/codegen/viewer/viewer_colours.h"
#include "core/model/design_model.h"
#include "core/files/catalog.h"
#include "core/files/language_text.h"
#include "core/files/settings.h"

namespace fw {

// Whether starting up may change files in the folder: the designer writes a
// missing catalog and sets an outdated settings file aside; the command
// line's commands write nothing but their output.
enum class StartUpWrites { Allowed, None };

struct StartUp {
    LanguageText texts;
    CatalogInfo catalogInfo;
    bool catalogRead = false;
    // Built-in flags, the folder's extra flag constants, the kind entries
    // labelled in the language and with the masks the settings give.
    Catalog catalog;
    ViewerColours ideColours;
    SettingsVersion settingsVersion = SettingsVersion::NoFile;
    SettingsLoad settingsLoad;
    Settings settings;
};

// Runs the start-up reads in the designer's order: the language named in
// the settings, its catalog, the flag table and the extra flag constants,
// the kind entries, the editor colours, the settings file's version and then
// the settings themselves. The main window's default size is the desktop's.
// `shippedCatalogsFolder` holds the translations installed with the program
// ("" for none): a language whose catalog the folder lacks takes its copy.
// `firstLanguage` is the language of a first start, when the settings name
// none yet: the user's own, where the program ships it.
StartUp startUp(std::string_view folder, StartUpWrites writes, int32_t desktopWidth, int32_t desktopHeight,
                std::string_view shippedCatalogsFolder = {}, std::string_view firstLanguage = "English");

// Hands the program-lifetime state to an empty project model: the catalog,
// the layout chosen for this run, and the options a new project takes from
// the settings.
void applyStartUp(const StartUp& start, DesignModel& model);

}  // namespace fw
