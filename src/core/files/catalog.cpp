/*
 * Finds, reads and writes the text catalog of a language. loadCatalog settles on a path first: the
 * user's own file, a fresh copy of the shipped one, or the shipped one where it lies; with none of
 * these it may fill the table with English and write that out. Reading and writing both walk
 * catalogGroups(), whose keys carry the index of their text in LanguageText, so the two directions
 * agree on which text belongs to which key. Nothing is remembered between calls: the caller owns
 * the texts and the info.
 */
#include "core/files/catalog.h"

#include <filesystem>
#include <system_error>

#include "core/files/file_access.h"
#include "core/files/prefs_file.h"

namespace fw {

namespace {

constexpr std::string_view kCatalogFolder = "Catalogs";
constexpr std::string_view kCatalogFileName = "Formwright Language.Catalog";
constexpr std::string_view kInfoGroup = "LanguageInfo";
// One more than the 11 letters of "Application" and "LastUpdated", the longest keys of the group.
constexpr std::size_t kInfoKeyWidth = 12;

std::string languageFolder(std::string_view folder, std::string_view language) {
    return joinPath(joinPath(folder, kCatalogFolder), language);
}

// Leaves the reader standing on the info group, so a caller that wants other keys afterwards must
// select their group itself. A key the file lacks takes the default from CatalogInfo.
CatalogInfo readInfo(PrefsReader& reader) {
    const CatalogInfo defaults;
    reader.selectGroup(kInfoGroup);
    CatalogInfo info;
    info.language = reader.readText("Language", defaults.language);
    info.lastUpdated = reader.readText("LastUpdated", defaults.lastUpdated);
    info.creator = reader.readText("Creator", defaults.creator);
    info.email = reader.readText("Email", defaults.email);
    return info;
}

// create_directory makes a single level, so callers pass the parent folder before the child. An
// error ends in ec and is dropped here; it shows later, when the folder is looked for or a file is
// created in it.
void ensureFolder(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) std::filesystem::create_directory(path, ec);
}

}  // namespace

std::string catalogPath(std::string_view folder, std::string_view language) {
    return joinPath(languageFolder(folder, language), kCatalogFileName);
}

std::string shippedCatalogPath(std::string_view shippedFolder, std::string_view language) {
    return joinPath(joinPath(shippedFolder, language), kCatalogFileName);
}

std::string catalogFileText(const LanguageText& texts, const CatalogInfo& info) {
    PrefsWriter w;
    w.group(kInfoGroup);
    w.key(padKey("Application", kInfoKeyWidth), "KX_FW");
    w.key(padKey("Language", kInfoKeyWidth), info.language);
    w.key(padKey("LastUpdated", kInfoKeyWidth), info.lastUpdated);
    w.key(padKey("Creator", kInfoKeyWidth), info.creator);
    w.key(padKey("Email", kInfoKeyWidth), info.email);
    w.comment("");
    std::span<const CatalogGroup> groups = catalogGroups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        w.group(groups[g].name);
        for (const CatalogKey& key : groups[g].keys) w.key(padKey(key.written(), groups[g].keyWidth), texts[key.index]);
        // The empty comment separates two groups, so the last group gets none and the file does
        // not end with one.
        if (g + 1 < groups.size()) w.comment("");
    }
    return w.bytes();
}

bool loadCatalog(std::string_view folder, std::string_view language, LanguageText& texts, CatalogInfo& info,
                 CatalogMissing missing, std::string_view shippedFolder) {
    const std::string ownFolder = languageFolder(folder, language);
    // Runs before the search for the file, because both the copy and the new catalog below need
    // the folder to exist.
    if (missing == CatalogMissing::Create) {
        ensureFolder(joinPath(folder, kCatalogFolder));
        ensureFolder(ownFolder);
    }
    std::string path = catalogPath(folder, language);

    // Shared exit for the failures below. It leaves info alone and replaces the texts only when
    // the table is blank, so a failed switch of language keeps the texts already on show.
    auto keepWhatWasThere = [&texts] {
        if (texts.isBlank()) texts = LanguageText::english();
        return false;
    };

    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        const std::string shipped = shippedFolder.empty() ? std::string() : shippedCatalogPath(shippedFolder, language);
        std::optional<std::string> shippedBytes =
            shipped.empty() || !fileSize(shipped) ? std::nullopt : readWholeFile(shipped);
        if (shippedBytes) {
            // The translation is copied as it stands, so the user has the
            // translator's file to edit. Should the copy fail, the shipped
            // file itself is read: the language is shown all the same, and
            // the next start tries the copy again. Whatever appeared at the
            // path meanwhile (even a dangling link) stays as it is.
            if (missing == CatalogMissing::Keep || !createNewFile(path, *shippedBytes)) path = shipped;
        } else {
            if (missing == CatalogMissing::Keep) return keepWhatWasThere();
            // A language nobody translated: the built-in texts, written out
            // for the translator. No empty placeholder is made first, so a
            // write that fails leaves nothing behind and the next start
            // tries again.
            if (!std::filesystem::is_directory(ownFolder, ec)) return keepWhatWasThere();
            // The table is filled before the write, since catalogFileText takes the values it
            // writes from there.
            for (const CatalogGroup& group : catalogGroups())
                for (const CatalogKey& key : group.keys) texts.set(key.index, std::string(key.english));
            texts.setCodePage(catalogCodePage(language));
            info = CatalogInfo{};
            writeCatalog(folder, language, texts, info);
            return true;
        }
    }

    // Opened before texts or info is touched, so a file that cannot be opened leaves the previous
    // language whole, code page included.
    std::optional<PrefsReader> reader = PrefsReader::open(path);
    if (!reader) return keepWhatWasThere();
    texts.setCodePage(catalogCodePage(language));
    info = readInfo(*reader);
    for (const CatalogGroup& group : catalogGroups()) {
        reader->selectGroup(group.name);
        // Sets a text for every listed key, found in the file or not, so no text of the language
        // loaded before stays behind under these keys.
        for (const CatalogKey& key : group.keys) texts.set(key.index, reader->readText(key.key, key.english));
    }
    return true;
}

bool copyShippedCatalog(std::string_view folder, std::string_view language, std::string_view shippedFolder) {
    if (shippedFolder.empty()) return false;
    const std::string path = catalogPath(folder, language);
    std::error_code ec;
    // exists follows links and reports false for a dangling one; is_symlink catches that case, so
    // the link is left as it is.
    if (std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec)) return false;
    const std::string shipped = shippedCatalogPath(shippedFolder, language);
    if (!fileSize(shipped)) return false;
    const std::optional<std::string> bytes = readWholeFile(shipped);
    if (!bytes) return false;
    // The folders come after the read, so a shipped file that is missing or unreadable leaves no
    // empty folders behind.
    ensureFolder(joinPath(folder, kCatalogFolder));
    ensureFolder(languageFolder(folder, language));
    return bool(createNewFile(path, *bytes));
}

// Makes no folders itself: loadCatalog ensures them before it calls here, and another caller has
// to see to them as well.
WriteResult writeCatalog(std::string_view folder, std::string_view language, const LanguageText& texts,
                         const CatalogInfo& info) {
    return replaceFile(catalogPath(folder, language), catalogFileText(texts, info));
}

// Reads the info group alone and touches no LanguageText, so a catalog can be described without
// loading it.
CatalogInfo readCatalogInfo(std::string_view folder, std::string_view language) {
    std::optional<PrefsReader> reader = PrefsReader::open(catalogPath(folder, language));
    if (!reader) return CatalogInfo{"No Language Catalog Found", "", "", ""};
    return readInfo(*reader);
}

}  // namespace fw
