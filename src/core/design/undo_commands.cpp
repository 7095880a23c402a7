// Undo and redo, as members of the project's door.
#include <algorithm>
#include <iterator>
#include <set>
#include <vector>
#include <unordered_map>
#include <unordered_set>

#include "core/design/project.h"
#include "core/toolkit.h"

namespace fw {

namespace {

bool isPictureObject(const DesignLine& l) {
    return l.isObject && (l.kind == GadgetKind::ButtonImage || l.kind == GadgetKind::Image);
}

}  // namespace

void Project::recordHistory() {
    if (m_historyReset) {
        m_history.reset(m_model);
    } else if (m_recordPending) {
        // A change that came to nothing the file holds leaves the project
        // as unchanged as it was.
        // The history compares every line anyway: a line it finds rewritten
        // reaches the views even where the operation did not announce it.
        std::vector<const DesignLine*> rewritten;
        if (!m_history.record(m_model, m_mergeKey, m_label, &rewritten) && m_history.isAtSaved()) markUnchanged();
        for (const DesignLine* line : rewritten) m_batch.lineTextChanged(*line);
    }
    m_label = {};
    m_labelDepth = 0;
    m_historyReset = m_recordPending = false;
    // The names given are in the history's lines now, or went with the change.
    m_namesGiven.clear();
    m_mergeKey.clear();
}

void Project::nameStep(StepLabel label) {
    if (m_labelDepth != 0 && m_labelDepth < m_depth) return;
    m_label = std::move(label);
    m_labelDepth = m_depth;
}

StepLabel Project::fieldLabel(StepText typing, const std::string& subject) const {
    return StepLabel{m_mergeKey.empty() ? StepText::Properties : typing, 1, subject};
}

bool Project::undo() { return replay(true); }
bool Project::redo() { return replay(false); }

bool Project::replay(bool back) {
    if (back ? !m_history.canUndo() : !m_history.canRedo()) return false;
    Change change(*this);
    std::optional<UndoHistory::Replayed> replayed = back ? m_history.undo(m_model) : m_history.redo(m_model);
    if (!replayed) return false;
    m_batch.objectsMayHaveMoved();
    announceReplayed(*replayed);
    const bool changed = !m_history.isAtSaved();
    if (changed != m_changed) {
        m_changed = changed;
        m_batch.projectChanged(changed);
    }
    return true;
}

void Project::announceReplayed(UndoHistory::Replayed& replayed) {
    // Pictures: a record the step puts back holds the picture its object
    // showed when the step was recorded, which may have been let go since.
    // One still shown (by an object the step did not touch, or by one it
    // just replaced) is the same picture and is kept; any other is shared
    // with an untouched object showing the same file, or loaded again.
    // Pictures no object shows any more are let go of, once.
    const int32_t placeholder = m_toolkit.placeholderPicture().id;
    std::unordered_set<const DesignLine*> written;
    for (auto it : replayed.written) written.insert(&*it);
    // What is shown is looked for only when a record put back holds a
    // picture: most steps touch none, and the walk is over the whole list.
    const bool picturesBack = std::any_of(replayed.written.begin(), replayed.written.end(), [&](auto it) {
        return isPictureObject(*it) && it->pictureId() != 0 && it->pictureId() != placeholder;
    });
    std::unordered_set<int32_t> shown(replayed.droppedPictures.begin(), replayed.droppedPictures.end());
    if (picturesBack)
        for (const DesignLine& l : m_model.lines)
            if (isPictureObject(l) && !written.count(&l)) shown.insert(l.pictureId());
    // Records that shared a picture share the one that takes its place.
    std::unordered_map<int32_t, int32_t> replaced;
    for (std::size_t k = 0; k < replayed.written.size(); ++k) {
        const DesignModel::LineIter it = replayed.written[k];
        DesignLine* copy = k < replayed.writtenCopies.size() ? replayed.writtenCopies[k] : nullptr;
        if (!isPictureObject(*it) || it->pictureId() == 0 || it->pictureId() == placeholder || shown.count(it->pictureId()))
            continue;
        if (auto again = replaced.find(it->minimum); again != replaced.end()) {
            it->minimum = again->second;
            if (copy) copy->minimum = it->minimum;
            continue;
        }
        int32_t shared = 0;
        for (const DesignLine& other : m_model.lines)
            if (isPictureObject(other) && !written.count(&other) && other.caption == it->caption &&
                other.minimum != 0 && other.minimum != placeholder) {
                shared = other.minimum;
                break;
            }
        if (shared == 0) {
            const Picture picture = m_toolkit.loadPicture(it->caption);
            shared = picture.isValid() ? picture.id : placeholder;
        }
        replaced.emplace(it->minimum, shared);
        it->minimum = shared;
        if (copy) copy->minimum = shared;
    }
    letGoOfPictures(replayed.droppedPictures);

    if (replayed.windowsReplaced) m_batch.projectReplaced();
    for (int32_t number : replayed.windowsMoved) m_batch.windowGeometryChanged(number);
    for (int32_t widget : replayed.removedWidgets) m_batch.previewRemoved(widget);
    for (std::size_t k = 0; k < replayed.written.size() && k < replayed.writtenIndexes.size(); ++k)
        m_batch.knowIndex(*replayed.written[k], replayed.writtenIndexes[k]);
    for (auto it : replayed.written) {
        m_batch.lineTextChanged(*it);
        if (!it->isObject) continue;
        if (it->kind == GadgetKind::PanelTab || it->kind == GadgetKind::ListIconColumn) {
            // Tabs and columns show on their owner's preview.
            if (const DesignLine* owner = findContainer(m_model.lines, it->parentId)) m_batch.previewNeeded(*owner);
        } else {
            m_batch.previewNeeded(*it);
        }
    }
    if (replayed.linesInsertedOrRemoved) m_batch.linesChanged();
    m_batch.objectTreeChanged();
    m_batch.selectionChanged();

    // The objects the step touched become the selection of their window,
    // without the ones inside a container that is selected too (they follow
    // it when it moves).
    for (DesignLine& l : m_model.lines) l.selected = 0;
    m_model.selectionKnownEmpty = true;
    m_model.currentWindowNumber = replayed.window;
    for (auto w = m_model.windows.begin(); w != m_model.windows.end(); ++w)
        if (w->number == replayed.window) m_model.windows.setCurrent(w);
    std::set<int32_t> inside;
    DesignModel::LineIter first = m_model.lines.end();
    for (auto it : replayed.written) {
        if (!it->isObject || it->windowNumber != replayed.window) continue;
        const bool nested = it->parentId != 0 && inside.count(it->parentId);
        if (it->containerId != 0) inside.insert(it->containerId);
        if (nested) continue;
        selectLine(m_model, *it);
        if (first == m_model.lines.end()) first = it;
    }
    if (first == m_model.lines.end() && !m_model.lines.empty()) {
        // Nothing is left to show: the line above the first place touched.
        const std::size_t index = std::min(replayed.firstIndex, m_model.lines.size());
        first = std::next(m_model.lines.begin(), std::ptrdiff_t(index == 0 ? 0 : index - 1));
    }
    m_model.lines.setCurrent(first);
}

}  // namespace fw
