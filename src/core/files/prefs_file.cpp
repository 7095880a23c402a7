/*
 * Reads and writes a text format of groups, key = value lines and semicolon comments. The reader
 * splits the bytes once into a flat list of items in file order; selecting a group just sets a
 * begin and end index into that list, and key lookups search that range. Select a group before
 * reading its keys, as the selection stays until the next one. The writer appends lines to a
 * buffer, which writeTo hands over to replace the file.
 */
#include "core/files/prefs_file.h"

#include <limits>

#include "core/encoding.h"
#include "core/files/file_access.h"
#include "core/text.h"

namespace fw {

namespace {

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlankOrTab(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && isBlankOrTab(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

int64_t leadingDecimal(std::string_view text) {
    // Parsing stops at the first character that is no digit: "12px" gives 12, while text without
    // leading digits gives 0.
    text = trimLeft(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Beyond the range the nearest end is taken; the magnitude of the
    // smallest value is one more than that of the largest.
    const uint64_t limit = negative ? uint64_t(1) << 63 : uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const unsigned digit = unsigned(c - '0');
        // Tests before multiplying, so value never passes the limit: at 922337203685477580 a next
        // digit 7 still fits the positive limit exactly, while 8 makes the right side
        // 922337203685477579 and clamps.
        if (value > (limit - digit) / 10) {
            value = limit;
            break;
        }
        value = value * 10 + digit;
    }
    return int64_t(negative ? 0 - value : value);
}

PrefsReader::PrefsReader(std::string_view bytes) {
    // Texts are converted when read, so that a path can be read unconverted.
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        // The mark decides whether readText and comments convert from UTF-8; it is removed so that
        // it does not stick to the first line.
        m_isUtf8 = true;
        bytes.remove_prefix(3);
    }
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = trimLeft(bytes.substr(pos, end - pos));
        // A line ends at CR LF, CR or LF.
        pos = end;
        if (pos < bytes.size()) pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2u : 1u;

        if (line.empty()) continue;
        if (line.front() == ';') {
            line.remove_prefix(1);
            if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
            m_items.push_back({ItemType::Comment, std::string(line), {}});
        } else if (line.front() == '[') {
            line.remove_prefix(1);
            m_items.push_back({ItemType::Group, std::string(line.substr(0, line.find(']'))), {}});
        } else {
            // The first equals sign splits, so "a = b=c" gives key "a" and value "b=c"; a line
            // without one becomes a key with an empty value.
            std::size_t eq = line.find('=');
            std::string_view key = trimRight(line.substr(0, eq));
            std::string_view value = eq == std::string_view::npos ? std::string_view() : trimLeft(line.substr(eq + 1));
            m_items.push_back({ItemType::Key, std::string(key), std::string(value)});
        }
    }
    selectNoGroup();
}

std::optional<PrefsReader> PrefsReader::open(const std::string& path) {
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    return PrefsReader(*bytes);
}

void PrefsReader::selectNoGroup() {
    m_begin = 0;
    m_end = 0;
    while (m_end < m_items.size() && m_items[m_end].type != ItemType::Group) ++m_end;
}

bool PrefsReader::selectGroup(std::string_view name) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].type == ItemType::Group && equalsIgnoreCase(m_items[i].name, name)) {
            m_begin = m_end = i + 1;
            while (m_end < m_items.size() && m_items[m_end].type != ItemType::Group) ++m_end;
            return true;
        }
    }
    // An unknown group leaves an empty range, so later reads give their defaults instead of values
    // from the group selected before.
    m_begin = m_end = 0;
    return false;
}

// The first match wins when a key occurs twice. A key present with an empty value is found, so
// callers use their default just for a missing key.
const std::string* PrefsReader::find(std::string_view key) const {
    for (std::size_t i = m_begin; i < m_end; ++i)
        if (m_items[i].type == ItemType::Key && equalsIgnoreCase(m_items[i].name, key)) return &m_items[i].value;
    return nullptr;
}

std::string PrefsReader::readText(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find(key);
    if (!value) return std::string(defaultValue);
    const std::string_view text = trimRight(trimLeft(*value));
    return m_isUtf8 ? utf8ToCp1252(text) : std::string(text);
}

std::string PrefsReader::readPath(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find(key);
    if (!value) return std::string(defaultValue);
    return std::string(trimRight(trimLeft(*value)));
}

int64_t PrefsReader::readNumber(std::string_view key, int64_t defaultValue) const {
    const std::string* value = find(key);
    return value ? leadingDecimal(*value) : defaultValue;
}

// Clamps instead of cutting bits off: 3000000000 reads as 2147483647.
int32_t PrefsReader::readInt(std::string_view key, int32_t defaultValue) const {
    int64_t v = readNumber(key, defaultValue);
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

std::vector<std::string> PrefsReader::comments() const {
    std::vector<std::string> out;
    for (const Item& item : m_items)
        if (item.type == ItemType::Comment) out.push_back(m_isUtf8 ? utf8ToCp1252(item.name) : item.name);
    return out;
}

void PrefsWriter::line(std::string_view text) {
    m_bytes.append(text);
    m_bytes.append("\r\n");
}

void PrefsWriter::comment(std::string_view text) {
    m_bytes.append("; ");
    line(text);
}

void PrefsWriter::group(std::string_view name) {
    m_bytes.append("[");
    m_bytes.append(name);
    line("]");
}

void PrefsWriter::key(std::string_view key, std::string_view value) {
    m_bytes.append(key);
    m_bytes.append(" = ");
    line(value);
}

// The temporary text lives until the call ends, and this-> is needed because the parameter hides
// the method's name.
void PrefsWriter::key(std::string_view key, int64_t value) { this->key(key, std::string_view(decimal(value))); }

WriteResult PrefsWriter::writeTo(const std::string& path) const { return replaceFile(path, m_bytes); }

// Blanks added here are trimmed from the key when it is read, so padding does not affect lookups;
// a key longer than the width stays whole.
std::string padKey(std::string_view key, std::size_t width) {
    std::string out(key);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

}  // namespace fw
