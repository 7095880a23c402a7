/*
 * Checks the life of a language catalog in a scratch folder: created on first load, written, read
 * back, and left alone when something fails. loadCatalog fills the texts and the info together and
 * normally creates a missing file, unless it is told to keep things as they are. The texts are
 * reached by number, and the catalog's groups and keys map to those numbers, so the tests compare
 * fixed positions such as 0 for the File menu.
 */
#include "core/files/catalog.h"

#include <gtest/gtest.h>

#include "core/model/kind_entry.h"
#include "core/files/prefs_file.h"
#include "support/file_size_limit.h"
#include "support/golden_check.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

constexpr const char* kEnglishCatalog = "Catalogs/English/Formwright Language.Catalog";

TEST(Catalog, FirstStartWritesTheCompleteEnglishCatalog) {
    test::ScratchFolder dir;
    LanguageText texts;
    // Filled with rubbish so that the checks below prove each field is overwritten, even the
    // creator, which becomes empty.
    CatalogInfo info{"stale", "stale", "stale", "stale"};
    EXPECT_TRUE(loadCatalog(dir.path(), "English", texts, info));

    EXPECT_TRUE(dir.isFolder("Catalogs/English"));
    // The written file is compared as a whole with a stored one, so a change to a built-in text, a
    // key or their order shows up here.
    EXPECT_TRUE(test::matchesGolden(std::filesystem::path(FW_GOLDEN_DIR) / "project/first_start.Catalog", dir.read(kEnglishCatalog)));
    EXPECT_EQ(info.language, "English");
    EXPECT_EQ(info.lastUpdated, "20 March 2006");
    EXPECT_EQ(info.creator, "");
    EXPECT_EQ(texts[1], "New window\tCtrl+N");
    EXPECT_EQ(texts[18], "Grid ");  // built-in texts keep their blank
    EXPECT_EQ(texts[206], "The preferences file is an old version, it is renamed to Formwright.OLDprefs");
    EXPECT_EQ(texts[444], "EventProcedure");
    EXPECT_EQ(texts[99], "");  // no key uses it
    EXPECT_EQ(texts[600], "");
}

TEST(Catalog, EveryKeyReadsBackWhatWasWritten) {
    test::ScratchFolder dir;
    LanguageText mine;
    // Each key gets a text with its own number in it. Two keys mixed up in writing or reading
    // would therefore show, which equal texts would hide.
    for (const CatalogGroup& group : catalogGroups())
        for (const CatalogKey& key : group.keys) mine.set(key.index, "text " + std::to_string(key.index));
    CatalogInfo info{"Klingon", "1 April 2030", "Someone", "someone@example.org"};
    dir.makeFolder("Catalogs/Klingon");
    ASSERT_TRUE(writeCatalog(dir.path(), "Klingon", mine, info));

    LanguageText back;
    CatalogInfo backInfo;
    ASSERT_TRUE(loadCatalog(dir.path(), "Klingon", back, backInfo));
    for (const CatalogGroup& group : catalogGroups())
        for (const CatalogKey& key : group.keys)
            EXPECT_EQ(back[key.index], mine[key.index]) << group.name << "/" << key.key;
    EXPECT_EQ(backInfo.language, "Klingon");
    EXPECT_EQ(backInfo.lastUpdated, "1 April 2030");
    EXPECT_EQ(backInfo.creator, "Someone");
    EXPECT_EQ(backInfo.email, "someone@example.org");
}

// The sample file mixes the case of groups and keys, pads a key and its value with blanks and a
// tab, and leaves most keys out. Each check below belongs to one of these: the padded grid5 must
// give plain "Raster", and the missing Edit entry the English text.
TEST(Catalog, ReadingTrimsFindsAnyCaseAndFallsBackToEnglish) {
    test::ScratchFolder dir;
    dir.makeFolder("Catalogs/Deutsch");
    dir.write("Catalogs/Deutsch/Formwright Language.Catalog",
              "[LANGUAGEINFO]\r\nlanguage = Deutsch\r\n"
              "[menutitle]\r\nFILE = Datei\r\n"
              "[MenuItem]\r\n  grid5\t=\tRaster   \r\n"
              "[gadgets]\r\nTRACKBARGADGET = Schieber\r\ntestitem2 = Test 2\r\n"
              "[Preferences]\r\nuse mdi = MDI benutzen\r\n");
    LanguageText texts = LanguageText::english();
    texts.set(500, "kept");  // an index no key uses
    CatalogInfo info;
    ASSERT_TRUE(loadCatalog(dir.path(), "Deutsch", texts, info));
    EXPECT_EQ(info.language, "Deutsch");
    // The file has no date, so the default one is used, the same that a newly created catalog
    // carries.
    EXPECT_EQ(info.lastUpdated, "20 March 2006");
    EXPECT_EQ(texts[0], "Datei");
    EXPECT_EQ(texts[18], "Raster");
    EXPECT_EQ(texts[115], "Schieber");
    EXPECT_EQ(texts[131], "Test 2");
    EXPECT_EQ(texts[400], "MDI benutzen");
    EXPECT_EQ(texts[9], "Edit");  // missing key: English
    EXPECT_EQ(texts[500], "kept");
    // The file was there already: it is not rewritten.
    EXPECT_EQ(dir.read("Catalogs/Deutsch/Formwright Language.Catalog").substr(0, 14), "[LANGUAGEINFO]");
}

// The first load creates the file and returns the built-in text, with its blank. The second load
// reads that file, where values are trimmed, so the same entry comes back as "Grid". Code that
// builds on these texts must cope with both forms.
TEST(Catalog, WrittenTextsLoseTrailingBlanksOnTheNextStart) {
    test::ScratchFolder dir;
    LanguageText first;
    CatalogInfo info;
    loadCatalog(dir.path(), "English", first, info);
    EXPECT_EQ(first[19], "Grid ");
    LanguageText second;
    loadCatalog(dir.path(), "English", second, info);
    EXPECT_EQ(second[19], "Grid");
}

TEST(Catalog, ALanguageWithoutAFolderGetsTheEnglishTexts) {
    test::ScratchFolder dir;
    LanguageText texts;
    CatalogInfo info;
    loadCatalog(dir.path(), "English", texts, info);
    ASSERT_TRUE(loadCatalog(dir.path(), "Italian", texts, info));
    EXPECT_TRUE(dir.isFolder("Catalogs/Italian"));
    // The new file is an exact copy of the English one, so its language entry says English too,
    // although it lies in the Italian folder. Only the folder tells the two apart.
    EXPECT_EQ(info.language, "English");
    const std::string italian = dir.read("Catalogs/Italian/Formwright Language.Catalog");
    EXPECT_EQ(italian, dir.read(kEnglishCatalog));
    PrefsReader r{italian};
    r.selectGroup("LanguageInfo");
    EXPECT_EQ(r.readText("Language", ""), "English");
}

TEST(Catalog, KeepModeReadsButCreatesNothing) {
    test::ScratchFolder dir;
    LanguageText texts;
    CatalogInfo info;
    // The result is false because no catalog was read, yet the texts are still usable: the
    // built-in English ones are filled in.
    EXPECT_FALSE(loadCatalog(dir.path(), "English", texts, info, CatalogMissing::Keep));
    EXPECT_FALSE(dir.isFolder("Catalogs"));
    EXPECT_EQ(texts[1], "New window\tCtrl+N");  // the built-in texts stand in
    std::filesystem::create_directories(dir.file("Catalogs/Dutch"));
    dir.write("Catalogs/Dutch/Formwright Language.Catalog", "[MenuTitle]\r\nFile = Bestand\r\n");
    // Keep only stops the creating. An existing file is read as usual and gives true.
    EXPECT_TRUE(loadCatalog(dir.path(), "Dutch", texts, info, CatalogMissing::Keep));
    EXPECT_EQ(texts[0], "Bestand");
}

TEST(Catalog, ACatalogThatCannotBeOpenedKeepsTheTexts) {
    test::ScratchFolder dir;
    // A plain file takes the name of the folder, so neither the folder nor a catalog in it can be
    // created or opened.
    dir.write("Catalogs", "a file where the folder should be");
    LanguageText blank;
    CatalogInfo info;
    EXPECT_FALSE(loadCatalog(dir.path(), "English", blank, info));
    EXPECT_EQ(blank[0], "File");  // never blank menus

    // Texts already loaded survive the failure, and so does the info. The English texts only stand
    // in where there was nothing, as for the blank set above.
    LanguageText german = LanguageText::english();
    german.set(0, "Datei");
    CatalogInfo germanInfo{"Deutsch", "x", "y", "z"};
    EXPECT_FALSE(loadCatalog(dir.path(), "English", german, germanInfo));
    EXPECT_EQ(german[0], "Datei");
    EXPECT_EQ(germanInfo.language, "Deutsch");
}

TEST(Catalog, AFailedWriteLeavesTheOldCatalog) {
    test::ScratchFolder dir;
    LanguageText texts;
    CatalogInfo info;
    loadCatalog(dir.path(), "English", texts, info);
    const std::string before = dir.read(kEnglishCatalog);
    texts.set(0, "Changed");
    {
        // Caps files at 100 bytes, far less than a catalog needs, so the write fails on the way.
        // The inner block keeps the limit to this one call.
        test::FileSizeLimit fullDisk(100);
        EXPECT_FALSE(writeCatalog(dir.path(), "English", texts, info));
    }
    // The old bytes must still be there in full, so a failed write may not have cut or partly
    // replaced the file.
    EXPECT_EQ(dir.read(kEnglishCatalog), before);
}

TEST(Catalog, InfoOfAnotherLanguageCreatesNothing) {
    test::ScratchFolder dir;
    CatalogInfo missing = readCatalogInfo(dir.path(), "Greek");
    // A missing catalog is reported through this fixed phrase in the language field, with the
    // other fields empty. There is no separate error value to test.
    EXPECT_EQ(missing.language, "No Language Catalog Found");
    EXPECT_EQ(missing.lastUpdated, "");
    EXPECT_EQ(missing.creator, "");
    EXPECT_EQ(missing.email, "");
    EXPECT_FALSE(dir.exists("Catalogs"));

    dir.makeFolder("Catalogs/Greek");
    dir.write("Catalogs/Greek/Formwright Language.Catalog", "[LanguageInfo]\r\nLanguage = Greek\r\nCreator = Me\r\n");
    CatalogInfo greek = readCatalogInfo(dir.path(), "Greek");
    EXPECT_EQ(greek.language, "Greek");
    // The file exists but has no date, and then the default date is given. A missing file, above,
    // leaves the date empty instead.
    EXPECT_EQ(greek.lastUpdated, "20 March 2006");
    EXPECT_EQ(greek.creator, "Me");
}

TEST(Catalog, KindLabelsComeFromTheGadgetsGroup) {
    LanguageText texts = LanguageText::english();
    texts.set(101, "Knopf");
    texts.set(115, "Schieber");
    std::vector<KindEntry> entries = makeKindEntries(kindLabels(texts));
    // The first entry is the window, and the button label set at 101 appears at position 1. Other
    // kinds are looked up by kind, so their position in the list does not matter here.
    EXPECT_EQ(entries[0].label, "Window");
    EXPECT_EQ(entries[1].label, "Knopf");
    EXPECT_EQ(findKindEntry(entries, GadgetKind::TrackBar)->label, "Schieber");
    EXPECT_EQ(findKindEntry(entries, GadgetKind::ListView)->label, "ListViewgadget");
    EXPECT_EQ(catalogIndex("gadgets", "statusbarfield"), 133);
    // Two groups have a key of the same name with different numbers, 40 and 41, so a search by key
    // alone would be ambiguous. An unknown key gives an empty result and not a number.
    EXPECT_EQ(catalogIndex("MenuTitle", "Help"), 40);
    EXPECT_EQ(catalogIndex("MenuItem", "Help"), 41);
    EXPECT_EQ(catalogIndex("MenuItem", "Nothing"), std::nullopt);
}

}  // namespace
}  // namespace fw
