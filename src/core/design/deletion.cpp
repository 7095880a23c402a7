// Deleting the selection: every chosen object with everything it holds, and
// the lines each leaves in the file, in one walk over the lines however
// many objects go.
#include <algorithm>
#include <iterator>
#include <vector>

#include "core/codegen/object_line.h"
#include "core/codegen/removals.h"
#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/codegen/argument_text.h"
#include "core/model/property_field.h"
#include "core/text.h"
#include "core/design/project.h"
#include "core/toolkit.h"

namespace fw {

namespace {

using LineIter = DesignModel::LineIter;

// A child's line may close its parent's list after the call
// ("ButtonGadget(...) : CloseGadgetList()"). The gadget goes, the close
// stays: the line becomes the close, as reading takes a line of its own
// (for a page, the close of its panel). True when the line stays so.
bool keepCloseOnTheLine(DesignModel& model, LineIter it) {
    if (!it->isObject || it->listClosedOnItsLine || it->parentId == 0) return false;
    const std::string_view code = codeText(it->text);
    const std::size_t end = statementEnd(code);
    if (end == std::string_view::npos) return false;
    const std::string_view rest = blankTrimmed(std::string_view(it->text).substr(end + 1));
    const std::string_view close = sourceCommand(GadgetKind::CloseGadgetList);
    if (!startsWith(rest, close) || statementEnd(codeText(rest)) != std::string_view::npos) return false;
    int32_t closed = it->parentId;
    if (const DesignLine* list = findContainer(model.lines, closed); list && list->kind == GadgetKind::PanelTab)
        closed = list->parentId;
    const DesignLine* owner = findContainer(model.lines, closed);
    // A list that goes too takes its close with it.
    for (const DesignLine* up = owner; up; up = up->parentId ? findContainer(model.lines, up->parentId) : nullptr)
        if (up->selected) return false;
    DesignLine line;
    line.kind = GadgetKind::CloseGadgetList;
    line.windowNumber = it->windowNumber;
    line.parentId = closed;
    line.traits = traitsOf(GadgetKind::CloseGadgetList);
    line.viewerNote = std::string(kCloseGadgetListNotePrefix) + (owner ? owner->constant : std::string());
    line.indent = it->indent;
    line.text = it->indent + std::string(rest);
    line.keepsText = 1;
    line.optionLine = it->optionLine;
    *it = std::move(line);
    model.lines.touch(it);
    return true;
}

}  // namespace

bool Project::staysInItsListIcon(Line column) const {
    if (column->kind != GadgetKind::ListIconColumn || !column->firstColumn) return false;
    if (!(fieldsWrittenAsCode(column) & (PropertyField::Text | PropertyField::Width))) return false;
    // The only column goes with its ListIcon, which the call can lose.
    for (const DesignLine& other : m_model.lines)
        if (&other != &*column && other.kind == GadgetKind::ListIconColumn && other.parentId == column->parentId)
            return true;
    return false;
}

bool Project::deleteSelection() {
    Change change(*this);
    const int32_t window = m_model.currentWindowNumber;
    // The index's walk over the lines is the only one: the chosen objects
    // and every selected line, whose mark goes at the end, come from it.
    // They are kept as places in the index, never as iterators: a line an
    // earlier object took with it must not be looked at again, and its
    // iterator not even copied.
    RemovalIndex index(m_model);
    std::vector<std::size_t> chosen, selected;
    for (std::size_t position = 0; position < index.size(); ++position) {
        const LineIter& it = index.line(position);
        if (!it->selected) continue;
        selected.push_back(position);
        if (it->isObject && it->windowNumber == window && !it->locked && !staysInItsListIcon(it))
            chosen.push_back(position);
    }
    if (chosen.empty()) return false;
    nameStep(objectsLabel(StepText::DeletingOne, StepText::DeletingMany, int32_t(chosen.size()),
                          index.line(chosen.front())->constant));

    // Pictures the objects showed, let go of once no object left shows them.
    std::vector<int32_t> pictures;
    // Removes one line with what it leaves in the file and its preview.
    auto removeLine = [&](LineIter it) {
        if (it->isObject && (it->kind == GadgetKind::Image || it->kind == GadgetKind::ButtonImage))
            pictures.push_back(it->pictureId());
        index.removeObjectLines(it);
        m_batch.previewRemoved(it->widget);
        // A holder whose line becomes a close goes without an erase the
        // list would tell of.
        const bool holder = it->isObject && (it->containerId != 0 || it->kind == GadgetKind::PanelTab);
        if (keepCloseOnTheLine(m_model, it)) {
            if (holder) m_batch.objectsMayHaveMoved();
        } else {
            index.erase(it);
        }
    };
    // An object and everything it holds, the innermost first.
    auto removeTree = [&](LineIter it) {
        const std::vector<std::size_t> inside = index.descendantsOf(it);
        for (auto child = inside.rbegin(); child != inside.rend(); ++child)
            if (!index.erasedAt(*child)) removeLine(index.line(*child));
        removeLine(it);
    };
    auto rebuildPreviewOf = [&](LineIter it) { m_batch.previewNeeded(*it); };
    auto render = [&](LineIter it) {
        CurrentGuard<DesignLine> guard(m_model.lines);
        m_model.lines.setCurrent(it);
        renderObjectLine(m_model, m_toolkit, &m_batch);
    };

    for (const std::size_t position : chosen) {
        // Taken with a container chosen before it, or with the lines an
        // earlier object left.
        if (index.erasedAt(position)) continue;
        const LineIter it = index.line(position);
        if (it->kind == GadgetKind::PanelTab) {
            const int32_t panelId = it->parentId;
            const int16_t number = it->x;
            for (auto other = m_model.lines.begin(); other != m_model.lines.end(); ++other)
                if (other->kind == GadgetKind::PanelTab && other->parentId == panelId && other->x > number) {
                    other->x = int16_t(other->x - 1);
                    render(other);
                }
            removeTree(it);
            if (LineIter panel = findContainerIter(m_model, panelId); panel != m_model.lines.end()) {
                panel->activeTab = 1;
                rebuildPreviewOf(panel);
            }
        } else if (it->kind == GadgetKind::ListIconColumn) {
            const int32_t listId = it->parentId;
            const LineIter list = findContainerIter(m_model, listId);
            // The ListIcon's other columns in column order: by number, and
            // in list order where numbers are the same. A file written by
            // hand may number its second column 1, like the first.
            std::vector<LineIter> others;
            for (auto c = m_model.lines.begin(); c != m_model.lines.end(); ++c)
                if (c->kind == GadgetKind::ListIconColumn && c->parentId == listId && c != it) others.push_back(c);
            std::stable_sort(others.begin(), others.end(), [](LineIter a, LineIter b) { return a->x < b->x; });
            int16_t freed = 0;
            bool stillCarried = false;
            // The first column is the one the ListIcon's own call holds:
            // known by its mark, never by the number it carries.
            if (it->firstColumn) {
                if (others.empty()) {
                    // The only column goes with its ListIcon.
                    if (list != m_model.lines.end()) removeTree(list);
                    else removeLine(it);
                    continue;
                }
                // The next column moves into the ListIcon's call.
                const LineIter next = others.front();
                others.erase(others.begin());
                it->caption = next->caption;
                it->width = next->width;
                freed = next->x;
                stillCarried = it->x == freed;
                removeLine(next);
                render(it);
            } else {
                freed = it->x;
                removeLine(it);
            }
            // Later numbers close the gap the column leaves; a number
            // another column still carries leaves none, and then every
            // other line keeps its bytes. The first column keeps its 1.
            stillCarried = stillCarried ||
                           std::any_of(others.begin(), others.end(), [&](LineIter c) { return c->x == freed; });
            if (!stillCarried)
                for (LineIter c : others)
                    if (c->x > freed && !c->firstColumn) {
                        c->x = int16_t(c->x - 1);
                        render(c);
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
    for (const std::size_t position : selected)
        if (!index.erasedAt(position)) index.line(position)->selected = 0;
    m_batch.linesChanged();
    m_batch.objectTreeChanged();
    m_batch.selectionChanged();
    markChanged();
    return true;
}

}  // namespace fw
