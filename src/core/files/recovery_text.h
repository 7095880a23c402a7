// The few texts of the recovery question and its status message.
//
// They live in the program instead of the language catalogs: a catalog's
// layout is fixed (translators' files and the first-start catalog keep
// their bytes), so texts added later cannot join it. Each language that
// ships a catalog has its own translation; any other language gets English.
//
// A text is bytes in the language's catalog code page (catalogCodePage):
// Windows-1253 for Greek, Windows-1252 for the others, so the widgets decode
// it exactly as they decode the catalog's own texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class RecoveryText {
    DialogTitle,
    // "{project}" (the file's name) and "{time}" are filled in.
    FoundNamedProject,
    // "{time}" is filled in.
    FoundUnnamedProject,
    RestoreButton,
    DiscardButton,
    LaterButton,
    // The status bar, once, when a copy could not be written.
    CannotWrite,
};

inline constexpr RecoveryText kAllRecoveryTexts[] = {
    RecoveryText::DialogTitle,   RecoveryText::FoundNamedProject, RecoveryText::FoundUnnamedProject,
    RecoveryText::RestoreButton, RecoveryText::DiscardButton,     RecoveryText::LaterButton,
    RecoveryText::CannotWrite,
};

// The text in the language named as the setting "CurrentLanguage" names it
// (in any letter case); English for a language without a translation.
const std::string& recoveryText(RecoveryText id, std::string_view language);

// The languages with their own translation, English first.
const std::vector<std::string>& recoveryTextLanguages();

// Replaces "{project}" and "{time}" in one pass, so a name that itself
// contains "{time}" stays as it is. Fill the text after decoding it for the
// widget, so that the name and the time are in the same encoding as the text.
std::string fillRecoveryText(std::string_view text, std::string_view project, std::string_view time);

// The time a copy was written as the question shows it, in local time:
// "2026-12-23 23:05".
std::string recoveryTimeText(int64_t epochSeconds);

// What the question names a project by: its file's name, the part after the
// last "/" or "\"; "" for an unnamed project.
std::string recoveryProjectName(std::string_view projectPath);

}  // namespace fw
