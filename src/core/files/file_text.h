// The texts of the open and save messages that the language catalogs have
// no key for: a file refused for being no plain file or too large, a save
// refused for want of a safe way to write, and the question about a save
// that was cut off.
//
// A catalog's layout is fixed, so they are kept here, as the recovery
// question's texts are: each language that ships a catalog has its own
// translation, any other gets English. A text is bytes in the language's
// catalog code page, so the widgets decode it as they decode the catalog's
// texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class FileText {
    // "{file}" is the file's name.
    OpenNotAFile,
    // "{file}" and "{limit}", the largest size the program reads.
    OpenTooLarge,
    // "{file}" and "{time}", when the save was cut off.
    InterruptedSave,
    // "{file}".
    SaveNoSafeCopy,
    // "{file}": a picture chosen with the requester whose path the source's
    // code page cannot spell.
    PictureNameNotInCodePage,
    // "{file}": the file the command line names is not there.
    OpenMissing,
    // "{file}": the open project's file was written by another program;
    // asked when Formwright comes to the front again (reload or keep).
    ChangedOnDisk,
    // "{file}": the same, asked before a save would write over it.
    SaveOverNewer,
    // "{file}": another running Formwright has the file open with unsaved
    // changes; read-only here, or bring the other one forward.
    OpenedElsewhere,
    // The question's two buttons besides Cancel.
    OpenReadOnlyButton,
    SwitchToOtherButton,
    // "{file}": Save refused for a file opened read-only.
    SaveReadOnly,
    // "{file}": the other Formwright could not be reached.
    SwitchFailed,
    // What the window title adds for a file opened read-only.
    ReadOnlyTitle,
};

inline constexpr FileText kAllFileTexts[] = {FileText::OpenNotAFile, FileText::OpenTooLarge,
                                             FileText::InterruptedSave, FileText::SaveNoSafeCopy,
                                             FileText::PictureNameNotInCodePage, FileText::OpenMissing,
                                             FileText::ChangedOnDisk, FileText::SaveOverNewer,
                                             FileText::OpenedElsewhere, FileText::OpenReadOnlyButton,
                                             FileText::SwitchToOtherButton, FileText::SaveReadOnly,
                                             FileText::SwitchFailed, FileText::ReadOnlyTitle};

// The text in the language named as the setting "CurrentLanguage" names it
// (in any letter case); English for a language without a translation.
const std::string& fileText(FileText id, std::string_view language);

// The languages with their own translation, English first.
const std::vector<std::string>& fileTextLanguages();

// The message in the language, ready to show: the file named by the part
// of `path` after its last "/" (a path is the file system's bytes, UTF-8
// names here; see pathAsUtf8), put into the language's code page, where a
// character it lacks shows as "?"; `time` a count
// of seconds since 1970, shown in local time.
std::string fileMessage(FileText id, std::string_view language, std::string_view path, int64_t time = 0);

// The part of `path` after its last "/" as a message in the language shows
// it: in the language's code page, a character it lacks as "?".
std::string fileNameInCatalogText(std::string_view path, std::string_view language);

}  // namespace fw
