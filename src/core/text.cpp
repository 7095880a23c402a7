/*
 * Byte-level text helpers: case folding, prefix, suffix and substring tests, trimming, replacing,
 * field splitting and number reading. Nothing is kept between calls, and inputs are read through
 * views without being changed. The case-blind functions all rest on the two single-character
 * converters, and the std::string trimmers share one routine that takes the set of bytes to strip.
 * Searches report a miss as npos, which the removing and replacing loops use as their end signal.
 */
#include "core/text.h"

namespace fw {

// The range is tested by hand, so the result does not depend on the locale, and a byte above 0x7F
// falls outside it whether char is signed or not.
char toUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char toLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = toUpperAscii(c);
    return out;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = toLowerAscii(c);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths are needed before the loop, which indexes both texts with the same i.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toLowerAscii(a[i]) != toLowerAscii(b[i])) return false;
    return true;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count to what is there, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: the unsigned subtraction would wrap for a shorter text and
    // substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::size_t findIgnoreCase(std::string_view text, std::string_view needle, std::size_t from) {
    // An empty needle matches right at from, the end of the text included; beyond the end it is
    // npos.
    if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
    if (needle.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i)
        if (equalsIgnoreCase(text.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

namespace {
// The right end stops at b, so a text made up entirely of set bytes gives an empty string.
std::string trimSet(std::string_view text, std::string_view set, bool left, bool right) {
    std::size_t b = 0, e = text.size();
    if (left)
        while (b < e && set.find(text[b]) != std::string_view::npos) ++b;
    if (right)
        while (e > b && set.find(text[e - 1]) != std::string_view::npos) --e;
    return std::string(text.substr(b, e - b));
}
}  // namespace

std::string trimBlanks(std::string_view text) { return trimSet(text, " ", true, true); }
std::string trimLeftBlanks(std::string_view text) { return trimSet(text, " ", true, false); }
std::string trimRightBlanks(std::string_view text) { return trimSet(text, " ", false, true); }
std::string trimWhitespace(std::string_view text) { return trimSet(text, " \t", true, true); }

// The result points into the caller's bytes and is valid only as long as they are.
std::string_view blankTrimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    return text.substr(b, e - b);
}

std::string_view leadingBlanks(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && (text[n] == ' ' || text[n] == '\t')) ++n;
    return text.substr(0, n);
}

// In a="x;y" ; b the search for ; skips position 4 and returns 8. An unclosed quote hides the rest
// of the text, and a search for the quote character itself finds nothing.
std::size_t findOutsideQuotes(std::string_view text, char c) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            inString = !inString;
        else if (text[i] == c && !inString)
            return i;
    }
    return std::string_view::npos;
}

std::string removeAll(std::string_view text, std::string_view what) { return replaceAll(text, what, ""); }

std::string removeAllIgnoreCase(std::string_view text, std::string_view what) {
    // An empty match would never move pos forward, so the loop below would not end.
    if (what.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = findIgnoreCase(text, what, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        pos = hit + what.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    if (what.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(what, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(with);
        // The search goes on behind the hit in the source, so inserted text is not searched again:
        // replacing a with aa ends, and aaa with aa replaced by b gives ba.
        pos = hit + what.size();
    }
    out.append(text.substr(pos));
    return out;
}

// Skips index - 1 separators, then cuts at the next one or at the end. An empty field and a
// missing one both give an empty string; countFields tells them apart.
std::string stringField(std::string_view text, int index, char separator) {
    if (index < 1) return {};
    std::size_t start = 0;
    for (int i = 1; i < index; ++i) {
        std::size_t next = text.find(separator, start);
        if (next == std::string_view::npos) return {};
        // After a trailing separator start equals the text's size, which find and substr both
        // accept, giving an empty last field.
        start = next + 1;
    }
    std::size_t end = text.find(separator, start);
    return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

int countFields(std::string_view text, char separator) {
    // Counting starts at one, so an empty text has one field and "a,b," has three.
    int n = 1;
    for (char c : text)
        if (c == separator) ++n;
    return n;
}

int64_t leadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // Blanks are skipped only before the sign: "- 5" reads as 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    uint64_t value = 0;
    if (i < text.size() && text[i] == '$') {
        for (++i; i < text.size(); ++i) {
            char c = toLowerAscii(text[i]);
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            // "$1Fz" gives 1, then 1 * 16 + 15 = 31, and stops at the z.
            if (d < 0) break;
            value = value * 16 + uint64_t(d);
        }
    } else if (i < text.size() && text[i] == '%') {
        for (++i; i < text.size() && (text[i] == '0' || text[i] == '1'); ++i) value = value * 2 + uint64_t(text[i] - '0');
    } else {
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + uint64_t(text[i] - '0');
    }
    // Digits beyond 64 bits wrap, as they do in the compiled program; the
    // sign is applied in unsigned arithmetic, so that the smallest value
    // ("-$8000000000000000") reads as itself.
    return int64_t(negative ? 0 - value : value);
}

std::string decimal(int64_t value) { return std::to_string(value); }

}  // namespace fw
