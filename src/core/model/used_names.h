// Every name a project's source uses, kept as counts so that a line can be
// taken out again when it changes: each identifier and each constant ("#"
// and an identifier) that stands in the code of a line. String literals and
// comments hold no names. An identifier starts with a letter, "_" or a
// letter of the code page and goes on with those and digits; a word that
// starts with a digit, or with a "$" that no name stands before, is a
// number. Korvex does not tell names apart by letter case, so neither does
// this index; a constant and a variable of the same letters are two names
// ("#Ok" and "Ok").
//
// Whoever holds the index feeds it every text that comes and goes; it never
// looks at the lines itself, so asking costs the same whatever the size of
// the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fw {

namespace used_names_detail {
inline bool startsName(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80; }
inline bool continuesName(unsigned char c) { return startsName(c) || (c >= '0' && c <= '9'); }
}  // namespace used_names_detail

// Calls `take` with each name the text uses, in lower case, as above. Names
// are short: they are folded into a buffer on the stack, and only a name
// longer than it is folded on the heap.
template <class Take>
void forEachUsedName(std::string_view text, Take&& take) {
    using used_names_detail::continuesName;
    using used_names_detail::startsName;
    std::array<char, 96> buffer;
    std::string longer;
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"') {
            inString = !inString;
            ++i;
            continue;
        }
        if (inString) {
            ++i;
            continue;
        }
        if (c == ';') return;  // the comment
        if (c == '$' && (i == 0 || !continuesName(static_cast<unsigned char>(text[i - 1])))) {
            // A hexadecimal number; after a name, "$" is the name's type.
            ++i;
            while (i < text.size() && continuesName(static_cast<unsigned char>(text[i]))) ++i;
            continue;
        }
        if (!continuesName(c)) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && continuesName(static_cast<unsigned char>(text[end]))) ++end;
        if (startsName(c)) {
            const bool constant = i > 0 && text[i - 1] == '#';
            const std::size_t from = constant ? i - 1 : i;
            const std::size_t length = end - from;
            char* out = buffer.data();
            if (length > buffer.size()) {
                longer.resize(length);
                out = longer.data();
            }
            for (std::size_t k = 0; k < length; ++k) {
                const char b = text[from + k];
                out[k] = b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b;
            }
            take(std::string_view(out, length));
        }
        i = end;
    }
}

class UsedNames {
public:
    void addText(std::string_view text);
    void removeText(std::string_view text);
    void clear() { m_counts.clear(); }

    // Whether some text fed in and not taken out uses the name, in any
    // letter case. "#Name" asks for the constant, "Name" for the variable.
    bool uses(std::string_view name) const;
    // How many distinct names are in use.
    std::size_t size() const { return m_counts.size(); }
    // The same names, each used as often.
    bool operator==(const UsedNames& other) const { return m_counts == other.m_counts; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };
    // Keyed by the name in lower case.
    std::unordered_map<std::string, uint32_t, Hash, Equal> m_counts;
};

}  // namespace fw
