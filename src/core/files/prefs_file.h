// The group/key/value text format of the settings file, the language
// catalogs and the Korvex editor's settings.
//
//   ; a comment
//   TopLevelKey = 1
//   [Group]
//   Key   = value
//
// Groups and keys are found ignoring letter case, the first match wins, and
// a key belongs to the group whose heading precedes it (keys before the first
// heading belong to no group). A file that starts with a UTF-8 byte-order mark
// is turned into the 8-bit code page as it is read. Files are written in the
// 8-bit code page, every line ended by CR LF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/file_access.h"

namespace fw {

class PrefsReader {
public:
    // Parses the bytes of a whole file.
    explicit PrefsReader(std::string_view bytes);
    // Reads the file; nullopt when it cannot be opened.
    static std::optional<PrefsReader> open(const std::string& path);

    // Makes the first group of that name current. When there is none, false
    // is returned and every read gives its default until another group is
    // selected.
    bool selectGroup(std::string_view name);
    // Makes the keys before the first group heading current (the state after
    // opening).
    void selectNoGroup();

    // The value trimmed of blanks and tabs, or the default when the key is absent.
    std::string readText(std::string_view key, std::string_view defaultValue) const;
    // The value's leading decimal integer (0 when it has none), or the default
    // only when the key is absent.
    int64_t readNumber(std::string_view key, int64_t defaultValue) const;
    // The same for settings held in 32 bits; out-of-range values are clamped.
    int32_t readInt(std::string_view key, int32_t defaultValue) const;
    // A path, trimmed as readText trims: the file system's bytes as the file
    // holds them. Texts of a file that starts with a UTF-8 mark are turned
    // into the program's code page, but a path is no text and stays UTF-8.
    std::string readPath(std::string_view key, std::string_view defaultValue) const;

    bool hasKey(std::string_view key) const { return find(key) != nullptr; }
    // Comment texts in file order, for inspection.
    std::vector<std::string> comments() const;

private:
    enum class ItemType { Comment, Group, Key };
    struct Item {
        ItemType type;
        std::string name;   // comment text, group name or key
        std::string value;  // keys only
    };
    const std::string* find(std::string_view key) const;

    std::vector<Item> m_items;
    bool m_isUtf8 = false;  // the file started with a UTF-8 mark
    std::size_t m_begin = 0;  // the current group's keys: [m_begin, m_end)
    std::size_t m_end = 0;
};

// Builds a file in memory, one line per call, in call order.
class PrefsWriter {
public:
    // "; " and the text.
    void comment(std::string_view text);
    // "[" name "]".
    void group(std::string_view name);
    // The key exactly as passed, " = " and the value.
    void key(std::string_view key, std::string_view value);
    void key(std::string_view key, int64_t value);
    // Overload resolution would otherwise send string literals to the number.
    void key(std::string_view key, const char* value) { this->key(key, std::string_view(value)); }

    const std::string& bytes() const { return m_bytes; }
    // Replaces the file at `path` with what was built (see replaceFile).
    WriteResult writeTo(const std::string& path) const;

private:
    void line(std::string_view text);
    std::string m_bytes;
};

// The key followed by blanks up to `width` characters, which lines up the
// "=" of keys written one under the other. Longer keys are kept whole.
std::string padKey(std::string_view key, std::size_t width);

// The leading decimal integer of a value: optional sign and digits after
// blanks and tabs; 0 when there is none. Saturates instead of overflowing.
int64_t leadingDecimal(std::string_view text);

}  // namespace fw
