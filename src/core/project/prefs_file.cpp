#include "core/project/prefs_file.h"

#include <array>
#include <limits>

#include "core/project/file_access.h"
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

// Code points of the Windows-1252 bytes 0x80 to 0x9F; 0 where the code page
// has a hole (those bytes stand for the code point of the same number).
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char codePageByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) return char(0x80 + i);
        if (kHighControls[i] == 0 && cp == 0x80 + i) return char(cp);
    }
    return '?';
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string utf8ToCodePage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        auto at = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
        std::size_t length = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            length = 1;
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF && isContinuation(at(1))) {
            length = 2;
            cp = char32_t(c & 0x1F) << 6 | (at(1) & 0x3F);
        } else if (c >= 0xE0 && c <= 0xEF && isContinuation(at(1)) && isContinuation(at(2)) &&
                   !(c == 0xE0 && at(1) < 0xA0) && !(c == 0xED && at(1) >= 0xA0)) {
            length = 3;
            cp = char32_t(c & 0x0F) << 12 | char32_t(at(1) & 0x3F) << 6 | (at(2) & 0x3F);
        } else if (c >= 0xF0 && c <= 0xF4 && isContinuation(at(1)) && isContinuation(at(2)) &&
                   isContinuation(at(3)) && !(c == 0xF0 && at(1) < 0x90) && !(c == 0xF4 && at(1) >= 0x90)) {
            length = 4;
            cp = char32_t(c & 0x07) << 18 | char32_t(at(1) & 0x3F) << 12 | char32_t(at(2) & 0x3F) << 6 |
                 (at(3) & 0x3F);
        }
        if (length == 0) {
            // Not UTF-8 after all: the byte is most likely already in the code page.
            out += char(c);
            ++i;
        } else {
            out += codePageByte(cp);
            i += length;
        }
    }
    return out;
}

int64_t leadingDecimal(std::string_view text) {
    text = trimLeft(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        int digit = c - '0';
        if (value > (kMax - digit) / 10) {
            value = kMax;
            break;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

PrefsReader::PrefsReader(std::string_view bytes) {
    std::string converted;
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        converted = utf8ToCodePage(bytes.substr(3));
        bytes = converted;
    }
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = trimLeft(bytes.substr(pos, end - pos));
        // A line ends at CR LF, CR or LF.
        pos = end;
        if (pos < bytes.size()) pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;

        if (line.empty()) continue;
        if (line.front() == ';') {
            line.remove_prefix(1);
            if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
            m_items.push_back({ItemType::Comment, std::string(line), {}});
        } else if (line.front() == '[') {
            line.remove_prefix(1);
            m_items.push_back({ItemType::Group, std::string(line.substr(0, line.find(']'))), {}});
        } else {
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
    m_begin = m_end = 0;
    return false;
}

const std::string* PrefsReader::find(std::string_view key) const {
    // Comments lie in the range too and keep their text in `name`, so the type must be tested
    // before the name.
    for (std::size_t i = m_begin; i < m_end; ++i)
        if (m_items[i].type == ItemType::Key && equalsIgnoreCase(m_items[i].name, key)) return &m_items[i].value;
    return nullptr;
}

std::string PrefsReader::readText(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find(key);
    if (!value) return std::string(defaultValue);
    return std::string(trimRight(trimLeft(*value)));
}

int64_t PrefsReader::readNumber(std::string_view key, int64_t defaultValue) const {
    const std::string* value = find(key);
    return value ? leadingDecimal(*value) : defaultValue;
}

int32_t PrefsReader::readInt(std::string_view key, int32_t defaultValue) const {
    int64_t v = readNumber(key, defaultValue);
    // Clamped rather than cast, which would change the sign of some values: 3000000000 becomes
    // 2147483647, not a negative number.
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

std::vector<std::string> PrefsReader::comments() const {
    std::vector<std::string> out;
    for (const Item& item : m_items)
        if (item.type == ItemType::Comment) out.push_back(item.name);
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

// The parameter hides the method's name, hence `this->`. The view of the decimal text is used only
// within this call.
void PrefsWriter::key(std::string_view key, int64_t value) { this->key(key, std::string_view(decimal(value))); }

bool PrefsWriter::writeTo(const std::string& path) const { return replaceFile(path, m_bytes); }

std::string padKey(std::string_view key, std::size_t width) {
    std::string out(key);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

}  // namespace fw
