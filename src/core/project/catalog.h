// Language catalogs: one file per language, "Catalogs/<language>/Formwright
// Language.Catalog" under the program's folder, in the settings format. A
// catalog that is missing is created with the built-in English texts, so a
// translator always finds a complete file to edit.
#pragma once

#include <string>
#include <string_view>

#include "core/project/file_access.h"
#include "core/project/language_text.h"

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

// Fills `texts` and `info` from the catalog of `language`, creating the
// folders and a catalog with the built-in texts when they are missing. Keys
// missing from the file take the English text. When the catalog cannot be
// opened both are left as they were, except that a table nothing has filled
// yet gets the English texts, so the program never shows blank menus.
// Returns true when the catalog was read. With CatalogMissing::Keep nothing
// is created: the command line's checking commands write no files.
enum class CatalogMissing { Create, Keep };
bool loadCatalog(std::string_view folder, std::string_view language, LanguageText& texts, CatalogInfo& info,
                 CatalogMissing missing = CatalogMissing::Create);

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
