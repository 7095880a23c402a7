// Colours the Code Viewer's lines the way the Korvex editor colours source:
// each block is one viewer item, run through the core tokenizer on its own
// (the tokenizer starts afresh after every line break, so a line alone gets
// the colours the whole text would give it), and each piece gets the format
// of its colour class.
//
// Blocks are coloured on demand. QSyntaxHighlighter would colour every block
// as soon as the text is set, which for a project of 100,000 lines costs
// seconds; so the viewer keeps the highlighter out of its text replacements
// and asks it for the blocks it is about to paint. Which blocks are done is
// kept on the blocks themselves (ViewerBlock), so that blocks put in or
// taken out above another leave its mark where it belongs.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <QTextBlockUserData>

#include <array>
#include <string>
#include <vector>

#include "core/codegen/viewer/colour_class.h"
#include "core/codegen/viewer/viewer_colours.h"

namespace fw::gui {

// What the viewer keeps on a block: whether it is coloured, and the whole
// text of a line too long to lay out (the block holds it cut).
class ViewerBlock : public QTextBlockUserData {
public:
    bool coloured = false;
    std::string whole;
};

// 0x00BBGGRR as a colour.
QColor colourOf(uint32_t bgr);

class CodeHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    CodeHighlighter(const ViewerColours& colours, QTextDocument* document);

    // The format a piece of that class gets.
    const QTextCharFormat& format(ColourClass colour, bool bold) const;

    // After the whole text was replaced: no block is coloured yet.
    void forgetBlocks(int blockCount);
    // A block is about to be taken out.
    void blockGone(const QTextBlock& block);
    bool isHighlighted(const QTextBlock& block) const;
    // Colours the block unless it already is; returns whether it did.
    bool ensureHighlighted(const QTextBlock& block);
    // How many blocks are coloured.
    int highlightedCount() const { return m_highlightedCount; }

protected:
    void highlightBlock(const QString& text) override;

private:
    // Built once: indexed by colour index, plain and bold.
    std::array<QTextCharFormat, LastColourIndex + 1> m_plain;
    std::array<QTextCharFormat, LastColourIndex + 1> m_bold;
    int m_highlightedCount = 0;
};

}  // namespace fw::gui
