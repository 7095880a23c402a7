// The operations of the design surface and the edit commands, as members of
// the project's door.
#include <algorithm>
#include <iterator>
#include <vector>

#include "core/codegen/events.h"
#include "core/codegen/fonts_images.h"
#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "core/model/kind_traits.h"
#include "core/model/property_field.h"
#include "core/toolkit.h"

namespace fw {

namespace {

using LineIter = DesignModel::LineIter;

}  // namespace

// ---------------------------------------------------------------- surface

Project::Press Project::pressObject(const Hit& hit, bool ctrl) {
    // The drop target starts at 0, the window; only a press on a panel's tab or frame replaces it.
    Press press{hit.line, 0};
    if (hit.kind == HitKind::Nothing || hit.line == m_model.lines.end()) return press;
    // Opened after the early return, so a press on nothing leaves the selection and the current
    // line as they were.
    Change change(*this);
    auto line = mutableLine(hit.line);
    m_model.lines.setCurrent(line);
    switch (hit.kind) {
    case HitKind::Unselected:
        if (!ctrl) deselectAll();
        setSelected(m_model, line, true);
        break;
    case HitKind::Selected:
        // Without ctrl nothing is deselected, so a press on one of several selected objects keeps
        // the whole group. With ctrl the object leaves the selection but is still the current
        // line.
        if (ctrl) setSelected(m_model, line, false);
        break;
    case HitKind::PanelTab:
        // Hit pages count from 0 and activeTab from 1, so a press on page 2 stores 3.
        if (hit.page >= 0 && line->activeTab != hit.page + 1) {
            line->activeTab = int32_t(hit.page + 1);
            m_batch.panelPageChanged(*hit.line);
        }
        // A tab press replaces the selection even with ctrl held, then goes on as a press on the
        // frame.
        deselectAll();
        [[fallthrough]];
    // The drop target is looked up from activeTab, so the tab case has to store the new page
    // before falling through to here. A press on the frame itself uses the page already shown.
    case HitKind::PanelFrame: {
        // The shown page is where a drawing goes from now on.
        press.dropTarget = tabOnPage(m_model, *line, line->activeTab);
        if (!line->selected && !ctrl) deselectAll();
        setSelected(m_model, line, true);
        break;
    }
    // The band selects its container alone, whether or not ctrl is held.
    case HitKind::ContainerBand:
        deselectAll();
        setSelected(m_model, line, true);
        break;
    case HitKind::Nothing: break;
    }
    m_batch.selectionChanged();
    return press;
}

// Narrows the selection to the current line when that is a Container; for other kinds the
// selection stays as it is.
void Project::pressHandle() {
    if (!m_model.lines.hasCurrent()) return;
    auto current = m_model.lines.current();
    if (current->kind != GadgetKind::Container) return;
    Change change(*this);
    deselectAll();
    setSelected(m_model, current, true);
    m_batch.selectionChanged();
}

// The rectangle is the one wanted for the current object. Its differences from the present one are
// applied to each selected object of the window that may move, so a group keeps its layout.
// Returns false when nothing differs or nothing may move.
bool Project::applyGeometry(const Rect& rect) {
    if (!m_model.lines.hasCurrent() || !m_model.lines.current()->isObject) return false;
    const DesignLine& current = *m_model.lines.current();
    // Positions are old minus new and sizes new minus old, so the loop subtracts the first and
    // adds the second: going from x 40 to 48 gives dx -8, and a neighbour at 100 lands on 108.
    // They are worked out up front because the loop may change the current object itself.
    const int dx = current.x - rect.x, dy = current.y - rect.y;
    const int dw = rect.width - current.width, dh = rect.height - current.height;
    m_refusal = {};
    if (dx == 0 && dy == 0 && dw == 0 && dh == 0) return false;
    namespace F = PropertyField;
    // Only the fields that really change are put to editable(), so an object partly written as
    // code can still move along an axis that is free.
    const uint32_t moved =
        (dx != 0 ? F::X : 0) | (dy != 0 ? F::Y : 0) | (dw != 0 ? F::Width : 0) | (dh != 0 ? F::Height : 0);
    Change change(*this);
    const int32_t window = m_model.currentWindowNumber;
    // Locked objects, kinds with fixed geometry and objects whose code does not allow the change
    // are passed over one by one; the others still move, even if the current object is among those
    // left out.
    std::vector<LineIter> movers;
    for (LineIter it : selectedLines(m_model, window))
        if (it->isObject && !it->locked && !(it->traits & KindTraits::FixedGeometry) &&
            (it->writtenAsCode == 0 || editable(*it, moved)))
            movers.push_back(it);
    CurrentGuard<DesignLine> guard(m_model.lines);
    for (LineIter it : movers) {
        // Has to be read before the size changes, since keepChildrenInside below is given the
        // offset from before.
        const Offset inside = insideOffset(*it);
        it->x = int16_t(it->x - dx), it->y = int16_t(it->y - dy);
        it->relX = int16_t(it->relX - dx), it->relY = int16_t(it->relY - dy);
        it->width = int16_t(it->width + dw), it->height = int16_t(it->height + dh);
        keepChildrenInside(it, inside);
        // renderObjectLine is handed no line, so each mover is made current before it is rendered.
        m_model.lines.setCurrent(it);
        renderObjectLine(m_model, m_toolkit, &m_batch);
        m_batch.geometryChanged(*it);
    }
    if (movers.empty()) return false;
    // A size change decides the label even when the position changes too: dragging a left edge
    // from x 40 to 30 also widens the object by 10, and counts as resizing.
    nameStep(dw != 0 || dh != 0
                 ? objectsLabel(StepText::ResizingOne, StepText::ResizingMany, int32_t(movers.size()),
                                movers.front()->constant)
                 : objectsLabel(StepText::MovingOne, StepText::MovingMany, int32_t(movers.size()),
                                movers.front()->constant));
    m_batch.selectionChanged();  // the handles follow
    markChanged();
    return true;
}

// Goes through applyGeometry, so a nudge takes the whole selection along and obeys the same locks
// as a drag.
bool Project::nudge(int dx, int dy, int dw, int dh, const SurfaceSettings& settings) {
    if (!m_model.lines.hasCurrent() || !m_model.lines.current()->isObject) return false;
    return applyGeometry(nudgedRect(rectOf(*m_model.lines.current()), dx, dy, dw, dh, settings));
}

// Adds to the selection without clearing it, and the count includes objects that were selected
// before. A drop target other than 0 limits the search to direct children of that parent; 0 takes
// objects at any depth.
int Project::selectInRect(const Rect& rect, int32_t dropTarget) {
    Change change(*this);
    int count = 0;
    for (auto it = m_model.lines.begin(); it != m_model.lines.end(); ++it) {
        const DesignLine& l = *it;
        if (!l.isObject || isItem(l) || l.windowNumber != m_model.currentWindowNumber) continue;
        if (dropTarget != 0 && l.parentId != dropTarget) continue;
        // The object must lie wholly inside, touching edges included: x 10 and width 50 fit a
        // rectangle with the same values.
        if (rect.x <= l.x && l.x + l.width <= rect.x + rect.width && rect.y <= l.y &&
            l.y + l.height <= rect.y + rect.height) {
            setSelected(m_model, it, true);
            ++count;
        }
    }
    m_batch.selectionChanged();
    return count;
}

// Drop target 0 leaves out the parent test, so objects inside containers are selected as well.
int Project::selectAll() { return selectInRect(Rect{0, 0, 32767, 32767}, 0); }

// ---------------------------------------------------------------- edit commands

bool Project::lockSelection(bool locked) {
    bool any = false;
    for (LineIter l : selectedLines(m_model))
        if (l->isObject && bool(l->locked) != locked) {
            l->locked = locked ? 1 : 0;
            any = true;
        }
    // When each object already has the wanted state, no change is opened and nothing is announced.
    if (!any) return false;
    Change change(*this);
    m_batch.selectionChanged();
    return true;
}

std::optional<Project::Line> Project::addItem() {
    if (m_model.lines.empty() || !m_model.lines.hasCurrent()) return std::nullopt;
    LineIter current = m_model.lines.current();
    // With a tab or column current, the new item goes to its owner, as a sibling of that item.
    if (current->kind == GadgetKind::PanelTab || current->kind == GadgetKind::ListIconColumn) {
        LineIter owner = findContainerIter(m_model, current->parentId);
        if (owner == m_model.lines.end()) return std::nullopt;
        current = owner;
    }
    // Checked before anything is added, so a refusal leaves the line list untouched.
    if ((current->kind == GadgetKind::ListIcon || current->kind == GadgetKind::Panel) &&
        !itemsReadBackAsItsOwn(m_model, current))
        return std::nullopt;
    Change change(*this);
    if (current->kind == GadgetKind::ListIcon) {
        LineIter column = addListIconColumn(m_model, current, {}, 100, m_toolkit, m_batch);
        nameStep({StepText::AddingColumn, 1, current->constant});
        m_model.lines.setCurrent(column);
        markChanged();
        return column;
    }
    if (current->kind != GadgetKind::Panel) return std::nullopt;
    deselectAll();
    LineIter tab = addPanelTab(m_model, current, {}, m_toolkit, m_batch);
    nameStep({StepText::AddingTab, 1, current->constant});
    // The page can be asked for only once the tab's line exists; storing it brings the new, still
    // empty page to the front.
    current->activeTab = tabPageOf(m_model, *tab);
    setSelected(m_model, current, true);
    // addPanelTab leaves the new tab current. The panel is made current again to match the
    // selection, while the tab is what the caller gets back; a new column, by contrast, stays
    // current.
    m_model.lines.setCurrent(current);
    m_batch.previewNeeded(*current);
    m_batch.selectionChanged();
    markChanged();
    return tab;
}

}  // namespace fw
