// A pipe or a link to a device where one of the program's own files goes:
// the settings, the catalog, the flag constants, the editor's colours, a
// template. Start-up and a new project read only plain files, so each such
// file counts as missing (its defaults are used) instead of keeping the
// program waiting for a writer or reading a device that never ends; and
// nothing is written over it. Each case runs in a bounded child, so that
// a hang or a runaway read fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "core/model/design_model.h"
#include "core/model/kind_entry.h"
#include "core/files/catalog.h"
#include "core/files/flag_constants.h"
#include "core/files/project_file.h"
#include "core/files/settings.h"
#include "core/files/startup.h"
#include "core/files/template_file.h"
#include "support/bounded_child.h"
#include "support/recording_toolkit.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

enum class Special { Pipe, LinkToADevice };

void makeSpecial(const std::string& path, Special special) {
    fs::create_directories(fs::path(path).parent_path());
    if (special == Special::Pipe)
        ::mkfifo(path.c_str(), 0644);
    else
        fs::create_symlink("/dev/zero", path);
}

bool isStillSpecial(const std::string& path, Special special) {
    std::error_code ec;
    return special == Special::Pipe ? fs::is_fifo(fs::symlink_status(path, ec))
                                    : fs::is_symlink(fs::symlink_status(path, ec)) &&
                                          fs::read_symlink(path, ec) == "/dev/zero";
}

// What the program did with its folder, "" when it used the defaults.
using Use = std::function<std::string(const std::string& folder)>;

std::string startUpUsesTheDefaults(const std::string& folder) {
    const StartUp start = startUp(folder, StartUpWrites::Allowed, 1600, 900);
    const Settings defaults = defaultSettings(1600, 900);
    FlagTable builtIn;
    builtIn.loadBuiltIn();
    std::string wrong;
    if (start.settingsLoad.fileRead) wrong += " settings read;";
    if (start.settings.currentLanguage != defaults.currentLanguage) wrong += " another language;";
    if (start.texts[101] != LanguageText::english()[101]) wrong += " other texts;";
    if (start.catalog.flags.rows().size() != builtIn.rows().size()) wrong += " extra flags;";
    if (start.ideColours.editorFontSize != ViewerColours{}.editorFontSize) wrong += " other colours;";
    return wrong;
}

TEST(NonPlainFiles, WhereTheProgramsOwnFilesGoTheyCountAsMissing) {
    struct Case {
        const char* situation;
        std::string file;  // in the working folder
        Use use;
    } cases[] = {
        {"settings", std::string(kSettingsFileName), startUpUsesTheDefaults},
        {"catalog", fs::path(catalogPath("", "English")).string(), startUpUsesTheDefaults},
        {"flag-constants", std::string(kFlagConstantsFileName), startUpUsesTheDefaults},
        {"editor-colours", std::string(kIdeSettingsFileName), startUpUsesTheDefaults},
        {"template", fs::path(templatePath("", true)).string(),
         [](const std::string& folder) {
             DesignModel model;
             applyStartUp(startUp(folder, StartUpWrites::Allowed, 1600, 900), model);
             test::RecordingToolkit toolkit;
             Settings settings = defaultSettings(1600, 900);
             settings.useKXAny = 1;
             newProject(model, folder, settings, toolkit, toolkit);
             // The one-window project of an empty template.
             return model.windows.size() == 1 ? std::string() : " " + std::to_string(model.windows.size()) +
                                                                    " windows;";
         }},
        {"settings-written-at-quit", std::string(kSettingsFileName),
         [](const std::string& folder) {
             const WriteResult r = saveSettings(folder, defaultSettings(800, 600), makeKindEntries(), LiveWindows{});
             return r.status == WriteStatus::NotAFile ? std::string() : " " + writeFailureText(r) + ";";
         }},
    };
    for (Special special : {Special::Pipe, Special::LinkToADevice}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.situation) + (special == Special::Pipe ? ", a pipe" : ", a device"));
            test::ScratchFolder dir;
            const std::string path = dir.file(c.file);
            makeSpecial(path, special);
            const std::string report = test::inBoundedChild([&] { return c.use(dir.path()); });
            EXPECT_EQ(report, "");
            EXPECT_TRUE(isStillSpecial(path, special));
        }
    }
}

}  // namespace
}  // namespace fw
