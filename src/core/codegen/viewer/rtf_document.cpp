/*
 * Turns program text into a complete RTF document held in one string. rtfDocument writes the
 * header with its colour table, then lets the tokenizer push each piece into RtfWriter, which puts
 * a colour prefix in front and escapes the bytes, and at last closes the group the header opened.
 * Prefixes name colours by index, so the order of rtfColourTable and the ColourClass numbers must
 * agree.
 */
#include "core/codegen/viewer/rtf_document.h"

#include "core/codegen/viewer/tokenizer.h"
#include "core/text.h"

namespace fw {

namespace {

// The fixed bytes of each colour class, worked out once per document.
struct StyleTable {
    // Slot 0 stays an empty string, so that a class number indexes the arrays directly.
    std::array<std::string, LastColourIndex + 1> plainPrefix;  // "\cf7 "
    std::array<std::string, LastColourIndex + 1> boldPrefix;   // "\cf3\b "
    std::string afterBold;                                     // back to the placeholder

    explicit StyleTable(const ViewerColours& colours) {
        for (int i = FirstColourIndex; i <= LastColourIndex; ++i) {
            std::string cf = "\\cf" + decimal(i);
            plainPrefix[std::size_t(i)] = cf + " ";
            boldPrefix[std::size_t(i)] = cf + "\\b ";
        }
        // A plain prefix sets no weight, so the weight restored here is the one that plain pieces
        // after a keyword appear in.
        afterBold = colours.boldFont() ? "\\cf1\\b " : "\\cf1\\b0 ";
    }
};

constexpr std::array<bool, 256> makeSpecialTable() {
    std::array<bool, 256> t{};
    t['\r'] = t['\n'] = t['\\'] = t['{'] = t['}'] = true;
    return t;
}
constexpr std::array<bool, 256> Special = makeSpecialTable();

class RtfWriter final : public TokenSink {
public:
    RtfWriter(std::string& out, const StyleTable& styles) : m_out(out), m_styles(styles) {}

    void piece(std::string_view text, ColourClass colour, bool bold) override {
        const int index = colourIndex(colour);
        m_out += bold ? m_styles.boldPrefix[std::size_t(index)] : m_styles.plainPrefix[std::size_t(index)];
        writeEscaped(text);
        if (bold) m_out += m_styles.afterBold;
    }

private:
    void writeEscaped(std::string_view text) {
        const std::size_t n = text.size();
        std::size_t run = 0;  // start of the bytes not yet copied
        for (std::size_t i = 0; i < n; ++i) {
            const char c = text[i];
            if (!Special[static_cast<unsigned char>(c)]) continue;
            // For "a{b" this copies "a" at i = 1, the lines below add the backslash and the brace,
            // run becomes 2, and the append after the loop copies "b".
            m_out.append(text.data() + run, i - run);
            if (c == '\r' || c == '\n') {
                // A CR LF or LF CR pair is a single break.
                if (i + 1 < n && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
                // The blank ends the control word and is swallowed by the reader, so it does not
                // show as text.
                m_out += "\\line ";
            } else {
                m_out += '\\';
                m_out += c;
            }
            run = i + 1;
        }
        m_out.append(text.data() + run, n - run);
    }

    std::string& m_out;
    const StyleTable& m_styles;
};

}  // namespace

std::array<uint32_t, LastColourIndex> rtfColourTable(const ViewerColours& c) {
    // An entry left out here would still compile: the later colours would move down by one and the
    // last would become 0, black.
    return {0xFFFFFFFFu,         c.normalTextColor,  c.basicKeywordColor, c.commentColor,
            c.constantColor,     c.stringColor,      c.vornKeywordColor,  c.asmKeywordColor,
            c.operatorColor,     c.structureColor,   c.numberColor,       c.pointerColor,
            c.separatorColor,    c.labelColor};
}

std::string rtfHeader(const ViewerColours& colours, int codePage) {
    std::string h = "{\\rtf1\\ansi\\ansicpg";
    h += decimal(codePage == 0 ? DefaultCodePage : codePage);
    h += "\\uc1 \\deff0{\\colortbl;";
    // The empty entry already written after "\colortbl" is colour 0, so the first value here
    // becomes colour 1. The low byte is red: 0xFF8000 gives red 0, green 128, blue 255.
    for (uint32_t c : rtfColourTable(colours)) {
        h += "\\red" + decimal(c & 255);
        h += "\\green" + decimal((c >> 8) & 255);
        h += "\\blue" + decimal((c >> 16) & 255);
        h += ';';
    }
    h += "}\\b0\\cf1 ";
    return h;
}

std::size_t rtfCapacityFor(std::size_t textLength) { return (textLength + 10) * 20 + 200; }

std::string rtfDocument(std::string_view text, const ViewerColours& colours, int codePage) {
    const StyleTable styles(colours);
    std::string out;
    // The colour table alone can outgrow the fixed 200 bytes of slack, so
    // the header's own length is added.
    std::string header = rtfHeader(colours, codePage);
    out.reserve(rtfCapacityFor(text.size()) + header.size());
    out += header;
    RtfWriter writer(out, styles);
    tokenize(text, writer);
    out += '}';
    return out;
}

}  // namespace fw
