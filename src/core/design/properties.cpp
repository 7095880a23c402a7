#include "core/design/properties.h"

#include <algorithm>

#include "core/codegen/viewer/keyword_table.h"
#include "core/model/kind_table.h"
#include "core/text.h"

namespace fw {

std::string filterName(std::string_view text, bool useAny) {
    std::string out = useAny ? "" : "#";
    bool letterSeen = false;
    for (char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (letter) {
            letterSeen = true;
            out += c;
        } else if ((digit || c == '_') && letterSeen) {
            out += c;
        }
    }
    return out;
}

NameRefusal spellingRefusal(std::string_view name, bool useAny) {
    if (name.empty() || (!useAny && name == "#")) return NameRefusal::Empty;
    std::string_view bare = name;
    if (!useAny) {
        if (bare.front() != '#') return NameRefusal::NotAName;
        bare.remove_prefix(1);
    }
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!letter(bare.front())) return NameRefusal::NotAName;
    for (char c : bare)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return NameRefusal::NotAName;
    // A constant carries its "#": only a variable stands where the language
    // looks for its words.
    if (useAny && isKeyword(bare)) return NameRefusal::Keyword;
    return NameRefusal::None;
}

bool captionIsCode(GadgetKind kind) {
    for (Argument argument : creationArguments(kind))
        if (argument == Argument::Expression || argument == Argument::Callback) return true;
    return false;
}

bool isDroppedFromSource(char32_t c, bool quoted) { return c < 0x20 || c == 0x7F || (quoted && c == '"'); }

std::string sourceText(std::string_view text, bool quoted) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDroppedFromSource(char32_t(static_cast<unsigned char>(c)), quoted)) continue;
        if (!quoted) {
            // In code a ":" standing alone ends the statement and a ";"
            // starts a comment: either would cut the call short, its
            // closing parenthesis with it. A name's "::" and the text
            // between double quotes are code's own.
            if (c == '"') {
                inString = !inString;
            } else if (!inString && (c == ';' || (c == ':' && !(i > 0 && text[i - 1] == ':') &&
                                                  !(i + 1 < text.size() && text[i + 1] == ':')))) {
                continue;
            }
        }
        out += c;
    }
    // Code is read back without the blanks around it: a caption written as
    // code holds none.
    if (!quoted) out = trimBlanks(out);
    return out;
}

uint32_t enabledPropertyFields(const DesignLine& object, bool balloonTips) {
    namespace F = PropertyField;
    uint32_t fields = F::All & ~propertyFieldsLockedBy(object.kind);
    if (!balloonTips) fields &= ~F::Balloon;
    // Masking rather than assigning means a kind that may not edit Lock ends up with no fields at
    // all.
    if (object.locked) fields &= F::Lock;
    return fields;
}

uint32_t enabledWindowFields() {
    namespace F = PropertyField;
    return F::Name | F::Text | F::Geometry | F::Flags | F::Lock | F::EventProcedure;
}

bool showsPictureBrowse(GadgetKind kind) { return showsPicture(kind); }

bool isInnerSizeNumber(std::string_view held) {
    if (!held.empty() && held.front() == '-') held.remove_prefix(1);
    return std::all_of(held.begin(), held.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// Whether the label ends in "_<part>", the way the flag list's items are
// told apart.
bool labelIs(const std::string& label, std::string_view part) {
    // The size test comes first so that the index of the underscore cannot wrap; a label equal to
    // the part has no prefix and does not match.
    return label.size() > part.size() && endsWith(label, part) && label[label.size() - part.size() - 1] == '_';
}

}  // namespace

uint32_t flagsFromTicks(const FlagTable& table, GadgetKind kind, uint32_t oldFlags, std::vector<bool>& ticks) {
    const std::vector<const FlagRow*> rows = table.rowsOf(kind);
    ticks.resize(rows.size(), false);
    auto indexOf = [&](std::string_view part) -> int {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (labelIs(rows[i]->label, part)) return int(i);
        // A group may name an item the table has no row for; -1 keeps it out of `items`.
        return -1;
    };
    for (const ExclusiveFlags& group : exclusiveFlagsOf(kind)) {
        std::vector<int> items;
        for (std::string_view part : group.items)
            if (int i = indexOf(part); i >= 0) items.push_back(i);
        if (group.rule == ExclusiveFlags::Rule::Border) {
            // A border style is one value, not bits: the first ticked style
            // that is not the old value wins.
            for (int i : items)
                if (ticks[std::size_t(i)] && rows[std::size_t(i)]->value != oldFlags) {
                    for (int other : items)
                        if (other != i) ticks[std::size_t(other)] = false;
                    break;
                }
        } else {
            for (int i : items) {
                // Only items the old flags lacked count as newly ticked. With old flags 1 and rows
                // 1 and 2 both ticked, row 2 is new, row 1 is unticked and the result is 2.
                const bool newlyTicked = ticks[std::size_t(i)] && !isFlagSet(oldFlags, rows[std::size_t(i)]->value);
                if (!newlyTicked) continue;
                for (int other : items)
                    if (other != i && isFlagSet(oldFlags, rows[std::size_t(other)]->value))
                        ticks[std::size_t(other)] = false;
            }
        }
    }
    uint32_t flags = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (ticks[i]) flags |= rows[i]->value;
    return flags;
}

}  // namespace fw
