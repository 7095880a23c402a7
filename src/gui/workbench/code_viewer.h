// The Code Viewer: the project's source as the designer keeps it, one line
// per line of the line list up to the options block, coloured as the Korvex
// editor colours it, with the current object's line selected.
//
// It is a read-only plain-text view in the editor's font and background,
// with a selection bar down its left edge (a click there selects a whole
// line, a drag selects lines). Copy puts the selection on the clipboard as
// plain text and as rich text with the colours, so a word processor keeps
// them.
//
// The viewer reads the line list and never changes it: re-indenting before
// a full refresh is the caller's part.
#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/codegen/viewer/viewer_colours.h"
#include "core/design/change_record.h"
#include "core/model/current_list.h"
#include "core/model/design_line.h"

namespace fw::gui {

class CodeHighlighter;
class SelectionBar;

class CodeViewer : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeViewer(const ViewerColours& colours, QWidget* parent = nullptr);
    ~CodeViewer() override;

    // Shows every item again (built in one piece and set at once), then
    // selects the current line. An empty list empties the viewer. A hidden
    // viewer of a large project empties instead and shows the list as it
    // then stands when it is shown; meanwhile the other refreshes do
    // nothing.
    void refreshViewer(const CurrentList<DesignLine>& lines);
    // Hidden, a viewer of more lines than this waits until it is shown to
    // fill its document: that takes a microsecond or two a line, so a large
    // file opens in half the time when the viewer is not in sight, and a
    // smaller one is not worth the wait.
    static constexpr std::size_t kFilledWhileHidden = 10000;
    // Applies one step: takes out the blocks of the lines removed, puts in
    // those of the lines inserted, rewrites those of the lines rewritten,
    // and selects the current line. Hidden, it keeps what the steps did and
    // applies it when shown (or fills once, when that is less work).
    void applyRecord(const CurrentList<DesignLine>& lines, const ChangeRecord& record);
    // Shows the item of that line again, replacing its block alone and
    // leaving every other block as it is, then selects the current line.
    // A line the viewer does not show (in or after the options block) only
    // moves the selection.
    void refreshViewerLine(const CurrentList<DesignLine>& lines, std::size_t lineIndex);
    // Selects the whole item of the current line and scrolls it into view;
    // with no current line shown, nothing is selected.
    void selectCurrentLine(const CurrentList<DesignLine>& lines);
    // Selects the item of the line with that index and scrolls it into
    // view; the current line is left as it is.
    void showLine(std::size_t lineIndex);
    // Applies what the steps made while the viewer was hidden did, as
    // showing it does.
    void catchUp();
    // Another list of lines is about to take the place of the one shown:
    // the steps that waited for it are dropped (their lines are gone), and
    // a refresh is to follow.
    void forgetSteps();
    // Whether steps wait to be applied until the viewer is shown.
    bool hasPendingSteps() const { return m_waiting || m_pendingFill || !m_pendingGone.empty() || !m_pendingNew.empty() || !m_pendingText.empty(); }

    // Number of items shown.
    std::size_t itemCount() const { return m_itemCount; }
    // How many of them are kept as code only, counted by the last full
    // refresh on its way over the list (no other change adds or removes one).
    std::size_t codeOnlyCount() const { return m_codeOnlyCount; }
    // The selection as Copy hands it out: its bytes with CR LF between
    // lines, and the rich-text document of those bytes.
    std::string selectedBytes() const;
    std::string selectedRtf() const;

    const ViewerColours& colours() const { return m_colours; }
    CodeHighlighter& highlighter() { return *m_highlighter; }
    // Colours the blocks in view that are not coloured yet (painting does it
    // too); returns how many it coloured.
    int highlightVisibleBlocks();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class SelectionBar;
    void selectItem(std::size_t item);
    void selectBlock(const QTextBlock& block);
    // Selects the lines from the anchor's line to the line at y (viewport coordinates).
    void selectLinesTo(int anchorBlock, int y);

    void fill(const CurrentList<DesignLine>& lines);
    // The parts of applying a step; false when the step reaches the
    // options block, and the whole text is to be set again.
    bool applyLines(const std::vector<const DesignLine*>& removed,
                    const std::vector<ChangeRecord::Insertion>& inserted,
                    const std::vector<const DesignLine*>& rewritten);
    void writeBlock(QTextBlock block, const DesignLine& line);
    void removeBlock(const QTextBlock& block);

    ViewerColours m_colours;
    const CurrentList<DesignLine>* m_waiting = nullptr;  // the list to show once shown
    const CurrentList<DesignLine>* m_list = nullptr;     // the list last shown
    CodeHighlighter* m_highlighter = nullptr;
    SelectionBar* m_selectionBar = nullptr;
    std::size_t m_itemCount = 0;
    std::size_t m_codeOnlyCount = 0;
    // The block of every line shown, by record.
    struct Shown {
        QTextBlock block;
        bool codeOnly = false;
    };
    std::unordered_map<const DesignLine*, Shown> m_shown;
    const DesignLine* m_optionsLine = nullptr;  // the first line not shown, when it opens the options block
    // What the steps made while the viewer was hidden did: lines shown that
    // went, lines that came, lines shown that were rewritten.
    std::unordered_set<const DesignLine*> m_pendingGone;
    std::unordered_map<const DesignLine*, ChangeRecord::LineIter> m_pendingNew;
    std::unordered_set<const DesignLine*> m_pendingText;
    bool m_pendingFill = false;
};

}  // namespace fw::gui
