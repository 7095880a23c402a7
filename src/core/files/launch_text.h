// The texts that say why Run, Korvex Editor or Help showed nothing: the
// outside program or the help pages are missing, or nothing could start
// them. Without them the command would simply do nothing.
//
// Like the other texts a catalog has no key for, they live in the program:
// each language that ships a catalog has its own translation, any other
// gets English. A text is bytes in the language's catalog code page;
// "{file}" stands for the path concerned, filled in once the text is
// decoded for its widget (a path is the file system's text, not the
// catalog's).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class LaunchText {
    // Run: the compiler is not where it is looked for ({file}).
    CompilerMissing,
    // The program was found but neither starting it nor the desktop's open
    // action worked.
    NotStarted,
    // Korvex Editor: no editor on the search path and no program the
    // desktop would open the test file ({file}) with.
    EditorMissing,
    // Help: nothing on this system shows the page ({file}).
    HelpNotShown,
    // Help: neither a compiled help file nor the help pages were found.
    HelpMissing,
};

inline constexpr LaunchText kAllLaunchTexts[] = {LaunchText::CompilerMissing, LaunchText::NotStarted,
                                                 LaunchText::EditorMissing, LaunchText::HelpNotShown,
                                                 LaunchText::HelpMissing};

// The text in the language named as the setting "CurrentLanguage" names it
// (in any letter case); English for a language without a translation.
const std::string& launchText(LaunchText id, std::string_view language);

// The languages with their own translation, English first.
const std::vector<std::string>& launchTextLanguages();

}  // namespace fw
