// Readable listings of the viewer tokenizer's pieces, for tests.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/codegen/viewer/tokenizer.h"

namespace fw::test {

// Quotes a piece, showing CR, LF, tab, quote, backslash and bytes outside
// printable ASCII as escapes, so listings are plain ASCII.
inline std::string quotedPiece(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c < 32 || c >= 127) {
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

// One token per entry: class name, "*" when bold, the quoted piece.
// Entries are joined by `separator`; `aligned` pads the class column.
class TokenListing final : public TokenSink {
public:
    TokenListing(std::string separator, bool aligned) : m_separator(std::move(separator)), m_aligned(aligned) {}

    void piece(std::string_view text, ColourClass colour, bool bold) override {
        if (!m_out.empty() && !m_aligned) m_out += m_separator;
        std::string head(colourClassName(colour));
        if (bold) head += '*';
        if (m_aligned) head.resize(std::max<std::size_t>(head.size(), 11), ' ');
        m_out += head;
        m_out += quotedPiece(text);
        if (m_aligned) m_out += m_separator;
    }

    const std::string& listing() const { return m_out; }

private:
    std::string m_separator;
    bool m_aligned;
    std::string m_out;
};

// Compact one-line listing: keyword*"If " normal"a " ...
inline std::string tokenLine(std::string_view text) {
    TokenListing l(" ", false);
    tokenize(text, l);
    return l.listing();
}

// One token per line, the class column aligned; every line ends in LF.
inline std::string tokenTable(std::string_view text) {
    TokenListing l("\n", true);
    tokenize(text, l);
    return l.listing();
}

}  // namespace fw::test
