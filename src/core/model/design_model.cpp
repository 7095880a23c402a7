#include "core/model/design_model.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/model/source_line.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

Catalog Catalog::builtIn() {
    Catalog c;
    c.flags.loadBuiltIn();
    c.entries = makeKindEntries();
    return c;
}

ContainerIndex::ContainerIndex(const CurrentList<DesignLine>& lines) {
    for (const DesignLine& line : lines)
        if (line.containerId != 0) m_first.try_emplace(line.containerId, &line);
}

void ContainerIndex::add(const DesignLine& line) {
    if (line.containerId != 0) m_first.try_emplace(line.containerId, &line);
}

const DesignLine* ContainerIndex::find(int32_t containerId) const {
    auto it = m_first.find(containerId);
    return it == m_first.end() ? nullptr : it->second;
}

const DesignLine* findContainer(const CurrentList<DesignLine>& lines, int32_t containerId) {
    if (containerId == 0) return nullptr;
    for (const DesignLine& line : lines)
        if (line.containerId == containerId) return &line;
    return nullptr;
}

DesignModel::LineIter findContainerIter(DesignModel& model, int32_t containerId) {
    if (containerId == 0) return model.lines.end();
    return std::find_if(model.lines.begin(), model.lines.end(),
                        [&](const DesignLine& l) { return l.containerId == containerId; });
}

int borderWidth(const DesignLine& line) { return borderWidthOf(line.kind, line.flagBits); }

namespace {

// A tab's client area lies in its panel's, so the offsets of the chain of
// parents add up; the chain is followed in a loop. It never runs longer than
// the list, and the limit only guards against a damaged file whose tabs name
// each other.
template <class Find>
Offset offsetOf(const Find& find, int32_t containerId, ToolkitServices& toolkit) {
    Offset o;
    for (int steps = 0; containerId != 0 && steps <= 10000; ++steps) {
        const DesignLine* line = find(containerId);
        if (!line) break;
        const int border = borderWidth(*line);
        o.x += border;
        o.y += border;
        if (line->kind != GadgetKind::PanelTab) {
            o.x += line->x;
            o.y += line->y;
            if (line->kind == GadgetKind::Panel) o.y += toolkit.panelTabStripHeight();
            break;
        }
        o.x += 2;
        containerId = line->parentId;
    }
    return o;
}

}  // namespace

Offset containerOffset(const DesignModel& model, int32_t containerId, ToolkitServices& toolkit) {
    return offsetOf([&](int32_t id) { return findContainer(model.lines, id); }, containerId, toolkit);
}

Offset containerOffset(const ContainerIndex& index, int32_t containerId, ToolkitServices& toolkit) {
    return offsetOf([&](int32_t id) { return index.find(id); }, containerId, toolkit);
}

std::vector<DesignModel::LineIter> descendantsOf(DesignModel& model, DesignModel::LineIter object) {
    // Children follow their container in the line list, so one forward walk
    // finds every level without recursion, however deep the nesting.
    std::vector<DesignModel::LineIter> out;
    if (object->containerId == 0) return out;
    std::set<int32_t> containers{object->containerId};
    for (auto it = std::next(object); it != model.lines.end(); ++it) {
        if (it->windowNumber != object->windowNumber || it->parentId == 0 || !containers.count(it->parentId))
            continue;
        out.push_back(it);
        if (it->containerId != 0 && it->kind != GadgetKind::CloseGadgetList) containers.insert(it->containerId);
    }
    return out;
}

int32_t hostOf(const DesignModel& model, int32_t containerId) {
    const DesignLine* line = findContainer(model.lines, containerId);
    return line ? line->hostWidget : 0;
}

std::string nameOf(const DesignModel& model, int32_t containerId) {
    const DesignLine* line = findContainer(model.lines, containerId);
    return line ? line->constant : std::string();
}

int tabPageOf(const DesignModel& model, const DesignLine& tab) {
    if (tab.kind != GadgetKind::PanelTab) return 0;
    int page = 0;
    for (const DesignLine& line : model.lines)
        if (line.kind == GadgetKind::PanelTab && line.parentId == tab.parentId &&
            line.windowNumber == tab.windowNumber) {
            ++page;
            if (&line == &tab) return page;
        }
    return 0;
}

int32_t tabOnPage(const DesignModel& model, const DesignLine& panel, int page) {
    if (panel.containerId == 0 || page < 1) return 0;
    int seen = 0;
    for (const DesignLine& line : model.lines)
        if (line.kind == GadgetKind::PanelTab && line.parentId == panel.containerId &&
            line.windowNumber == panel.windowNumber && ++seen == page)
            return line.listClosedOnItsLine ? 0 : line.containerId;
    return 0;
}

int32_t activeTabOf(const DesignModel& model, int32_t panelContainerId, ToolkitServices& toolkit) {
    const DesignLine* panel = findContainer(model.lines, panelContainerId);
    if (!panel || panel->widget == 0) return 0;
    return tabOnPage(model, *panel, toolkit.panelCurrentPage(panel->widget) + 1);
}

// Lines that stand right below their object and go with it: a ListIcon's
// columns, the object's font line and its event registration. A new object
// placed between them would part a ListIcon from its columns, and would move
// a font line out of the reach of reading (it looks only a few lines up for
// the object).
bool staysBelow(const DesignLine& line, const DesignLine& object) {
    if (line.kind == GadgetKind::ListIconColumn) return object.containerId != 0 && line.parentId == object.containerId;
    if (line.isObject || line.kind != GadgetKind::Plain || object.constant.empty()) return false;
    const std::string code = removeAll(codePart(line.text), " ");
    const std::string name = removeAll(object.constant, " ");
    return startsWith(code, "SetGadgetFont(" + name + ",") || startsWith(code, "RegisterGadgetEvent(" + name + ",");
}

// The list a line read just before `at` goes into, as reading nests the
// lines of the window: the list the last object above opens, or the one it
// lies in, or the one enclosing what the last close above closed; 0 for the
// window itself.
int32_t listOpenBefore(const DesignModel& model, DesignModel::LineIter at, int32_t windowNumber) {
    for (auto it = at; it != model.lines.begin();) {
        --it;
        if (it->windowNumber != windowNumber) continue;
        if (it->kind == GadgetKind::CloseGadgetList) {
            // A close names what it closed (for a page: its panel); reading
            // goes on in the list around that.
            const DesignLine* closed = findContainer(model.lines, it->parentId);
            return closed ? closed->parentId : 0;
        }
        // A ListIcon's columns name their list; they open none and close none.
        if (!it->isObject || it->kind == GadgetKind::ListIconColumn) continue;
        if (hasGadgetList(it->kind) || it->kind == GadgetKind::PanelTab) return it->containerId;
        return it->parentId;
    }
    return 0;
}

bool stillHolds(const DesignModel& model, const DesignModel::Found& found) {
    return model.change.open && found.list == &model.lines && found.version == model.lines.structureVersion();
}

void holdFound(DesignModel& model, DesignModel::Found& found, DesignModel::LineIter at) {
    if (!model.change.open) return;
    found = {&model.lines, model.lines.structureVersion(), at};
}

void keepFoundAcross(DesignModel& model, unsigned long long version) {
    auto& change = model.change;
    if (!change.open) return;
    for (DesignModel::Found* found : {&change.globalsEnd, &change.enumerationEnds[0], &change.enumerationEnds[1]})
        if (found->list == &model.lines && found->version == version) found->version = model.lines.structureVersion();
}

DesignModel::LineIter windowListEnd(DesignModel& model, int32_t windowNumber) {
    auto& lines = model.lines;
    // Every object drawn or pasted on a window asks for this line, which
    // stands below all of the window's objects: found once, it is
    // remembered while it lives. A window's gadget list ends once; the
    // line is made for a window when it is read or added, and goes only
    // with the window's lines, when it is forgotten.
    const std::size_t key = (std::size_t(1) << 40) | uint32_t(windowNumber);
    if (const auto known = lines.remembered(key);
        known && (*known)->kind == GadgetKind::GadgetListEnd && (*known)->windowNumber == windowNumber)
        return *known;
    auto end = lines.begin();
    while (end != lines.end() && !(end->kind == GadgetKind::GadgetListEnd && end->windowNumber == windowNumber)) ++end;
    if (end != lines.end()) lines.remember(key, end);
    return end;
}

DesignModel::LineIter insertionPoint(DesignModel& model, int32_t windowNumber, int32_t parentId) {
    auto& lines = model.lines;
    if (parentId != 0) {
        auto last = lines.end();
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            const DesignLine& l = *it;
            if (!l.isObject || l.windowNumber != windowNumber) continue;
            if (l.containerId == parentId || (l.parentId == parentId && !(l.traits & KindTraits::OpensList)))
                last = it;
        }
        if (last != lines.end()) {
            auto after = std::next(last);
            while (after != lines.end() && staysBelow(*after, *last)) ++after;
            return after;
        }
    }
    // On the window itself (or a parent that is not there): before the end of
    // the window's gadget list, unless a list is still open there. A file
    // may leave a container or a page open (its CloseGadgetList missing, a
    // tab line of another window's panel, a tab after its panel's close):
    // reading takes every line below it as inside, so the object goes before
    // the outermost list of the window that is open at the end.
    auto end = windowListEnd(model, windowNumber);
    if (end == lines.end()) return end;
    const int32_t open = listOpenBefore(model, end, windowNumber);
    if (open == 0) return end;
    const ContainerIndex index(lines);
    const DesignLine* outermost = index.find(open);
    while (outermost && outermost->parentId != 0) {
        const DesignLine* up = index.find(outermost->parentId);
        if (!up || up->windowNumber != windowNumber) break;
        outermost = up;
    }
    for (auto it = lines.begin(); it != end; ++it)
        if (&*it == outermost) return it;
    return end;
}

int countSelected(const DesignModel& model, int32_t windowNumber) {
    int n = 0;
    for (const DesignLine& l : model.lines)
        if (l.selected && l.windowNumber == windowNumber) ++n;
    return n;
}

DesignModel::LineIter nthSelected(DesignModel& model, int32_t windowNumber, int n) {
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
        if (it->selected && it->windowNumber == windowNumber && --n == 0) return it;
    return model.lines.end();
}

std::string nthSelectedName(const DesignModel& model, int32_t windowNumber, int n) {
    for (const DesignLine& l : model.lines)
        if (l.selected && l.windowNumber == windowNumber && --n == 0) return l.constant;
    return {};
}

bool selectContainer(DesignModel& model, int32_t containerId) {
    auto it = findContainerIter(model, containerId);
    if (it == model.lines.end()) return false;
    selectLine(model, *it);
    return true;
}

int32_t newContainerNumber(const DesignModel& model) {
    int32_t largest = 0;
    for (const DesignLine& l : model.lines) largest = std::max(largest, l.containerId);
    return largest + 1;
}

bool setLineLocked(DesignModel& model, bool locked) {
    if (!model.lines.hasCurrent()) return false;
    DesignLine& line = model.lines.currentItem();
    line.locked = locked ? 1 : 0;
    if (!locked) {
        line.text = withoutLockMarker(line.text);
    } else if (hasLockMarker(line.text)) {
        // Marked already: the text says what the record now says.
    } else if (line.keepsText) {
        // A line read from a file keeps its code and comment as written;
        // the marker goes at the end of the comment.
        if (findOutsideQuotes(line.text, ';') == std::string::npos)
            line.text = trimRightBlanks(line.text) + " ;" + std::string(kLockMarker);
        else
            line.text += " " + std::string(kLockMarker);
    } else {
        line.text = withLockMarker(line.text, line.indent);
    }
    // The marker's blanks are the re-indenter's business too.
    model.lines.touch(model.lines.current());
    return true;
}

}  // namespace fw
