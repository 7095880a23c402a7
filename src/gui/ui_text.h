// Where the texts of the language catalog meet Qt's strings. A catalog's
// bytes are in the code page of its language (Windows-1253 for Greek,
// Windows-1252 for the others), which is not always the project files' code
// page that toQString reads: every menu title, tooltip, label and message
// taken from the catalog goes through uiText instead.
#pragma once

#include <QString>

#include <string_view>

#include "core/files/language_text.h"

namespace fw::gui {

// A catalog text, decoded in the code page of the catalog it was read from.
QString uiText(const LanguageText& texts, TextId id);

// Bytes taken from the same catalog another way (a kind's label through
// kindLabels, a text put together from several of its texts).
QString uiText(const LanguageText& texts, std::string_view catalogBytes);

// Bytes of a catalog in `codePage` that is not the one loaded (what the
// Preferences dialog shows of another language's catalog).
QString uiText(CodePage codePage, std::string_view catalogBytes);

// Menu texts with a key for Alt: the catalogs' texts carry none (they are a
// file format), so the program marks the first letter of each text that no
// text before it in the same menu has taken, and adds it to `taken`. A "&"
// of the text itself stays one; a shortcut after a tab takes no part.
QString withMnemonic(const QString& text, QString& taken);
// The text without its mark, as withMnemonic was given it.
QString withoutMnemonic(const QString& text);

}  // namespace fw::gui
