#include "core/path_text.h"

#include <cstdint>

#include "core/encoding.h"

namespace fw {

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        uint32_t cp;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::optional<std::string> pathAsSourceText(std::string_view path) {
    if (!isUtf8(path)) return std::nullopt;
    std::string text = utf8ToCp1252(path);
    // A character the code page lacks came back as "?": the round trip tells.
    if (cp1252ToUtf8(text) != path) return std::nullopt;
    return text;
}

std::string sourceTextAsPath(std::string_view text) { return cp1252ToUtf8(text); }

std::string pathAsUtf8(std::string_view path) {
    return isUtf8(path) ? std::string(path) : cp1252ToUtf8(path);
}

}  // namespace fw
