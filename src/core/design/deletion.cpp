// Deleting the selection: every chosen object with everything it holds, and
// the lines each leaves in the file, in one walk over the lines however
// many objects go.
#include <algorithm>
#include <iterator>
#include <vector>

#include "core/codegen/object_line.h"
#include "core/codegen/removals.h"
#include "core/design/project.h"
#include "core/toolkit.h"

namespace fw {

namespace {

using LineIter = DesignModel::LineIter;

}  // namespace

bool Project::deleteSelection() {
    Change change(*this);
    const int32_t window = m_model.currentWindowNumber;
    // The index's walk over the lines is the only one: the chosen objects
    // and every selected line, whose mark goes at the end, come from it.
    RemovalIndex index(m_model);
    std::vector<LineIter> chosen, selected;
    for (LineIter it : index.lines()) {
        if (!it->selected) continue;
        selected.push_back(it);
        if (it->isObject && it->windowNumber == window && !it->locked) chosen.push_back(it);
    }
    if (chosen.empty()) return false;

    // Pictures the objects showed, let go of once no object left shows them.
    std::vector<int32_t> pictures;
    // Removes one line with what it leaves in the file and its preview.
    auto removeLine = [&](LineIter it) {
        if (it->isObject && (it->kind == GadgetKind::Image || it->kind == GadgetKind::ButtonImage))
            pictures.push_back(it->minimum);
        index.removeObjectLines(it);
        m_batch.previewRemoved(it->widget);
        index.erase(it);
    };
    // An object and everything it holds, the innermost first.
    auto removeTree = [&](LineIter it) {
        std::vector<LineIter> inside = index.descendantsOf(it);
        for (auto child = inside.rbegin(); child != inside.rend(); ++child)
            if (!index.erased(**child)) removeLine(*child);
        removeLine(it);
    };
    auto rebuildPreviewOf = [&](LineIter it) { m_batch.previewNeeded(*it); };

    for (LineIter it : chosen) {
        // Taken with a container chosen before it, or with the lines an
        // earlier object left.
        if (index.erased(*it)) continue;
        if (it->kind == GadgetKind::PanelTab) {
            const int32_t panelId = it->parentId;
            const int16_t number = it->x;
            CurrentGuard<DesignLine> guard(m_model.lines);
            for (auto other = m_model.lines.begin(); other != m_model.lines.end(); ++other)
                if (other->kind == GadgetKind::PanelTab && other->parentId == panelId && other->x > number) {
                    other->x = int16_t(other->x - 1);
                    m_model.lines.setCurrent(other);
                    renderObjectLine(m_model, m_toolkit, &m_batch);
                }
            removeTree(it);
            if (LineIter panel = findContainerIter(m_model, panelId); panel != m_model.lines.end()) {
                panel->activeTab = 1;
                rebuildPreviewOf(panel);
            }
        } else if (it->kind == GadgetKind::ListIconColumn) {
            const int32_t listId = it->parentId;
            std::vector<LineIter> columns;
            for (auto c = m_model.lines.begin(); c != m_model.lines.end(); ++c)
                if (c->kind == GadgetKind::ListIconColumn && c->parentId == listId) columns.push_back(c);
            std::sort(columns.begin(), columns.end(), [](LineIter a, LineIter b) { return a->x < b->x; });
            LineIter list = findContainerIter(m_model, listId);
            int c = it->x;
            if (c == 1) {
                if (columns.size() < 2) {
                    // The only column goes with its ListIcon.
                    if (list != m_model.lines.end()) removeTree(list);
                    else removeLine(it);
                    continue;
                }
                it->caption = columns[1]->caption;
                it->width = columns[1]->width;
                removeLine(columns[1]);
                c = 2;
                CurrentGuard<DesignLine> guard(m_model.lines);
                m_model.lines.setCurrent(it);
                renderObjectLine(m_model, m_toolkit, &m_batch);
            } else {
                removeLine(it);
            }
            CurrentGuard<DesignLine> guard(m_model.lines);
            for (auto other = m_model.lines.begin(); other != m_model.lines.end(); ++other)
                if (other->kind == GadgetKind::ListIconColumn && other->parentId == listId && other->x > c) {
                    other->x = int16_t(other->x - 1);
                    m_model.lines.setCurrent(other);
                    renderObjectLine(m_model, m_toolkit, &m_batch);
                }
            if (list != m_model.lines.end()) rebuildPreviewOf(list);
        } else {
            if (it->kind == GadgetKind::Splitter) {
                // The two halves, in list order, let go of the splitter.
                std::vector<LineIter> halves;
                for (const std::string* name : {&it->splitFirst, &it->splitSecond})
                    if (!name->empty())
                        for (LineIter half : index.objectsNamed(it->windowNumber, *name))
                            if (half->splitChild) halves.push_back(half);
                auto byPlace = [&](LineIter a, LineIter b) { return index.positionOf(*a) < index.positionOf(*b); };
                std::sort(halves.begin(), halves.end(), byPlace);
                halves.erase(std::unique(halves.begin(), halves.end()), halves.end());
                for (LineIter half : halves) {
                    half->splitChild = 0;
                    rebuildPreviewOf(half);
                }
            }
            removeTree(it);
        }
    }
    index.finish();
    letGoOfPictures(pictures);
    for (LineIter it : selected)
        if (!index.erased(*it)) it->selected = 0;
    m_batch.linesChanged();
    m_batch.objectTreeChanged();
    m_batch.selectionChanged();
    markChanged();
    return true;
}

}  // namespace fw
