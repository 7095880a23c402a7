// Starting up in a folder: what is read, in which order, and what may be
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/model/kind_entry.h"
#include "core/files/startup.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

// Paths are made relative to the folder and held in a set, so two listings compare equal whatever
// order the directory walk gives. Folders are listed too, so even a new empty folder would show up
// as a difference.
std::set<std::string> filesIn(const test::ScratchFolder& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
        names.insert(e.path().lexically_relative(dir.path()).string());
    return names;
}

// The [Constants] section names the kind by its German label, Knopf. The mask #Knopf_* can
// therefore reach the button's entry only once the language catalog has given ButtonGadget that
// label; read the other way round, no entry would match.
TEST(StartUp, TheLanguageLabelsTheKindsBeforeTheSettingsGiveTheirMasks) {
    test::ScratchFolder dir;
    dir.write("Formwright.prefs",
              "PreferenceVersion = 400\r\n[Global]\r\nCurrentLanguage = Deutsch\r\nUseMDI = 1\r\nUseKX_Any = 0\r\n"
              "[Constants]\r\nKnopf = #Knopf_*\r\n");
    dir.makeFolder("Catalogs/Deutsch");
    dir.write("Catalogs/Deutsch/Formwright Language.Catalog", "[Gadgets]\r\nButtonGadget = Knopf\r\n");
    dir.write("Formwright Constants.prefs", "button, $4000, My_Flag, #My_Flag\r\n");
    dir.write("Korvex.prefs", "[Editor]\r\nEditorFontSize = 14\r\n");
    const auto before = filesIn(dir);

    // Both modes run in turn on the same folder. Its settings are current and its catalog is
    // present, so even the mode that may write has nothing to add, and the list of names must stay
    // as it was.
    for (StartUpWrites writes : {StartUpWrites::None, StartUpWrites::Allowed}) {
        SCOPED_TRACE(writes == StartUpWrites::None ? "no-writes" : "writes-allowed");
        const StartUp start = startUp(dir.path(), writes, 1600, 900);
        EXPECT_TRUE(start.catalogRead);
        EXPECT_EQ(start.texts[101], "Knopf");
        std::vector<KindEntry> entries = start.catalog.entries;
        const KindEntry* button = findKindEntry(entries, GadgetKind::Button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->label, "Knopf");
        EXPECT_EQ(button->mask, "#Knopf_*");
        ASSERT_FALSE(start.catalog.flags.rows().empty());
        EXPECT_EQ(start.catalog.flags.rows().back().constant, "#My_Flag");
        EXPECT_EQ(start.ideColours.editorFontSize, 14);
        EXPECT_EQ(start.settingsVersion, SettingsVersion::Current);
        EXPECT_TRUE(start.settingsLoad.fileRead);
        // The settings file gives no window size, so the width is the 1600 passed to startUp.
        EXPECT_EQ(start.settings.mainWindow.width, 1600);

        DesignModel model;
        // startUp only returns what it read; this call carries it into a model, where UseMDI = 1
        // shows as mdiLayout and UseKX_Any = 0 as useAnyMode.
        applyStartUp(start, model);
        EXPECT_TRUE(model.mdiLayout);
        EXPECT_EQ(model.options.useAnyMode, 0);
        EXPECT_EQ(model.catalog.flags.rows().size(), start.catalog.flags.rows().size());
        EXPECT_EQ(findKindEntry(model.catalog.entries, GadgetKind::Button)->mask, "#Knopf_*");
        EXPECT_EQ(filesIn(dir), before);
    }
}

TEST(StartUp, OnlyTheDesignerWritesAMissingCatalogAndSetsAnOldSettingsFileAside) {
    const std::string outdated = "PreferenceVersion = 399\r\n[Global]\r\nCurrentLanguage = Greek\r\nUseMDI = 1\r\n";
    {
        test::ScratchFolder dir;
        dir.write("Formwright.prefs", outdated);
        const StartUp start = startUp(dir.path(), StartUpWrites::None, 800, 600);
        EXPECT_FALSE(start.catalogRead);
        EXPECT_EQ(start.texts[101], "ButtonGadget");  // the English texts stand in
        EXPECT_EQ(start.settingsVersion, SettingsVersion::Outdated);
        // The file is there, but its version 399 keeps it from being used: its UseMDI = 1 does not
        // arrive, and useMDI stays 0.
        EXPECT_FALSE(start.settingsLoad.fileRead);
        EXPECT_EQ(start.settings.useMDI, 0);
        EXPECT_EQ(filesIn(dir), std::set<std::string>{"Formwright.prefs"});
        EXPECT_EQ(dir.read("Formwright.prefs"), outdated);
    }
    {
        test::ScratchFolder dir;
        dir.write("Formwright.prefs", outdated);
        const StartUp start = startUp(dir.path(), StartUpWrites::Allowed, 800, 600);
        EXPECT_TRUE(start.catalogRead);
        // The folder name comes from CurrentLanguage, so the language is still taken from the
        // outdated file although its UseMDI is not.
        EXPECT_TRUE(dir.exists("Catalogs/Greek/Formwright Language.Catalog"));
        EXPECT_EQ(start.settingsVersion, SettingsVersion::MovedAside);
        EXPECT_EQ(dir.read("Formwright.OLDprefs"), outdated);
        EXPECT_FALSE(dir.exists("Formwright.prefs"));
        EXPECT_TRUE(start.settingsLoad.openMaximized);  // as on a first start
        EXPECT_EQ(start.settings.useMDI, 0);
    }
}

}  // namespace
}  // namespace fw
