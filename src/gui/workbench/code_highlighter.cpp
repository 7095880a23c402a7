/*
 * Runs one text block at a time through the core tokenizer and sets a ready-made format on each
 * piece it reports. ensureHighlighted goes through rehighlightBlock to highlightBlock, which marks
 * the block's ViewerBlock and raises the count. Marks and count have to move together, so
 * blockGone must be called before a coloured block is removed, and forgetBlocks after the whole
 * text is replaced.
 */
#include "gui/workbench/code_highlighter.h"

#include <QTextBlock>

#include "core/codegen/viewer/rtf_document.h"
#include "core/codegen/viewer/tokenizer.h"
#include "gui/text_convert.h"

namespace fw::gui {

// The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor colourOf(uint32_t bgr) { return QColor(int(bgr & 255), int((bgr >> 8) & 255), int((bgr >> 16) & 255)); }

CodeHighlighter::CodeHighlighter(const ViewerColours& colours, QTextDocument* document)
    : QSyntaxHighlighter(document) {
    const auto table = rtfColourTable(colours);  // entry i is colour index i + 1
    for (int index = FirstColourIndex; index <= LastColourIndex; ++index) {
        QTextCharFormat plain;
        plain.setForeground(colourOf(table[std::size_t(index - 1)]));
        QTextCharFormat bold = plain;
        bold.setFontWeight(QFont::Bold);
        m_plain[std::size_t(index)] = plain;
        m_bold[std::size_t(index)] = bold;
    }
}

const QTextCharFormat& CodeHighlighter::format(ColourClass colour, bool bold) const {
    const std::size_t index = std::size_t(colourIndex(colour));
    return bold ? m_bold[index] : m_plain[index];
}

// Only the count needs resetting, because the marks went away with the old blocks' user data.
void CodeHighlighter::forgetBlocks(int) { m_highlightedCount = 0; }

void CodeHighlighter::blockGone(const QTextBlock& block) {
    if (isHighlighted(block) && m_highlightedCount > 0) --m_highlightedCount;
}

bool CodeHighlighter::isHighlighted(const QTextBlock& block) const {
    // The cast relies on all user data set on these blocks being a ViewerBlock.
    const auto* data = static_cast<const ViewerBlock*>(block.userData());
    return data && data->coloured;
}

bool CodeHighlighter::ensureHighlighted(const QTextBlock& block) {
    if (!block.isValid() || isHighlighted(block)) return false;
    rehighlightBlock(block);
    return true;
}

void CodeHighlighter::highlightBlock(const QString& text) {
    auto* data = static_cast<ViewerBlock*>(currentBlockUserData());
    // Data already there is kept, since it may hold the whole text of a cut line. New data belongs
    // to the block once it is set.
    if (!data) {
        data = new ViewerBlock;
        setCurrentBlockUserData(data);
    }
    // A block whose text was rewritten comes through here again and must not be counted twice.
    if (!data->coloured) {
        data->coloured = true;
        ++m_highlightedCount;
    }
    const std::string line = fromQString(text);

    // Each piece is formatted where it came from. A piece that is a view into
    // the line gives its own position; a keyword comes from the tokenizer's
    // scratch copy and follows the piece before it.
    class Formatter final : public TokenSink {
    public:
        Formatter(CodeHighlighter& highlighter, std::string_view line) : m_highlighter(highlighter), m_line(line) {}
        void piece(std::string_view piece, ColourClass colour, bool bold) override {
            std::size_t at = m_next;
            const char* begin = m_line.data();
            // A piece from the scratch copy lies outside the line and keeps m_next: a five-letter
            // keyword after a piece ending at 4 is set at 4, and the next starts from 9.
            if (piece.data() >= begin && piece.data() <= begin + m_line.size()) at = std::size_t(piece.data() - begin);
            if (!piece.empty()) m_highlighter.setFormat(int(at), int(piece.size()), m_highlighter.format(colour, bold));
            m_next = at + piece.size();
        }

    private:
        CodeHighlighter& m_highlighter;
        std::string_view m_line;
        std::size_t m_next = 0;
    };
    Formatter formatter(*this, line);
    tokenize(line, formatter);
}

}  // namespace fw::gui
