// Which 8-bit code page a language catalog's bytes are in, and their
// decoding for display.
//
// Catalog texts stay the file's bytes from reading to writing: LanguageText
// holds them unchanged and writeCatalog puts them back unchanged, so a
// catalog in any single-byte code page survives being rewritten. Only where
// a text reaches the screen is it decoded, and that needs the code page.
// Most languages are written in Windows-1252, the code page of the project
// files; Greek letters are not in it, so Greek catalogs are in Windows-1253.
//
// The code page belongs to the language's name, not to a key in the file:
// the Preferences dialog rewrites a catalog whole from its texts, and a
// marker of another name inside the file would be gone after the first OK.
#pragma once

#include <string>
#include <string_view>

namespace fw {

enum class CodePage {
    Windows1252 = 1252,
    Windows1253 = 1253,
};

// Windows-1253 for "Greek" in any letter case, Windows-1252 for every other
// language name (English, the other shipped languages and any folder a user
// makes).
CodePage catalogCodePage(std::string_view language);

// A text of a catalog in `codePage` as UTF-8. Windows-1252 decodes as
// cp1252ToUtf8 does; in Windows-1253 the bytes the code page leaves
// undefined become U+FFFD, so a damaged catalog shows as damaged instead of
// as other letters.
std::string catalogTextToUtf8(std::string_view text, CodePage codePage);

// The other way, for the few texts the program keeps itself in UTF-8: a
// character `codePage` cannot hold becomes "?".
std::string utf8ToCatalogText(std::string_view utf8, CodePage codePage);

}  // namespace fw
