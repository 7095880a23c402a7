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

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fw {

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
