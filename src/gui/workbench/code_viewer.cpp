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
    if (!isVisible() && lines.size() > kFilledWhileHidden) {
        m_waiting = &lines;
        const QSignalBlocker quiet(document());
        document()->clear();
        m_itemCount = 0;
        m_shownLines.clear();
        m_itemLines.clear();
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
    if (const CurrentList<DesignLine>* lines = std::exchange(m_waiting, nullptr)) fill(*lines);
}

void CodeViewer::fill(const CurrentList<DesignLine>& lines) {
    // The items as they stand, read in place: only a line with a note needs
    // a text of its own. The shown text of an item seen in the last refresh
    // is taken from then, so that only new or changed lines are tokenized
    // again.
    std::vector<std::string_view> items;
    std::deque<std::string> noted;
    items.reserve(m_itemLines.size() + 8);
    const DesignLine* current = lines.hasCurrent() ? &*lines.current() : nullptr;
    std::size_t currentItem = std::size_t(-1);
    std::size_t codeOnly = 0;
    for (const DesignLine& line : lines) {
        if (line.optionLine == 1) break;
        if (&line == current) currentItem = items.size();
        codeOnly += line.keptAsCode;
        if (line.viewerNote.empty())
            items.push_back(line.text);
        else
            items.push_back(noted.emplace_back(line.text + line.viewerNote));
    }
    m_codeOnlyCount = codeOnly;
    if (currentItem != std::size_t(-1)) rememberCurrent(lines, current, currentItem);
    // Most lines are where they were, or a few places off after lines came
    // in or went: those are found by walking both lists side by side, and
    // only the rest are looked up.
    const bool reuse = m_itemLines.size() == m_shownLines.size();
    std::unordered_map<std::string_view, const std::string*> known;
    auto lookUp = [&](std::string_view item) -> const std::string* {
        if (!reuse) return nullptr;
        if (known.empty() && !m_itemLines.empty()) {
            known.reserve(m_itemLines.size());
            for (std::size_t i = 0; i < m_itemLines.size(); ++i) known.emplace(itemShownAs(i), &m_shownLines[i]);
        }
        const auto it = known.find(item);
        return it == known.end() ? nullptr : it->second;
    };
    constexpr std::size_t kLookAhead = 8;
    constexpr std::size_t kFewMisses = 64;
    std::size_t misses = 0;
    std::vector<std::string> next(items.size());
    std::vector<std::string> nextItems(items.size());
    std::size_t old = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string* shown = nullptr;
        if (reuse) {
            for (std::size_t k = 0; k <= kLookAhead && old + k < m_itemLines.size(); ++k)
                if (itemShownAs(old + k) == items[i]) {
                    shown = &m_shownLines[old + k];
                    old += k + 1;
                    break;
                }
        }
        // A few changed lines are cheaper to colour again than the table of
        // every line is to make; only many lines out of place pay for it.
        if (!shown && ++misses > kFewMisses) shown = lookUp(items[i]);
        if (shown)
            next[i] = *shown;
        else
            appendViewerShownText(next[i], items[i]);
        if (next[i] != items[i]) nextItems[i] = items[i];
    }
    {
        // Left to itself the highlighter would colour every line as the text
        // goes in, seconds on a large project; the lines are coloured as
        // they come into view instead (paintEvent).
        const QSignalBlocker quiet(document());
        if (!replaceChangedLines(next)) {
            // The whole text is set in one edit: one layout of the document
            // instead of one per line. It goes in a few megabytes at a time,
            // so that no copy of all of it is made on the way.
            constexpr qsizetype kPiece = qsizetype(4) << 20;
            document()->clear();
            QTextCursor cursor(document());
            cursor.beginEditBlock();
            QString piece;
            for (std::size_t i = 0; i < next.size(); ++i) {
                if (i > 0) piece += QLatin1Char('\n');
                piece += blockText(next[i]);
                if (piece.size() >= kPiece) {
                    cursor.insertText(piece);
                    piece.clear();
                }
            }
            if (!piece.isEmpty()) cursor.insertText(piece);
            cursor.endEditBlock();
        }
    }
    m_itemCount = next.size();
    m_shownLines = std::move(next);
    m_itemLines = std::move(nextItems);
    m_highlighter->forgetBlocks(document()->blockCount());
    selectCurrentLine(lines);
    viewport()->update();
}

std::string_view CodeViewer::itemShownAs(std::size_t index) const {
    // Most items are shown as they are: only the others keep their own text.
    return m_itemLines[index].empty() ? std::string_view(m_shownLines[index]) : std::string_view(m_itemLines[index]);
}

bool CodeViewer::replaceChangedLines(const std::vector<std::string>& next) {
    // A drawn or deleted object changes a few lines of a long text, often in
    // two places far apart (its own line and its declaration): the changed
    // runs are found by walking both texts with a short look-ahead, and only
    // they are replaced, which keeps the cost of a change independent of the
    // text's length.
    constexpr std::size_t kMostReplaced = 256;
    constexpr std::size_t kLookAhead = 32;
    const std::vector<std::string>& old = m_shownLines;
    if (old.empty() || next.empty() || std::size_t(document()->blockCount()) != old.size()) return false;
    std::size_t head = 0;
    while (head < old.size() && head < next.size() && old[head] == next[head]) ++head;
    std::size_t tail = 0;
    while (tail < old.size() - head && tail < next.size() - head &&
           old[old.size() - 1 - tail] == next[next.size() - 1 - tail])
        ++tail;
    const std::size_t oldEnd = old.size() - tail, newEnd = next.size() - tail;
    if (oldEnd == head && newEnd == head) return true;

    // Runs of old lines [oldStart, oldStart + oldCount) that become the new
    // lines [newStart, newStart + newCount), in order.
    struct Edit {
        std::size_t oldStart, oldCount, newStart, newCount;
    };
    std::vector<Edit> edits;
    std::size_t replaced = 0;
    std::size_t i = head, j = head;
    while (i < oldEnd || j < newEnd) {
        if (i < oldEnd && j < newEnd && old[i] == next[j]) {
            ++i, ++j;
            continue;
        }
        Edit edit{i, 0, j, 0};
        bool found = false;
        for (std::size_t k = 1; k <= kLookAhead && !found; ++k) {
            if (i < oldEnd && j + k < newEnd && old[i] == next[j + k]) {
                edit.newCount = k;  // k lines came in
                found = true;
            } else if (j < newEnd && i + k < oldEnd && old[i + k] == next[j]) {
                edit.oldCount = k;  // k lines went
                found = true;
            }
        }
        if (!found) {
            if (i < oldEnd && j < newEnd)
                edit.oldCount = edit.newCount = 1;
            else
                edit.oldCount = oldEnd - i, edit.newCount = newEnd - j;
        }
        i += edit.oldCount, j += edit.newCount;
        replaced += edit.oldCount + edit.newCount;
        if (replaced > kMostReplaced) return false;
        edits.push_back(edit);
    }

    auto startOf = [this](std::size_t block) { return document()->findBlockByNumber(int(block)).position(); };
    auto endOf = [this](std::size_t block) {
        const QTextBlock b = document()->findBlockByNumber(int(block));
        return b.position() + b.length() - 1;
    };
    // From the last run back, so that the block numbers of the earlier runs
    // still hold.
    for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
        QString middle;
        for (std::size_t n = 0; n < e->newCount; ++n) {
            if (n > 0) middle += QLatin1Char('\n');
            middle += blockText(next[e->newStart + n]);
        }
        QTextCursor cursor(document());
        const std::size_t stop = e->oldStart + e->oldCount;
        if (e->oldCount > 0 && e->newCount > 0) {
            cursor.setPosition(startOf(e->oldStart));
            cursor.setPosition(endOf(stop - 1), QTextCursor::KeepAnchor);
            cursor.insertText(middle);
        } else if (e->newCount > 0) {  // lines inserted
            if (e->oldStart < old.size()) {
                cursor.setPosition(startOf(e->oldStart));
                cursor.insertText(middle + QLatin1Char('\n'));
            } else {
                cursor.setPosition(endOf(old.size() - 1));
                cursor.insertText(QLatin1Char('\n') + middle);
            }
        } else {  // lines removed
            if (stop < old.size()) {
                cursor.setPosition(startOf(e->oldStart));
                cursor.setPosition(startOf(stop), QTextCursor::KeepAnchor);
            } else {
                if (e->oldStart == 0) return false;
                cursor.setPosition(endOf(e->oldStart - 1));
                cursor.setPosition(endOf(old.size() - 1), QTextCursor::KeepAnchor);
            }
            cursor.removeSelectedText();
        }
    }
    return std::size_t(document()->blockCount()) == next.size();
}

void CodeViewer::refreshViewerLine(const CurrentList<DesignLine>& lines, std::size_t lineIndex) {
    if (m_waiting) return;
    if (lineIndex >= m_itemCount || lineIndex >= lines.size()) {
        selectCurrentLine(lines);
        return;
    }
    // The list is walked from the nearest place known: an end, or the line
    // refreshed last while the list kept its shape (a change announced line
    // by line comes in order). On a large project the walk is what this
    // costs most.
    const std::size_t size = lines.size();
    const std::size_t fromEnd = std::min(lineIndex, size - lineIndex);
    const bool walkOn = m_walkList == &lines && m_walkVersion == lines.structureVersion();
    const std::size_t gap = lineIndex > m_walkIndex ? lineIndex - m_walkIndex : m_walkIndex - lineIndex;
    CurrentList<DesignLine>::const_iterator line;
    if (walkOn && gap < fromEnd)
        line = lineIndex >= m_walkIndex ? std::next(m_walkLine, std::ptrdiff_t(gap)) : std::prev(m_walkLine, std::ptrdiff_t(gap));
    else
        line = lineIndex <= size / 2 ? std::next(lines.begin(), std::ptrdiff_t(lineIndex))
                                     : std::prev(lines.end(), std::ptrdiff_t(size - lineIndex));
    m_walkList = &lines;
    m_walkVersion = lines.structureVersion();
    m_walkIndex = lineIndex;
    m_walkLine = line;
    std::string item = viewerItemText(*line);
    std::string shown = viewerShownText(item);
    const QString text = blockText(shown);
    if (lineIndex < m_itemLines.size()) m_itemLines[lineIndex] = shown == item ? std::string() : std::move(item);
    if (lineIndex < m_shownLines.size()) m_shownLines[lineIndex] = std::move(shown);
    QTextBlock block = document()->findBlockByNumber(int(lineIndex));
    if (block.isValid() && block.text() != text) {
        {
            // The highlighter answers any removal of text by colouring the
            // following line as well, laying it out again; the viewer
            // colours the one line it replaces itself.
            const QSignalBlocker quiet(document());
            block.layout()->clearFormats();
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(text);
        }
        m_highlighter->rehighlightBlock(block);
    }
    // Mostly the changed line is the current one, and then its index is known.
    if (lines.hasCurrent() && lines.current() == line) {
        rememberCurrent(lines, &*line, lineIndex);
        selectItem(lineIndex);
    } else {
        selectCurrentLine(lines);
    }
}

void CodeViewer::selectCurrentLine(const CurrentList<DesignLine>& lines) {
    if (m_waiting) return;
    const std::size_t index = currentItemOf(lines);  // the size when there is none
    if (index < m_itemCount) {
        selectItem(index);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void CodeViewer::showLine(std::size_t lineIndex) {
    if (lineIndex < m_itemCount) selectItem(lineIndex);
}

void CodeViewer::rememberCurrent(const CurrentList<DesignLine>& lines, const DesignLine* record, std::size_t index) {
    if (lines.structureVersion() != m_knownVersion || &lines != m_knownList) {
        m_itemOf.clear();
        m_knownVersion = lines.structureVersion();
        m_knownList = &lines;
    }
    m_knownRecord = record;
    m_knownItem = index;
}

std::size_t CodeViewer::currentItemOf(const CurrentList<DesignLine>& lines) {
    if (!lines.hasCurrent()) return lines.size();
    const DesignLine* record = &*lines.current();
    // Counting from the top of the list is what finding a line costs on a
    // large project; while no line comes or goes, an index found stays true.
    if (lines.structureVersion() == m_knownVersion && &lines == m_knownList) {
        if (record == m_knownRecord) return m_knownItem;
        if (m_itemOf.empty()) {
            // A second line asked for under the same list: index them all at once.
            m_itemOf.reserve(lines.size());
            std::size_t i = 0;
            for (const DesignLine& l : lines) m_itemOf.emplace(&l, i++);
        }
        const auto found = m_itemOf.find(record);
        if (found != m_itemOf.end()) {
            m_knownRecord = record;
            m_knownItem = found->second;
            return found->second;
        }
    }
    const std::size_t index = lines.currentIndex();
    rememberCurrent(lines, record, index);
    return index;
}

void CodeViewer::selectItem(std::size_t item) {
    const QTextBlock block = document()->findBlockByNumber(int(item));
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
    if (!first.isValid() || !last.isValid() || std::size_t(document()->blockCount()) != m_shownLines.size())
        return bytesOf(cursor);
    // From the shown texts rather than the document, where a line too long
    // to lay out ends in a mark: selected up to the mark, it is handed out
    // whole.
    std::string bytes;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const std::string& shown = m_shownLines[std::size_t(block.blockNumber())];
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
    auto* data = new QMimeData;
    const std::string bytes = selectedBytes();
    QString plain = toQString(bytes);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    data->setText(plain);
    const std::string rtf = rtfDocument(bytes, m_colours);
    data->setData(QStringLiteral("text/rtf"), QByteArray(rtf.data(), qsizetype(rtf.size())));
    return data;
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
