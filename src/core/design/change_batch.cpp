/*
 * Gathers announcements as line records, flags and numbers until flush hands them on. flush first
 * moves everything into locals, then builds one ChangeRecord from them and from the comings and
 * goings the line list kept, brings the name index up to date and offers the record to the
 * listener. Only when the listener declines it are the records turned back into indexes and told
 * as single calls.
 */
#include "core/design/change_batch.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace fw {

namespace {

// Keeps the order of first announcement, which linesRewritten passes on. The search is linear, so
// it suits the short lists of a single step.
template <class T>
void addOnce(std::vector<T>& into, T value) {
    if (std::find(into.begin(), into.end(), value) == into.end()) into.push_back(value);
}

}  // namespace

void ChangeBatch::add(Lines& into, const DesignLine* line) {
    // A replaced project is announced whole; single lines need no record.
    if (!m_replaced) addOnce(into, line);
}

// Turns the index into a record at once, because a later insertion above would make the index name
// another line. An index past the end is dropped, as there is no record to point to.
void ChangeBatch::note(Lines& into, std::size_t index) {
    if (m_replaced || index >= m_list.size()) return;
    add(into, &*std::next(m_list.begin(), std::ptrdiff_t(index)));
}

// Widget number 0 is ignored: it stands for no preview to take away.
void ChangeBatch::previewRemoved(int32_t widget) {
    if (widget != 0) addOnce(m_removed, widget);
}

// The remembered indexes all belong to one structure version. If the list has changed since, they
// are dropped before the new one is stored: a line known at 5 stands at 6 once another is inserted
// above it.
void ChangeBatch::knowIndex(const DesignLine& line, std::size_t index) {
    if (m_known.empty() || m_knownVersion != m_list.structureVersion()) {
        m_known.clear();
        m_knownVersion = m_list.structureVersion();
    }
    m_known[&line] = index;
}

// A new button directly on its window gives false; the same button in a container gives true.
bool ChangeBatch::movesOtherObjects() const {
    if (m_moved || m_replaced || !m_pages.empty() || m_holderWent) return true;
    bool holds = false;
    const bool listed = m_list.forEachCame([&](const DesignLine& l) {
        if (l.isObject && (l.parentId != 0 || l.containerId != 0 || l.kind == GadgetKind::PanelTab)) holds = true;
    });
    // When the list can't name the lines that came, the careful answer is yes.
    return !listed || holds;
}

void ChangeBatch::showObjectsThatCame() const {
    // On its window, in no container and no page, nothing hides an object.
    m_list.forEachCame([](const DesignLine& l) {
        // The walk hands out const lines though the list itself is not const; only the hidden mark
        // is written.
        if (l.isObject) const_cast<DesignLine&>(l).hidden = 0;
    });
}

void ChangeBatch::flush() {
    // Take everything out first: the listener may start another change.
    Lines lines = std::move(m_lines), previews = std::move(m_previews), fonts = std::move(m_fonts);
    Lines geometry = std::move(m_geometry), pages = std::move(m_pages);
    auto removed = std::move(m_removed);
    auto windowsAdded = std::move(m_windowsAdded);
    auto windowGeometry = std::move(m_windowGeometry);
    auto fontsAdded = std::move(m_fontsAdded);
    auto procedures = std::move(m_procedures);
    const bool allLines = m_allLines, tree = m_tree, title = m_title, replaced = m_replaced;
    const bool selection = m_selection, changedFlag = m_changedFlag, changed = m_changed, edited = m_edited;
    const bool currentWindow = m_currentWindow;
    const CurrentList<DesignLine>::Comings comings = m_list.takeComings();
    // A moved-from vector has no promised content, so each is emptied explicitly.
    m_lines.clear(), m_previews.clear(), m_fonts.clear(), m_geometry.clear(), m_pages.clear();
    m_removed.clear(), m_windowsAdded.clear(), m_windowGeometry.clear(), m_fontsAdded.clear();
    m_procedures.clear();
    std::unordered_map<const DesignLine*, std::size_t> known;
    // Indexes noted under an older structure version would point to the wrong lines, so they are
    // left behind.
    if (m_knownVersion == m_list.structureVersion()) known = std::move(m_known);
    m_known.clear();
    m_allLines = m_tree = m_title = m_replaced = m_selection = m_changedFlag = m_changed = m_edited = false;
    m_currentWindow = m_moved = m_holderWent = false;

    {
        // The step as one record, for a listener that takes it so.
        ChangeRecord record;
        // A cleared list counts as a replaced project too; the line and object lists then stay
        // empty.
        record.projectReplaced = replaced || comings.cleared;
        if (!record.projectReplaced) {
            std::unordered_set<const DesignLine*> came, went(comings.went.begin(), comings.went.end());
            came.reserve(comings.came.size());
            std::vector<ChangeRecord::LineIter> cameLines;
            cameLines.reserve(comings.came.size());
            for (auto it : comings.came) {
                came.insert(&*it);
                cameLines.push_back(it);
            }
            // A line announced and then taken out is not there to be read.
            auto live = [&](const DesignLine* l) { return came.count(l) || !went.count(l); };
            record.linesRemoved = comings.went;
            record.linesInserted = orderInsertions(m_list, cameLines);
            // Lines that came are left out, since the insertions already report them. Addresses in
            // went are only compared, never read through.
            for (const DesignLine* l : lines)
                if (!came.count(l) && !went.count(l)) record.linesRewritten.push_back(l);
            // A new line may reuse the address of a removed one, so live lets came win over went.
            // With previews as the exception, an object announced for both preview and font lands
            // in objectsRemade alone.
            auto keep = [&](const Lines& from, std::vector<const DesignLine*>& into, const Lines* except) {
                for (const DesignLine* l : from) {
                    if (!live(l)) continue;
                    if (except && std::find(except->begin(), except->end(), l) != except->end()) continue;
                    into.push_back(l);
                }
            };
            keep(previews, record.objectsRemade, nullptr);
            keep(fonts, record.objectFonts, &previews);
            keep(geometry, record.objectsMoved, &previews);
            keep(pages, record.panelPages, &previews);
            record.previewsRemoved = removed;
            record.windowsAdded = windowsAdded;
            record.windowsMoved = windowGeometry;
            record.fontsAdded = fontsAdded;
            record.proceduresAdded = procedures;
            record.objectNames = tree;
        }
        record.windowTitles = title;
        record.selection = selection || currentWindow;
        record.currentWindow = currentWindow;
        // Left unset when nothing was announced, so that false can mean "now unchanged".
        if (changedFlag) record.changedFlag = changed;
        record.edited = edited;
        if (m_index) {
            if (record.projectReplaced) {
                m_index->forget();
            } else {
                // Removed lines leave the index before new ones enter, as both may share an
                // address.
                for (const DesignLine* l : record.linesRemoved) m_index->lineWent(l);
                for (const ChangeRecord::Insertion& in : record.linesInserted) m_index->lineCame(in.line);
                for (const auto* group : {&record.linesRewritten, &record.objectsRemade, &record.objectFonts,
                                          &record.objectsMoved, &record.panelPages})
                    for (const DesignLine* l : *group) m_index->lineRewritten(l);
            }
        }
        // A listener that takes the record ends the flush here; the record itself dies with this
        // block.
        if (m_target.changeRecorded(record)) return;
    }

    if (replaced) {
        m_target.projectReplaced();
    } else {
        // The indexes of the lines announced, in one walk; lines removed
        // since they were announced have none.
        std::unordered_map<const DesignLine*, std::size_t> indexes;
        // SIZE_MAX marks a line not found yet.
        for (const Lines* group : {&lines, &previews, &fonts, &geometry, &pages})
            for (const DesignLine* l : *group) indexes.emplace(l, SIZE_MAX);
        // The walk ends at the last of them: most changes announce a few
        // lines, often near the top of the file.
        std::size_t left = indexes.size();
        for (auto& [line, index] : indexes)
            if (auto it = known.find(line); it != known.end()) {
                index = it->second;
                --left;
            }
        std::size_t i = 0;
        // A removed line is never found, so left stays above 0 and the walk then runs to the end.
        for (auto l = m_list.begin(); left > 0 && l != m_list.end(); ++l, ++i)
            if (auto it = indexes.find(&*l); it != indexes.end() && it->second == SIZE_MAX) {
                it->second = i;
                --left;
            }
        // Sorts the indexes so that the listener hears them from the top of the file down.
        // Previews at 12 and 4 are told as 4, 12; fonts at 4 and 7, with those previews excepted,
        // leave only 7.
        auto ordered = [&](const Lines& group, const Lines* except = nullptr) {
            std::vector<std::size_t> out;
            for (const DesignLine* l : group) {
                const std::size_t index = indexes[l];
                if (index == SIZE_MAX) continue;
                if (except && std::find(except->begin(), except->end(), l) != except->end()) continue;
                out.push_back(index);
            }
            std::sort(out.begin(), out.end());
            return out;
        };
        for (int32_t widget : removed) m_target.previewRemoved(widget);
        for (int32_t number : windowsAdded) m_target.windowAdded(number);
        for (int32_t number : windowGeometry) m_target.windowGeometryChanged(number);
        for (std::size_t index : ordered(previews)) m_target.previewNeeded(index);
        // A preview made again already carries its font, its place and its page.
        for (std::size_t index : ordered(fonts, &previews)) m_target.previewFontChanged(index);
        for (std::size_t index : ordered(geometry, &previews)) m_target.geometryChanged(index);
        for (std::size_t index : ordered(pages, &previews)) m_target.panelPageChanged(index);
        for (int number : fontsAdded) m_target.fontAdded(number);
        for (const std::string& name : procedures) m_target.eventProcedureAdded(name);
        if (allLines)
            m_target.linesChanged();
        else
            for (std::size_t index : ordered(lines)) m_target.lineTextChanged(index);
        if (tree) m_target.objectTreeChanged();
    }
    // These facts are told after a replaced project as well.
    if (selection) m_target.selectionChanged();
    if (title) m_target.windowTitleChanged();
    if (changedFlag) m_target.projectChanged(changed);
    if (edited) m_target.projectEdited();
}

}  // namespace fw
