/*
 * Takes the text of a source call apart and turns its pieces into numbers, names, captions and
 * flag bits. The scanners walk the text once and flip a flag at each double quote, so a separator
 * inside a string is passed over. Nothing is kept between calls. The views that codeText and
 * splitArguments return, like the offsets from splitCall, refer to the caller's text and hold only
 * while that text stays unchanged. findAssignedCall gives the start of the call's name, whereas
 * splitCall wants the offset of its opening parenthesis.
 */
#include "core/codegen/argument_text.h"

#include <algorithm>

#include "core/text.h"

namespace fw {

// The high bits are dropped, not clamped: 4294967297 reads as 1.
int32_t readNumber(std::string_view text) { return static_cast<int32_t>(leadingInteger(text)); }

// A lone "#" is refused, because nothing is left once it is taken off. A digit may come first.
bool isName(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        // Plain char may be signed; a code page letter would then be negative and fail the
        // comparison with 0x80.
        const unsigned char u = static_cast<unsigned char>(c);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0x80;
        if (!letter && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
}

bool isPlainInteger(std::string_view text, int64_t least, int64_t most, bool lastArgument) {
    text = blankTrimmed(text);
    // Only one parenthesis is taken off: "12 )" reads as 12, while "12))" keeps one and fails the
    // digit check below.
    if (lastArgument && !text.empty() && text.back() == ')') text = blankTrimmed(text.substr(0, text.size() - 1));
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    // More digits than any value in range would need cannot be in range.
    if (digits.empty() || digits.size() > 18) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    // At most 18 digits get this far, which 64 bits hold with either sign.
    const int64_t value = leadingInteger(text);
    return value >= least && value <= most;
}

std::string declaredName(std::string_view text) {
    std::string name = trimWhitespace(text);
    constexpr std::string_view kKeyword = "Global";
    // The blank or tab after the keyword is required, so a name such as "GlobalCount" stays whole.
    if (name.size() > kKeyword.size() && startsWith(name, kKeyword) &&
        (name[kKeyword.size()] == ' ' || name[kKeyword.size()] == '\t'))
        name = trimWhitespace(std::string_view(name).substr(kKeyword.size()));
    return name;
}

std::string_view codeText(std::string_view text) { return text.substr(0, findOutsideQuotes(text, ';')); }

std::size_t statementEnd(std::string_view code) {
    bool inString = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '"') {
            inString = !inString;
        } else if (code[i] == ':' && !inString) {
            // Both colons are stepped over together: in "A::B():C()" the pair at 1 and 2 is
            // skipped and 6 is returned.
            if (i + 1 < code.size() && code[i + 1] == ':') {
                ++i;
                continue;
            }
            return i;
        }
    }
    return std::string_view::npos;
}

std::vector<std::string_view> splitArguments(std::string_view text) {
    std::vector<std::string_view> fields;
    bool inString = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            inString = !inString;
        else if (text[i] == ',' && !inString) {
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last field has no comma behind it. An empty text therefore gives one empty field, and
    // "a," gives two.
    fields.push_back(text.substr(start));
    return fields;
}

// In "F(1,G(2,3))" with `open` at 1, the comma at 3 ends the span 2 to 3. The comma at 7 is at
// depth 1 and separates nothing, and the parenthesis at 10 closes the call, leaving the span 4 to
// 10.
CallArguments splitCall(std::string_view text, std::size_t open) {
    CallArguments call;
    bool inString = false;
    int depth = 0;
    std::size_t start = open + 1;
    std::size_t i = start;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            continue;
        } else if (c == ';') {
            break;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 0) {
                call.closed = true;
                break;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            call.spans.push_back({start, i});
            start = i + 1;
        }
    }
    const std::size_t end = std::min(i, text.size());
    // A call without arguments still gets one empty span, so `spans` is never empty. The clamp
    // keeps begin from passing end when `open` lies beyond the text.
    call.spans.push_back({std::min(start, end), end});
    call.close = end;
    return call;
}

std::size_t findAssignedCall(std::string_view text, std::string_view call) {
    std::size_t quotes = 0, counted = 0;  // the double quotes before `counted`
    for (std::size_t at = text.find(call); at != std::string_view::npos; at = text.find(call, at + 1)) {
        // A call named between double quotes is text, not a call.
        for (; counted < at; ++counted)
            if (text[counted] == '"') ++quotes;
        // An odd count means the name stands inside an open string. `counted` carries on from one
        // find to the next, so no quote is counted twice.
        if (quotes % 2 == 1) continue;
        std::size_t before = at;
        while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t')) --before;
        if (before > 0 && text[before - 1] == '=') return at;
    }
    return std::string_view::npos;
}

std::string quotedText(std::string_view text) {
    std::size_t open = text.find('"');
    if (open == std::string_view::npos) return {};
    std::size_t close = text.find('"', open + 1);
    return std::string(text.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
}

uint32_t knownFlagBits(const FlagTable& flags, GadgetKind kind, std::string_view argument) {
    uint32_t bits = 0;
    // The bits are joined by OR, so rows that share a bit set it once.
    for (const FlagRow& row : flags.rows())
        if (row.kind == code(kind) && !row.constant.empty() && argument.find(row.constant) != std::string_view::npos)
            bits |= row.value;
    return bits;
}

DecodedFlags decodeFlags(const FlagTable& flags, GadgetKind kind, std::string_view argument) {
    DecodedFlags out;
    out.bits = knownFlagBits(flags, kind, argument);

    std::string rest(argument);
    for (const FlagRow& row : flags.rows())
        if (row.kind == code(kind) && !row.constant.empty()) rest = removeAllIgnoreCase(rest, row.constant);
    // Taking the constants out leaves their bars behind. With #A and #B known, "#A | #X | #B)" has
    // become " | #X | )"; the cut, the blanks and the leading bar then reduce it to "#X|", and the
    // loop below drops the empty piece after the last bar.
    rest = rest.substr(0, rest.find(')'));
    rest = removeAll(rest, " ");
    if (!rest.empty() && rest.front() == '|') rest.erase(0, 1);
    if (rest.find('|') == std::string::npos) {
        out.extra = std::move(rest);
        return out;
    }
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t bar = rest.find('|', start);
        std::size_t end = bar == std::string::npos ? rest.size() : bar;
        if (end > start) {
            if (!out.extra.empty()) out.extra += " | ";
            out.extra.append(rest, start, end - start);
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

std::string decodeCaption(std::string_view argument, const std::vector<std::string>& baseLanguageTexts) {
    std::string text = trimBlanks(argument);
    if (startsWith(text, "Language$")) {
        // The number in the parentheses picks the text (0 = the first one);
        // a call the list cannot answer keeps its own text.
        std::size_t open = text.find('(');
        // Without a parenthesis the first text is meant.
        int32_t index = open == std::string::npos ? 0 : readNumber(std::string_view(text).substr(open + 1));
        if (index >= 0 && std::size_t(index) < baseLanguageTexts.size()) return baseLanguageTexts[std::size_t(index)];
        return text;
    }
    if (startsWith(text, "\"\")")) return {};
    if (text.find('"') != std::string::npos) return quotedText(text);
    return text;
}

}  // namespace fw
