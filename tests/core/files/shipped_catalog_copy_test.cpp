// A language chosen for the first time takes the translation shipped with the
// program: its catalog is copied into the working folder as it stands, and a
// catalog the user already has there is never touched.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/files/catalog.h"
#include "core/files/startup.h"
#include "support/golden_check.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Passed as the last argument of loadCatalog and startUp: the folder they turn to when the working
// folder has no catalog for the language. The tests only read from it and write in scratch
// folders.
constexpr const char* kShipped = FW_SHIPPED_CATALOGS_DIR;
constexpr int kEditMenuTitle = 9;

// A file that cannot be read comes back as an empty string, so check for that before comparing:
// two empty strings would count as a match.
std::string shippedBytes(const std::string& language) {
    return test::readBytes(fs::path(shippedCatalogPath(kShipped, language))).value_or("");
}

// The path is relative to the working folder, so the same string serves the scratch folder's read,
// write, file and exists.
std::string ownCatalog(const std::string& language) {
    return "Catalogs/" + language + "/Formwright Language.Catalog";
}

// The walk lists folders as well as files, so an empty set also means that no "Catalogs" folder
// was left behind.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.insert(e.path().lexically_relative(folder).string());
    return names;
}

TEST(ShippedCatalogCopy, EveryShippedLanguageIsCopiedByteForByteAndRead) {
    std::set<std::string> seen;
    for (const auto& entry : fs::directory_iterator(kShipped)) {
        const std::string language = entry.path().filename().string();
        SCOPED_TRACE(language);
        seen.insert(language);
        const std::string shipped = shippedBytes(language);
        ASSERT_FALSE(shipped.empty());

        // A fresh folder for each language holds no catalog yet, which is the condition for Create
        // to make the copy.
        test::ScratchFolder dir;
        LanguageText texts;
        CatalogInfo info;
        ASSERT_TRUE(loadCatalog(dir.path(), language, texts, info, CatalogMissing::Create, kShipped));
        // Comparing bytes tells a copy from a catalog written anew out of the texts, since the
        // reader trims blanks off the value ends and a rewrite would lose them.
        EXPECT_EQ(dir.read(ownCatalog(language)), shipped);
        EXPECT_NE(texts[kEditMenuTitle], "Edit");
        EXPECT_EQ(texts.codePage(), language == "Greek" ? CodePage::Windows1253 : CodePage::Windows1252);

        // The copy reads as the translator's file does where it lies.
        LanguageText fromShipped;
        CatalogInfo shippedInfo;
        // With nothing in this working folder and Keep as the mode, the texts must come straight
        // from the shipped folder.
        test::ScratchFolder empty;
        ASSERT_TRUE(loadCatalog(empty.path(), language, fromShipped, shippedInfo, CatalogMissing::Keep, kShipped));
        for (int i = 0; i < kLanguageTextCount; ++i) ASSERT_EQ(texts[i], fromShipped[i]) << "text " << i;
        EXPECT_EQ(info.language, shippedInfo.language);
        EXPECT_EQ(info.creator, shippedInfo.creator);
    }
    // Guards the loop itself: over an empty or incomplete folder the checks above would pass
    // without having looked at every language.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(ShippedCatalogCopy, ACatalogTheUserHasIsNeverTouched) {
    const struct {
        const char* name;
        // A std::string with an explicit length, because the last case holds a zero byte that
        // would end a C string early: 1 + 1 + 10 for "[MenuTitle" + 2 for CR LF = 14.
        std::string bytes;
    } cases[] = {
        {"edited-translation", "[MenuTitle]\r\nEdit = Redigieren\r\n"},
        {"empty-file", ""},
        {"unreadable-bytes", std::string("\xFF\x00[MenuTitle\r\n", 14)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder dir;
        dir.makeFolder("Catalogs/Deutsch");
        dir.write(ownCatalog("Deutsch"), c.bytes);
        // Equal bytes alone would not show a rewrite with the same content. A replaced file gets
        // another inode, and one written in place gets a new modification time, so both are
        // compared after the load.
        struct stat before {};
        ASSERT_EQ(::stat(dir.file(ownCatalog("Deutsch")).c_str(), &before), 0);

        LanguageText texts;
        CatalogInfo info;
        // That the file exists is what counts, not what it holds: even the empty and the
        // unreadable one load successfully and keep the shipped catalog out.
        EXPECT_TRUE(loadCatalog(dir.path(), "Deutsch", texts, info, CatalogMissing::Create, kShipped));
        EXPECT_EQ(dir.read(ownCatalog("Deutsch")), c.bytes);
        struct stat after {};
        ASSERT_EQ(::stat(dir.file(ownCatalog("Deutsch")).c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        // The user's file is what is shown, missing keys in English, never the shipped words.
        EXPECT_EQ(texts[kEditMenuTitle], c.name == std::string("edited-translation") ? "Redigieren" : "Edit");
        EXPECT_EQ(texts[0], "File");
    }
}

TEST(ShippedCatalogCopy, KeepModeReadsTheShippedCatalogAndWritesNothing) {
    test::ScratchFolder dir;
    LanguageText texts;
    CatalogInfo info;
    ASSERT_TRUE(loadCatalog(dir.path(), "Greek", texts, info, CatalogMissing::Keep, kShipped));
    EXPECT_TRUE(filesIn(dir.path()).empty());
    EXPECT_EQ(texts.codePage(), CodePage::Windows1253);
    // The texts stay in the bytes of their code page, so they are converted before the comparison
    // with a UTF-8 literal.
    EXPECT_EQ(catalogTextToUtf8(texts[0], texts.codePage()), "\u0391\u03C1\u03C7\u03B5\u03AF\u03BF");  // "Αρχείο"
}

TEST(ShippedCatalogCopy, ACopyThatCannotBeMadeStillShowsTheLanguage) {
    {
        SCOPED_TRACE("catalogs-is-a-file");
        test::ScratchFolder dir;
        // A plain file under this name keeps the folder from being created, so the copy must fail
        // while the load still succeeds from the shipped folder.
        dir.write("Catalogs", "a file where the folder should be");
        LanguageText texts;
        CatalogInfo info;
        ASSERT_TRUE(loadCatalog(dir.path(), "Spanish", texts, info, CatalogMissing::Create, kShipped));
        EXPECT_EQ(texts[0], "Archivo");
        EXPECT_EQ(dir.read("Catalogs"), "a file where the folder should be");
    }
    {
        SCOPED_TRACE("dangling-link-at-the-catalog");
        test::ScratchFolder dir;
        dir.makeFolder("Catalogs/Dutch");
        // The link's target does not exist, so a check that follows links finds no catalog,
        // although the name is taken. The load must neither replace the link nor create the folder
        // it points into.
        fs::create_symlink(dir.file("nowhere/mine.Catalog"), dir.file(ownCatalog("Dutch")));
        LanguageText texts;
        CatalogInfo info;
        ASSERT_TRUE(loadCatalog(dir.path(), "Dutch", texts, info, CatalogMissing::Create, kShipped));
        EXPECT_EQ(texts[0], "Bestand");
        EXPECT_TRUE(fs::is_symlink(dir.file(ownCatalog("Dutch"))));
        EXPECT_FALSE(dir.exists("nowhere"));
    }
}

TEST(ShippedCatalogCopy, ALanguageNobodyShippedStillGetsTheEnglishCatalog) {
    // A shipped folder of the test's own, with Deutsch alone, so that neither language in the loop
    // has a catalog there.
    test::ScratchFolder shipped;
    shipped.makeFolder("Deutsch");
    shipped.write("Deutsch/Formwright Language.Catalog", "[MenuTitle]\r\nFile = Datei\r\n");
    for (const char* language : {"Klingon", "English"}) {
        SCOPED_TRACE(language);
        test::ScratchFolder dir;
        LanguageText texts;
        CatalogInfo info;
        ASSERT_TRUE(loadCatalog(dir.path(), language, texts, info, CatalogMissing::Create, shipped.path()));
        EXPECT_EQ(texts[0], "File");
        // The expected bytes come from the program's own writer with a default CatalogInfo, so the
        // file made for "Klingon" is the plain English catalog under that folder name.
        EXPECT_EQ(dir.read(ownCatalog(language)), catalogFileText(LanguageText::english(), CatalogInfo{}));
    }
    // Nor does a shipped folder that holds a folder, not a file, for the language.
    shipped.makeFolder("Dutch/Formwright Language.Catalog");
    test::ScratchFolder dir;
    LanguageText texts;
    CatalogInfo info;
    ASSERT_TRUE(loadCatalog(dir.path(), "Dutch", texts, info, CatalogMissing::Create, shipped.path()));
    EXPECT_EQ(texts[0], "File");
    // The info describes the texts that were loaded, not the language asked for: Dutch was
    // requested, English was read.
    EXPECT_EQ(info.language, "English");
}

TEST(ShippedCatalogCopy, StartUpReadsTheChosenLanguage) {
    // Both modes must show the same French texts; they differ only in whether the copy appears in
    // the working folder.
    for (StartUpWrites writes : {StartUpWrites::None, StartUpWrites::Allowed}) {
        const bool mayWrite = writes == StartUpWrites::Allowed;
        SCOPED_TRACE(mayWrite ? "writes-allowed" : "no-writes");
        test::ScratchFolder dir;
        dir.write("Formwright.prefs", "PreferenceVersion = 400\r\n[Global]\r\nCurrentLanguage = Francais\r\n");
        const StartUp start = startUp(dir.path(), writes, 1280, 1024, kShipped);
        EXPECT_TRUE(start.catalogRead);
        EXPECT_EQ(start.texts[0], "Fichier");
        // An index far beyond the menu titles shows that the table is filled further down as well.
        EXPECT_EQ(start.texts[100], "Colonne");
        EXPECT_EQ(dir.exists(ownCatalog("Francais")), mayWrite);
        if (mayWrite) {
            EXPECT_EQ(dir.read(ownCatalog("Francais")), shippedBytes("Francais"));
        }
    }
}

}  // namespace
}  // namespace fw
