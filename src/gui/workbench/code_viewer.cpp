#include "gui/workbench/code_viewer.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>

#include <deque>
#include <utility>

#include <string_view>
#include <unordered_map>

#include "core/codegen/viewer/rtf_document.h"
#include "core/codegen/viewer/viewer_content.h"
#include "gui/text_convert.h"
#include "gui/workbench/code_highlighter.h"

namespace fw::gui {

namespace {

// Pointing into the text from the left, as over a selection margin: the
// usual arrow, mirrored.
QCursor selectionBarCursor() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(14.5, 0.5);
    arrow.lineTo(14.5, 13.5);
    arrow.lineTo(11.5, 10.5);
    arrow.lineTo(9.0, 15.0);
    arrow.lineTo(7.0, 14.0);
    arrow.lineTo(9.0, 9.5);
    arrow.lineTo(4.5, 9.5);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    painter.end();
    return QCursor(picture, 14, 0);
}

QFont editorFont(const ViewerColours& colours) {
    QFont font(toQString(colours.editorFontName));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(colours.editorFontSize > 0 ? colours.editorFontSize : 10);
    font.setBold(colours.boldFont());
    return font;
}

// The bytes of a cursor's selection, lines joined by CR LF.
std::string bytesOf(const QTextCursor& cursor) {
    QString text = cursor.selectedText();  // paragraph separators between blocks
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return fromQString(text);
}

// What the document holds of a shown line: a line too long to lay out is
// cut; copying it still gives all of it.
QString blockText(const std::string& shown) { return shownText(shown); }

// The plain-text layout takes a change to reach from its start over the
// removed and the added length together, so replacing one line (or
// recolouring it, which the document reports as the line removed and added
// again) would throw away the layout of the lines after it as well. After a
// change only the new text needs laying out: [from, from + added).
class ViewerLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        QPlainTextDocumentLayout::documentChanged(from, 0, charsAdded);
    }
};

}  // namespace

// The margin down the viewer's left edge: a press selects the line beside
// it, a drag extends the selection line by line, Shift extends it from where
// it was anchored.
class SelectionBar : public QWidget {
public:
    explicit SelectionBar(CodeViewer& viewer) : QWidget(&viewer), m_viewer(viewer) {
        setCursor(selectionBarCursor());
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), m_viewer.viewport()->palette().color(QPalette::Base));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        const int y = viewportY(event);
        if (event->modifiers() & Qt::ShiftModifier)
            m_anchor = m_viewer.document()->findBlock(m_viewer.textCursor().anchor()).blockNumber();
        else
            m_anchor = m_viewer.cursorForPosition(QPoint(0, y)).blockNumber();
        m_viewer.selectLinesTo(m_anchor, y);
        m_dragging = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_dragging && (event->buttons() & Qt::LeftButton)) m_viewer.selectLinesTo(m_anchor, viewportY(event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) m_dragging = false;
    }

private:
    int viewportY(QMouseEvent* event) const {
        return m_viewer.viewport()->mapFromGlobal(event->globalPosition().toPoint()).y();
    }

    CodeViewer& m_viewer;
    int m_anchor = 0;
    bool m_dragging = false;
};

CodeViewer::CodeViewer(const ViewerColours& colours, QWidget* parent) : QPlainTextEdit(parent), m_colours(colours) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* text = new QTextDocument(this);
    text->setDocumentLayout(new ViewerLayout(text));
    setDocument(text);
    setUndoRedoEnabled(false);  // nothing to undo, and no copy of every replaced text
    setFont(editorFont(colours));
    QPalette colourSet = palette();
    colourSet.setColor(QPalette::Base, colourOf(colours.backgroundColor));
    colourSet.setColor(QPalette::Text, colourOf(colours.normalTextColor));
    setPalette(colourSet);

    m_highlighter = new CodeHighlighter(colours, document());
    m_selectionBar = new SelectionBar(*this);
    setViewportMargins(std::max(8, fontMetrics().averageCharWidth()), 0, 0, 0);
}

CodeViewer::~CodeViewer() = default;

void CodeViewer::refreshViewer(const CurrentList<DesignLine>& lines) {
    m_pendingGone.clear(), m_pendingNew.clear(), m_pendingText.clear();
    m_pendingFill = false;
    if (!isVisible() && lines.size() > kFilledWhileHidden) {
        m_waiting = &lines;
        m_list = &lines;
        const QSignalBlocker quiet(document());
        document()->clear();
        m_itemCount = 0;
        m_shown.clear();
        m_optionsLine = nullptr;
        m_highlighter->forgetBlocks(document()->blockCount());
        // The status bar's count of lines kept as code only must not wait
        // for the viewer to be shown: it is counted here on its own.
        std::size_t codeOnly = 0;
        for (const DesignLine& line : lines) {
            if (line.optionLine == 1) break;
            codeOnly += line.keptAsCode;
        }
        m_codeOnlyCount = codeOnly;
        return;
    }
    m_waiting = nullptr;
    fill(lines);
}

void CodeViewer::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    catchUp();
}

void CodeViewer::fill(const CurrentList<DesignLine>& lines) {
    m_list = &lines;
    m_pendingGone.clear(), m_pendingNew.clear(), m_pendingText.clear();
    m_pendingFill = false;
    std::vector<const DesignLine*> shownLines;
    std::size_t codeOnly = 0;
    m_optionsLine = nullptr;
    for (const DesignLine& line : lines) {
        if (line.optionLine == 1) {
            m_optionsLine = &line;
            break;
        }
        codeOnly += line.keptAsCode;
        shownLines.push_back(&line);
    }
    m_codeOnlyCount = codeOnly;
    std::vector<std::string> longLines;
    {
        // Left to itself the highlighter would colour every line as the text
        // goes in, seconds on a large project; the lines are coloured as
        // they come into view instead (paintEvent). The whole text is set in
        // one edit: one layout of the document instead of one per line. It
        // goes in a few megabytes at a time, so that no copy of all of it is
        // made on the way.
        const QSignalBlocker quiet(document());
        constexpr qsizetype kPiece = qsizetype(4) << 20;
        document()->clear();
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        QString piece;
        std::string shown;
        for (std::size_t i = 0; i < shownLines.size(); ++i) {
            if (i > 0) piece += QLatin1Char('\n');
            shown.clear();
            appendViewerShownText(shown, viewerItemText(*shownLines[i]));
            piece += blockText(shown);
            if (shown.size() > kLongestShownText) longLines.push_back(shown);
            if (piece.size() >= kPiece) {
                cursor.insertText(piece);
                piece.clear();
            }
        }
        if (!piece.isEmpty()) cursor.insertText(piece);
        cursor.endEditBlock();
    }
    m_shown.clear();
    m_shown.reserve(shownLines.size());
    QTextBlock block = document()->begin();
    std::size_t nextLong = 0;
    for (const DesignLine* line : shownLines) {
        m_shown.emplace(line, Shown{block, line->keptAsCode != 0});
        if (nextLong < longLines.size() && block.text().size() < qsizetype(longLines[nextLong].size()) &&
            block.text().size() >= qsizetype(kLongestShownText)) {
            auto* held = new ViewerBlock;
            held->whole = std::move(longLines[nextLong++]);
            block.setUserData(held);
        }
        block = block.next();
    }
    m_itemCount = shownLines.size();
    m_highlighter->forgetBlocks(document()->blockCount());
    selectCurrentLine(lines);
    viewport()->update();
}

void CodeViewer::writeBlock(QTextBlock block, const DesignLine& line) {
    std::string shown;
    appendViewerShownText(shown, viewerItemText(line));
    const QString text = blockText(shown);
    auto* held = static_cast<ViewerBlock*>(block.userData());
    if (shown.size() > kLongestShownText) {
        if (!held) {
            held = new ViewerBlock;
            block.setUserData(held);
        }
        held->whole = shown;
    } else if (held) {
        held->whole.clear();
    }
    if (block.text() == text) return;
    {
        // The highlighter answers any removal of text by colouring the
        // following line as well, laying it out again; the viewer colours
        // the one line it replaces itself.
        const QSignalBlocker quiet(document());
        block.layout()->clearFormats();
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }
    m_highlighter->rehighlightBlock(block);
}

void CodeViewer::removeBlock(const QTextBlock& block) {
    m_highlighter->blockGone(block);
    const QSignalBlocker quiet(document());
    QTextCursor cursor(document());
    if (block.next().isValid()) {
        cursor.setPosition(block.position());
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        cursor.setPosition(block.previous().position() + block.previous().length() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        // The only block stays, empty: a document always has one.
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextBlock(block).setUserData(nullptr);
    }
    cursor.removeSelectedText();
}

bool CodeViewer::applyLines(const std::vector<const DesignLine*>& removed,
                            const std::vector<ChangeRecord::Insertion>& inserted,
                            const std::vector<const DesignLine*>& rewritten) {
    // A step that opens, moves or closes the options block changes which
    // lines are shown at all.
    for (const DesignLine* line : removed)
        if (line == m_optionsLine) return false;
    for (const ChangeRecord::Insertion& in : inserted)
        if (in.line->optionLine == 1 && (!in.after || m_shown.count(in.after))) return false;
    // One edit for the whole step: the document is laid out once, at its
    // end, not once for each block that goes or comes (a container of a
    // hundred objects in a large file took seconds).
    QTextCursor step(document());
    step.beginEditBlock();
    for (const DesignLine* line : removed) {
        const auto found = m_shown.find(line);
        if (found == m_shown.end()) continue;
        m_codeOnlyCount -= found->second.codeOnly;
        removeBlock(found->second.block);
        m_shown.erase(found);
        --m_itemCount;
    }
    for (const ChangeRecord::Insertion& in : inserted) {
        const DesignLine& line = *in.line;
        QTextBlock block;
        {
            const QSignalBlocker quiet(document());
            if (in.after) {
                const auto found = m_shown.find(in.after);
                if (found == m_shown.end()) continue;  // after the options block
                QTextCursor cursor(found->second.block);
                cursor.movePosition(QTextCursor::EndOfBlock);
                cursor.insertBlock();
                block = cursor.block();
            } else if (m_itemCount == 0) {
                block = document()->begin();
            } else {
                QTextCursor cursor(document()->begin());
                cursor.insertBlock();
                // The split leaves the old first line in the second block.
                block = document()->begin();
                block.setUserData(nullptr);
                QTextBlock second = block.next();
                // The split moved the old first line's text into the new
                // block: its record, the first shown line after the new one,
                // now goes with that block.
                for (auto it = std::next(in.line); m_list && it != m_list->end(); ++it)
                    if (const auto found = m_shown.find(&*it); found != m_shown.end() && found->second.block == block) {
                        found->second.block = second;
                        writeBlock(second, *found->first);  // its whole text, when it is a long one
                        break;
                    }
            }
        }
        writeBlock(block, line);
        m_shown.emplace(&line, Shown{block, line.keptAsCode != 0});
        m_codeOnlyCount += line.keptAsCode;
        ++m_itemCount;
    }
    for (const DesignLine* line : rewritten) {
        const auto found = m_shown.find(line);
        if (found == m_shown.end()) continue;
        m_codeOnlyCount += std::size_t(line->keptAsCode != 0) - std::size_t(found->second.codeOnly);
        found->second.codeOnly = line->keptAsCode != 0;
        writeBlock(found->second.block, *line);
    }
    step.endEditBlock();
    return true;
}

void CodeViewer::applyRecord(const CurrentList<DesignLine>& lines, const ChangeRecord& record) {
    if (record.projectReplaced) {
        refreshViewer(lines);
        return;
    }
    if (m_waiting) return;
    if (!isVisible()) {
        // Kept for when the viewer is shown: only the net effect of the
        // steps, so a line that came and went while hidden costs nothing.
        if (m_pendingFill) return;
        for (const DesignLine* line : record.linesRemoved) {
            if (m_pendingNew.erase(line)) continue;
            if (line == m_optionsLine) m_pendingFill = true;
            if (m_shown.count(line)) m_pendingGone.insert(line);
            m_pendingText.erase(line);
        }
        for (const ChangeRecord::Insertion& in : record.linesInserted) {
            if (in.line->optionLine == 1) m_pendingFill = true;
            m_pendingNew[&*in.line] = in.line;
        }
        for (const DesignLine* line : record.linesRewritten)
            if (!m_pendingNew.count(line) && m_shown.count(line)) m_pendingText.insert(line);
        // Past a quarter of the lines, one fill is less work than the steps.
        if (m_pendingGone.size() + m_pendingNew.size() + m_pendingText.size() > lines.size() / 4 + 64)
            m_pendingFill = true;
        return;
    }
    if (!applyLines(record.linesRemoved, record.linesInserted, record.linesRewritten)) {
        fill(lines);
        return;
    }
    if (record.linesCameOrWent() || !record.linesRewritten.empty()) viewport()->update();
    selectCurrentLine(lines);
}

void CodeViewer::forgetSteps() {
    m_pendingGone.clear(), m_pendingNew.clear(), m_pendingText.clear();
    m_pendingFill = false;
    m_shown.clear();
    m_optionsLine = nullptr;
    m_list = nullptr;
}

void CodeViewer::catchUp() {
    if (const CurrentList<DesignLine>* lines = std::exchange(m_waiting, nullptr)) {
        fill(*lines);
        return;
    }
    if (!m_list) return;
    const CurrentList<DesignLine>& lines = *m_list;
    if (m_pendingFill) {
        fill(lines);
        return;
    }
    if (m_pendingGone.empty() && m_pendingNew.empty() && m_pendingText.empty()) return;
    std::vector<const DesignLine*> gone(m_pendingGone.begin(), m_pendingGone.end());
    std::vector<ChangeRecord::LineIter> came;
    came.reserve(m_pendingNew.size());
    for (const auto& [record, it] : m_pendingNew) came.push_back(it);
    const std::vector<ChangeRecord::Insertion> inserted = orderInsertions(lines, came);
    std::vector<const DesignLine*> rewritten(m_pendingText.begin(), m_pendingText.end());
    m_pendingGone.clear(), m_pendingNew.clear(), m_pendingText.clear();
    if (!applyLines(gone, inserted, rewritten)) {
        fill(lines);
        return;
    }
    selectCurrentLine(lines);
}

void CodeViewer::refreshViewerLine(const CurrentList<DesignLine>& lines, std::size_t lineIndex) {
    if (m_waiting) return;
    if (lineIndex < lines.size()) {
        const auto line = lineIndex <= lines.size() / 2 ? std::next(lines.begin(), std::ptrdiff_t(lineIndex))
                                                         : std::prev(lines.end(), std::ptrdiff_t(lines.size() - lineIndex));
        if (const auto found = m_shown.find(&*line); found != m_shown.end()) writeBlock(found->second.block, *line);
    }
    selectCurrentLine(lines);
}

void CodeViewer::selectCurrentLine(const CurrentList<DesignLine>& lines) {
    if (m_waiting || (!isVisible() && hasPendingSteps())) return;
    if (lines.hasCurrent())
        if (const auto found = m_shown.find(&*lines.current()); found != m_shown.end()) {
            selectBlock(found->second.block);
            return;
        }
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void CodeViewer::showLine(std::size_t lineIndex) {
    if (lineIndex < m_itemCount) selectItem(lineIndex);
}

void CodeViewer::selectItem(std::size_t item) { selectBlock(document()->findBlockByNumber(int(item))); }

void CodeViewer::selectBlock(const QTextBlock& block) {
    if (!block.isValid()) return;
    // Anchored at the line's end with the caret at its start, so bringing it
    // into view leaves the text scrolled to the left edge.
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.setPosition(block.position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CodeViewer::selectLinesTo(int anchorBlock, int y) {
    QTextBlock from = document()->findBlockByNumber(anchorBlock);
    QTextBlock to = cursorForPosition(QPoint(0, y)).block();
    if (!from.isValid() || !to.isValid()) return;
    QTextCursor cursor(document());
    if (to.blockNumber() >= from.blockNumber()) {
        cursor.setPosition(from.position());
        cursor.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(from.position() + from.length() - 1);
        cursor.setPosition(to.position(), QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}

std::string CodeViewer::selectedBytes() const {
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    if (start == end) return {};
    const QTextBlock first = document()->findBlock(start), last = document()->findBlock(end);
    if (!first.isValid() || !last.isValid()) return bytesOf(cursor);
    // From the shown texts rather than the document, where a line too long
    // to lay out ends in a mark: selected up to the mark, it is handed out
    // whole.
    std::string bytes;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const auto* held = static_cast<const ViewerBlock*>(block.userData());
        const std::string shown = held && !held->whole.empty() ? held->whole : fromQString(block.text());
        const std::size_t from = block == first ? std::size_t(start - block.position()) : 0;
        std::size_t to = block == last ? std::size_t(end - block.position()) : std::size_t(block.length() - 1);
        if (shown.size() > kLongestShownText && to >= kLongestShownText) to = shown.size();
        if (from < shown.size()) bytes.append(shown, from, std::min(to, shown.size()) - from);
        if (block == last) break;
        bytes += "\r\n";
    }
    return bytes;
}

std::string CodeViewer::selectedRtf() const { return rtfDocument(selectedBytes(), m_colours); }

QMimeData* CodeViewer::createMimeDataFromSelection() const {
    auto* mime = new QMimeData;
    const std::string bytes = selectedBytes();
    QString plain = toQString(bytes);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mime->setText(plain);
    const std::string rtf = rtfDocument(bytes, m_colours);
    mime->setData(QStringLiteral("text/rtf"), QByteArray(rtf.data(), qsizetype(rtf.size())));
    return mime;
}

int CodeViewer::highlightVisibleBlocks() {
    // Colouring changes no text: nobody is told the contents changed.
    const QSignalBlocker quiet(document());
    int coloured = 0;
    const QPointF offset = contentOffset();
    const qreal bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (blockBoundingGeometry(block).translated(offset).top() > bottom) break;
        if (m_highlighter->ensureHighlighted(block)) ++coloured;
    }
    return coloured;
}

void CodeViewer::paintEvent(QPaintEvent* event) {
    // Colour what is about to be painted before painting it.
    highlightVisibleBlocks();
    QPlainTextEdit::paintEvent(event);
}

void CodeViewer::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = viewport()->geometry();
    m_selectionBar->setGeometry(area.left() - viewportMargins().left(), area.top(), viewportMargins().left(), area.height());
}

}  // namespace fw::gui
