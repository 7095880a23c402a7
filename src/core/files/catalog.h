// Language catalogs: one file per language, "Catalogs/<language>/Formwright
// Language.Catalog" under the program's folder, in the settings format. A
// catalog that is missing is copied from the catalogs shipped with the
// program, or, for a language nobody translated, created with the built-in
// English texts, so a translator always finds a complete file to edit.
#pragma once

#include <string>
#include <string_view>

#include "core/files/file_access.h"
#include "core/files/language_text.h"

namespace fw {

// What the "LanguageInfo" group of a catalog says about it.
struct CatalogInfo {
    std::string language = "English";
    std::string lastUpdated = "20 March 2006";
    std::string creator;
    std::string email;
};

// Path of a language's catalog relative to (or inside) `folder`.
std::string catalogPath(std::string_view folder, std::string_view language);

// Path of a language's catalog among the catalogs shipped with the program,
// which lie in `shippedFolder` without the "Catalogs" level.
std::string shippedCatalogPath(std::string_view shippedFolder, std::string_view language);

// Fills `texts` and `info` from the catalog of `language`, creating the
// folders when they are missing. A missing catalog is copied byte for byte
// from `shippedFolder` (laid out as "<language>/Formwright
// Language.Catalog", "" for none) when that holds the language, else written
// with the built-in texts. A catalog already in `folder` is only read, never
// written. Keys missing from the file take the English text; `texts` takes
// the language's code page. When the catalog cannot be opened both are left
// as they were, except that a table nothing has filled yet gets the English
// texts, so the program never shows blank menus. Returns true when a
// catalog was read. With CatalogMissing::Keep nothing is created (the
// command line's checking commands write no files); a shipped catalog is
// then read where it lies.
enum class CatalogMissing { Create, Keep };
bool loadCatalog(std::string_view folder, std::string_view language, LanguageText& texts, CatalogInfo& info,
                 CatalogMissing missing = CatalogMissing::Create, std::string_view shippedFolder = {});

// Copies the translation of `language` shipped in `shippedFolder` into
// `folder`, byte for byte, when `folder` holds no catalog of that language
// yet: what loadCatalog does before it reads. Creates the folders. True when
// the catalog was copied.
bool copyShippedCatalog(std::string_view folder, std::string_view language, std::string_view shippedFolder);

// Writes the whole catalog of `language` from `texts` and `info`. Keys and
// groups of other names that the file held are not kept. Written as
// replaceFile writes: when it fails, the old file is untouched.
WriteResult writeCatalog(std::string_view folder, std::string_view language, const LanguageText& texts,
                         const CatalogInfo& info);

// The "LanguageInfo" of another language's catalog; "No Language Catalog
// Found" and empty texts when it cannot be opened. Creates nothing.
CatalogInfo readCatalogInfo(std::string_view folder, std::string_view language);

// The catalog file's bytes as writeCatalog writes them.
std::string catalogFileText(const LanguageText& texts, const CatalogInfo& info);

}  // namespace fw
