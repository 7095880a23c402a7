/*
 * Plays the preferences dialog without a window. The settings and the object kinds' masks are read
 * into a dialog state, a case edits that state as the controls would, and a button press carries
 * it back or drops it. What the caller must do next, such as rebuilding the menu, loading a
 * language or writing files, comes back as an outcome and is not done by the press. The catalog
 * cases look up translations in scratch folders. The closing case takes the project options
 * through a similar state, but gets the new options back as a value.
 */
#include "core/files/preferences.h"

#include <gtest/gtest.h>

#include "core/files/language_text.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

// One dialog session: the settings and entries stand for the running program, the state for what
// the boxes show. A case sets the values it wants shown before open(), since open() fills the
// whole state anew from them and drops edits not yet applied.
struct Dialog {
    Settings settings = defaultSettings(1024, 768);
    std::vector<KindEntry> entries = makeKindEntries();
    PreferencesState state;

    void open() { state = preferencesState(settings, entries); }
    // Works on the same state, settings and entries each time, so a second press sees what the
    // first one stored. That is how the cases below tell a change from a repeat.
    PreferencesOutcome press(PreferencesButton button) {
        return pressPreferencesButton(state, button, settings, entries);
    }
};

TEST(Preferences, OkWithoutChangesKeepsEverySettingAndWritesTheFiles) {
    Dialog d;
    // Values off their defaults, so that a setting that is not carried
    // through the dialog would show.
    d.settings.useEventProcNew = 1;
    d.settings.useKXAny = 0;
    d.settings.memorizeWindow = 0;
    d.settings.toolTipBalloon = 0;
    d.settings.useOfficeMenu = 0;
    d.settings.useMDI = 1;
    d.settings.sourceDirectory = "/home/ann/forms/";
    d.settings.currentLanguage = "Deutsch";
    d.settings.defaultGridSize = 15;
    d.settings.gridSizes = {4, 8, 15, 30};
    d.entries[3].mask = "#Mine_*";
    // Taken after the values above are set and before the dialog opens, so the comparison covers
    // the way into the state and back out of it.
    const Settings before = d.settings;
    const std::vector<KindEntry> entriesBefore = d.entries;

    d.open();
    EXPECT_FALSE(d.state.applyEnabled);
    const PreferencesOutcome outcome = d.press(PreferencesButton::Ok);
    EXPECT_TRUE(d.settings == before);
    for (std::size_t i = 0; i < d.entries.size(); ++i) EXPECT_EQ(d.entries[i].mask, entriesBefore[i].mask) << i;
    EXPECT_FALSE(outcome.rebuildMainMenu);
    EXPECT_FALSE(outcome.loadLanguage);
    // Ok asks for the files to be written and the grid to be redrawn even when nothing changed.
    // The menu and the language are left alone here because their values are the same as before.
    EXPECT_TRUE(outcome.writeFiles);
    EXPECT_TRUE(outcome.refreshGrid);
    EXPECT_TRUE(outcome.close);
}

// The step is tied to a position in the size list, not to a number. With step 10 and sizes 5, 10,
// 15, 20 it sits second, so changing the second size to 12 moves the step to 12. A step of 7
// matches no old size and stays 7, whatever is chosen.
TEST(Preferences, TheGridStepFollowsTheSizeItWas) {
    struct Case {
        const char* situation;
        int32_t step;
        std::array<int32_t, 4> sizes, chosen;
        int32_t stepAfter;
        // Position, from 0, of the size the grid menu marks after Apply, or nothing when the step
        // equals none of them. With sizes 10, 10 changed to 10, 12, the first match decides: the
        // step stays 10 and item 0 is marked.
        std::optional<int> marked;
    } cases[] = {
        {"step-is-second-size", 10, {5, 10, 15, 20}, {5, 12, 15, 20}, 12, 1},
        {"step-not-offered-stays", 7, {5, 10, 15, 20}, {6, 11, 16, 21}, 7, std::nullopt},
        {"step-not-offered-becomes-offered", 7, {5, 10, 15, 20}, {5, 7, 15, 20}, 7, 1},
        {"first-equal-size-decides", 10, {10, 10, 15, 20}, {10, 12, 15, 20}, 10, 0},
        {"unchanged-sizes", 20, {5, 10, 15, 20}, {5, 10, 15, 20}, 20, 3},
    };
    LanguageText texts = LanguageText::english();
    for (const Case& c : cases) {
        Dialog d;
        d.settings.defaultGridSize = c.step;
        d.settings.gridSizes = c.sizes;
        d.open();
        // The new sizes go into the state only. The settings still hold the old ones at the press,
        // and the step's old position can be found only from those.
        d.state.gridSizes = c.chosen;
        noteEdited(d.state, PreferencesControl::GridSize);
        d.press(PreferencesButton::Apply);
        EXPECT_EQ(d.settings.defaultGridSize, c.stepAfter) << c.situation;
        EXPECT_EQ(d.settings.gridSizes, c.chosen) << c.situation;
        EXPECT_EQ(markedGridItem(d.settings), c.marked) << c.situation;
        const std::array<std::string, 4> items = gridItemTexts(texts, d.settings);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(items[i], "Grid " + std::to_string(c.chosen[i])) << c.situation << " item " << i;
    }
}

TEST(Preferences, EveryControlButTheLanguageListEnablesApply) {
    for (PreferencesControl control :
         {PreferencesControl::SourceDirectory, PreferencesControl::MemorizeWindow, PreferencesControl::ToolTipBalloon,
          PreferencesControl::UseOfficeMenu, PreferencesControl::UseMDI, PreferencesControl::GridSize,
          PreferencesControl::UseKXAny, PreferencesControl::UseEventProcNew, PreferencesControl::Mask}) {
        // A fresh dialog for each control, so that the button enabled by one cannot hide another
        // that fails to enable it.
        Dialog d;
        d.open();
        // No value is changed here: the notice of an edit is enough to enable Apply, and Apply
        // disables it again.
        noteEdited(d.state, control);
        EXPECT_TRUE(d.state.applyEnabled) << int(control);
        d.press(PreferencesButton::Apply);
        EXPECT_FALSE(d.state.applyEnabled) << int(control);
    }
    Dialog d;
    d.open();
    d.state.language = "Deutsch";
    noteEdited(d.state, PreferencesControl::Language);
    // The list leaves the button as it was, yet a press of Apply does take the chosen language, as
    // a later case shows.
    EXPECT_FALSE(d.state.applyEnabled);
}

TEST(Preferences, UseMdiIsStoredOnlyOnOk) {
    Dialog d;
    d.settings.useMDI = 0;
    d.open();
    d.state.useMDI = true;
    d.state.memorizeWindow = false;
    noteEdited(d.state, PreferencesControl::UseMDI);
    const PreferencesOutcome applied = d.press(PreferencesButton::Apply);
    EXPECT_EQ(d.settings.useMDI, 0);
    EXPECT_EQ(d.settings.memorizeWindow, 0);  // the other boxes are taken on Apply
    EXPECT_FALSE(applied.writeFiles);
    EXPECT_FALSE(applied.close);
    // The state still holds the ticked box from before Apply, so Ok stores it without another
    // edit.
    d.press(PreferencesButton::Ok);
    EXPECT_EQ(d.settings.useMDI, 1);

    // Reopened, the box shows what the next start will use.
    d.open();
    EXPECT_TRUE(d.state.useMDI);
}

TEST(Preferences, CancelKeepsWhatApplyDidAndTakesNothingMore) {
    Dialog d;
    d.open();
    d.state.sourceDirectory = "/first/";
    d.state.useOfficeMenu = !d.state.useOfficeMenu;
    noteEdited(d.state, PreferencesControl::UseOfficeMenu);
    // The rebuild is asked for because the box differs from the stored setting. Once Apply has
    // stored it the two agree, so the next press asks for nothing.
    EXPECT_TRUE(d.press(PreferencesButton::Apply).rebuildMainMenu);
    // Applying again with the menu box as it is builds nothing again.
    EXPECT_FALSE(d.press(PreferencesButton::Apply).rebuildMainMenu);
    const Settings applied = d.settings;

    d.state.sourceDirectory = "/second/";
    d.state.useEventProcNew = !d.state.useEventProcNew;
    d.state.gridSizes = {3, 4, 5, 6};
    const PreferencesOutcome cancelled = d.press(PreferencesButton::Cancel);
    EXPECT_TRUE(cancelled.close);
    EXPECT_FALSE(cancelled.writeFiles);
    // Compares the settings as a whole, so the event procedure box and the grid sizes edited after
    // Apply are covered along with the directory.
    EXPECT_TRUE(d.settings == applied);
    EXPECT_EQ(d.settings.sourceDirectory, "/first/");
}

// A shipped translation the folder lacks is copied in before its
// information is read, as start-up copies it; one the folder holds, edited
// by its user, is read as it is and never replaced.
TEST(Preferences, TheLanguageListCopiesAShippedTranslationFirst) {
    test::ScratchFolder shipped;
    shipped.makeFolder("Greek");
    shipped.makeFolder("Deutsch");
    const std::string greek = "[LanguageInfo]\r\nLanguage = Greek\r\nCreator = Shipped\r\n";
    shipped.write("Greek/Formwright Language.Catalog", greek);
    shipped.write("Deutsch/Formwright Language.Catalog", "[LanguageInfo]\r\nLanguage = Deutsch\r\nCreator = Shipped\r\n");
    test::ScratchFolder dir;
    dir.makeFolder("Catalogs/Deutsch");
    const std::string edited = "[LanguageInfo]\r\nLanguage = Deutsch\r\nCreator = Edited here\r\n";
    dir.write("Catalogs/Deutsch/Formwright Language.Catalog", edited);

    Dialog d;
    d.open();
    d.state.language = "Greek";
    // The information passed for the language in use is empty, so the creator's name can only have
    // come from a catalog file.
    EXPECT_EQ(shownCatalogInfo(dir.path(), d.state, d.settings, {}, shipped.path()).creator, "Shipped");
    EXPECT_EQ(dir.read("Catalogs/Greek/Formwright Language.Catalog"), greek);
    d.state.language = "Deutsch";
    EXPECT_EQ(shownCatalogInfo(dir.path(), d.state, d.settings, {}, shipped.path()).creator, "Edited here");
    EXPECT_EQ(dir.read("Catalogs/Deutsch/Formwright Language.Catalog"), edited);
    // A language nobody translated is still missing, and gets no folder.
    d.state.language = "Klingon";
    // The notice stands in the language field of the information returned, so a caller can show it
    // like any other catalog's.
    EXPECT_EQ(shownCatalogInfo(dir.path(), d.state, d.settings, {}, shipped.path()).language,
              "No Language Catalog Found");
    EXPECT_FALSE(dir.exists("Catalogs/Klingon"));
    EXPECT_EQ(d.settings.currentLanguage, "English");
}

TEST(Preferences, TheLanguageListShowsTheOtherCatalogAtOnceAndSwitchesOnApply) {
    test::ScratchFolder dir;
    CatalogInfo german;
    german.language = "Deutsch";
    german.lastUpdated = "1 May 2008";
    german.creator = "Translator";
    german.email = "de@example.org";
    dir.makeFolder("Catalogs/Deutsch");
    ASSERT_TRUE(writeCatalog(dir.path(), "Deutsch", LanguageText::english(), german));
    CatalogInfo english;
    // This folder has no English catalog, so seeing this creator shows that the language in use is
    // answered from the information passed in.
    english.creator = "In use";

    Dialog d;
    d.open();
    EXPECT_EQ(shownCatalogInfo(dir.path(), d.state, d.settings, english).creator, "In use");
    d.state.language = "Deutsch";
    const CatalogInfo shown = shownCatalogInfo(dir.path(), d.state, d.settings, english);
    EXPECT_EQ(shown.language, "Deutsch");
    EXPECT_EQ(shown.lastUpdated, "1 May 2008");
    EXPECT_EQ(shown.creator, "Translator");
    EXPECT_EQ(shown.email, "de@example.org");
    EXPECT_EQ(d.settings.currentLanguage, "English");

    d.state.language = "Greek";  // no catalog in the folder
    EXPECT_EQ(shownCatalogInfo(dir.path(), d.state, d.settings, english).language, "No Language Catalog Found");
    EXPECT_FALSE(dir.exists("Catalogs/Greek"));

    // Back to the language in use: its own information again.
    d.state.language = "English";
    EXPECT_EQ(shownCatalogInfo(dir.path(), d.state, d.settings, english).creator, "In use");

    d.state.language = "Deutsch";
    const PreferencesOutcome outcome = d.press(PreferencesButton::Apply);
    // The outcome asks for a load because the chosen language differs from the stored one. The
    // press stores it, so a second Apply finds no difference.
    EXPECT_TRUE(outcome.loadLanguage);
    EXPECT_EQ(d.settings.currentLanguage, "Deutsch");
    EXPECT_FALSE(d.press(PreferencesButton::Apply).loadLanguage);
}

TEST(Preferences, MasksAreTakenInListOrderAndAnEmptyOneKeepsItsMask) {
    Dialog d;
    d.open();
    // Masks and entries are matched by position alone, so equal lengths must hold before the
    // indexing below means anything.
    ASSERT_EQ(d.state.masks.size(), d.entries.size());
    const std::string kept = d.entries[1].mask;
    d.state.masks[0] = "#Win_*";
    d.state.masks[1] = "";
    d.state.masks.back() = "#Last_*";
    noteEdited(d.state, PreferencesControl::Mask);
    d.press(PreferencesButton::Apply);
    EXPECT_EQ(d.entries[0].mask, "#Win_*");
    EXPECT_EQ(d.entries[1].mask, kept);
    EXPECT_EQ(d.entries.back().mask, "#Last_*");
}

TEST(ProjectOptionsDialog, TheTwoDisabledBoxesNeverChangeTheirOptions) {
    EXPECT_FALSE(isProjectOptionEnabled(ProjectOption::MultiLanguage));
    EXPECT_FALSE(isProjectOptionEnabled(ProjectOption::UseBalloonTips));
    for (ProjectOption option : {ProjectOption::EventProcedures, ProjectOption::IncludeXPSkins,
                                 ProjectOption::IncludeBinaryBitmaps, ProjectOption::UseAnyMode})
        EXPECT_TRUE(isProjectOptionEnabled(option)) << int(option);

    ProjectOptions current;
    current.includeBinaryBitmaps = 1;
    ProjectOptionsState state = projectOptionsState(current);
    EXPECT_TRUE(state.includeBinaryBitmaps);
    EXPECT_FALSE(state.eventProcedures);
    state.multiLanguage = true;
    state.useBalloonTips = true;
    state.eventProcedures = true;
    state.includeXPSkins = true;
    state.includeBinaryBitmaps = false;
    state.useAnyMode = true;
    // The two disabled options keep their value from the current options, 0 here, although their
    // boxes were ticked in the state. The other four follow the state in both directions: the
    // bitmaps option goes from 1 to 0 while the rest are switched on.
    const ProjectOptions after = projectOptionsAfterOk(state, current);
    EXPECT_EQ(after.multiLanguage, 0);
    EXPECT_EQ(after.useBalloonTips, 0);
    EXPECT_EQ(after.eventProcedures, 1);
    EXPECT_EQ(after.includeXPSkins, 1);
    EXPECT_EQ(after.includeBinaryBitmaps, 0);
    EXPECT_EQ(after.useAnyMode, 1);
}

}  // namespace
}  // namespace fw
