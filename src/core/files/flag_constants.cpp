/*
 * Turns the lines of a small text file into rows of a FlagTable. loadExtraFlags reads the file and
 * hands its bytes to appendFlagConstants, which cuts them into lines and comma-separated fields
 * and finds the kind with flagKindFromWord. Apart from empty lines and comments no line is turned
 * away: one with an unknown kind word still becomes a row and is counted.
 */
#include "core/files/flag_constants.h"

#include <array>
#include <optional>
#include <string>

#include "core/files/file_access.h"
#include "core/text.h"

namespace fw {

namespace {

struct KindWord {
    std::string_view word;
    GadgetKind kind;
};

// The words must be in lower case, because the lookup lowers its input and then compares exactly.
// The size must match too: a slot left over would hold an empty word, which an empty kind field
// would match.
constexpr std::array<KindWord, 22> kKindWords{{
    {"window", GadgetKind::Window},
    {"button", GadgetKind::Button},
    {"string", GadgetKind::String},
    {"checkbox", GadgetKind::CheckBox},
    {"frame3d", GadgetKind::Frame3D},
    {"text", GadgetKind::Text},
    {"tree", GadgetKind::Tree},
    {"listicon", GadgetKind::ListIcon},
    {"combobox", GadgetKind::ComboBox},
    {"trackbar", GadgetKind::TrackBar},
    {"progressbar", GadgetKind::ProgressBar},
    {"image", GadgetKind::Image},
    {"statusbarfield", GadgetKind::StatusBarField},
    {"scrollbar", GadgetKind::ScrollBar},
    {"splitter", GadgetKind::Splitter},
    {"scrollarea", GadgetKind::ScrollArea},
    {"hyperlink", GadgetKind::HyperLink},
    {"editor", GadgetKind::Editor},
    {"container", GadgetKind::Container},
    {"explorertree", GadgetKind::ExplorerTree},
    {"explorerlist", GadgetKind::ExplorerList},
    {"explorercombo", GadgetKind::ExplorerCombo},
}};

}  // namespace

GadgetKind flagKindFromWord(std::string_view word) {
    const std::string lower = lowerCase(word);
    for (const KindWord& k : kKindWords)
        if (k.word == lower) return k.kind;
    return GadgetKind::Plain;
}

int appendFlagConstants(std::string_view text, FlagTable& table) {
    int appended = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A line ends at CR LF, CR or LF.
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = trimBlanks(text.substr(pos, end - pos));
        pos = end;
        // Steps over the line end, two characters for CR LF and one otherwise: in "a\r\nb" pos
        // goes from 1 to 3.
        if (pos < text.size()) pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2u : 1u;

        if (line.empty() || line.front() == ';') continue;
        FlagRow row;
        row.kind = code(flagKindFromWord(trimBlanks(stringField(line, 1, ','))));
        row.value = uint32_t(leadingInteger(trimBlanks(stringField(line, 2, ','))));
        row.label = trimBlanks(stringField(line, 3, ','));
        row.constant = trimBlanks(stringField(line, 4, ','));
        table.append(std::move(row));
        ++appended;
    }
    return appended;
}

int loadExtraFlags(std::string_view folder, FlagTable& table) {
    const std::string path = joinPath(folder, kFlagConstantsFileName);
    // A file with nothing but comments gives 0 as well, so 0 does not tell the caller that the
    // file is missing.
    std::optional<std::uintmax_t> size = fileSize(path);
    if (!size || *size == 0) return 0;
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) return 0;
    return appendFlagConstants(*bytes, table);
}

}  // namespace fw
