#include "core/model/design_model.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_set>

#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/model/source_line.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

// ---------------------------------------------------------------- window objects

const std::vector<WindowObjects::Entry> WindowObjects::kNone;

const std::vector<WindowObjects::Entry>* WindowObjects::of(int32_t windowNumber) const {
    if (!m_kept) return nullptr;
    const auto found = m_byWindow.find(windowNumber);
    return found == m_byWindow.end() ? &kNone : &found->second;
}

void WindowObjects::clear() {
    m_byWindow.clear();
    m_windowOf.clear();
    m_kept = false;
}

void WindowObjects::rebuild(CurrentList<DesignLine>& lines) {
    clear();
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (it->isObject) {
            m_byWindow[it->windowNumber].push_back({&*it, it});
            m_windowOf.emplace(&*it, it->windowNumber);
        }
    m_kept = true;
}

void WindowObjects::add(LineIter line) {
    std::vector<Entry>& objects = m_byWindow[line->windowNumber];
    // Mostly at the end or near it; the keys put it in its place.
    const uint64_t key = line->listOrder.value;
    const auto at = std::upper_bound(objects.begin(), objects.end(), key,
                                     [](uint64_t k, const Entry& e) { return k < e.line->listOrder.value; });
    objects.insert(at, Entry{&*line, line});
    m_windowOf.emplace(&*line, line->windowNumber);
}

void WindowObjects::follow(CurrentList<DesignLine>& lines) {
    if (!m_kept) return;
    // Whatever went, or was touched (a record replaced whole may have become
    // another window's object, or no object), leaves; what stands as an
    // object now comes back in its place.
    std::unordered_map<int32_t, std::unordered_set<const DesignLine*>> leaving;
    std::vector<LineIter> again;
    auto leave = [&](const DesignLine* record) {
        const auto found = m_windowOf.find(record);
        if (found == m_windowOf.end()) return;
        leaving[found->second].insert(record);
        m_windowOf.erase(found);
    };
    const bool told = lines.peekComings(leave, [&](LineIter it) {
        leave(&*it);
        again.push_back(it);
    });
    const bool touchedTold = told && lines.peekTouched([&](LineIter it) {
        leave(&*it);
        again.push_back(it);
    });
    if (!touchedTold) {
        rebuild(lines);
        return;
    }
    for (auto& entry : leaving) {
        // A structured binding cannot be captured by every compiler the
        // fuzz build uses; a plain reference can.
        const auto& records = entry.second;
        std::vector<Entry>& objects = m_byWindow[entry.first];
        std::erase_if(objects, [&](const Entry& e) { return records.count(e.record) != 0; });
    }
    for (LineIter it : again)
        if (it->isObject && !m_windowOf.count(&*it)) add(it);
}

bool WindowObjects::holds(const CurrentList<DesignLine>& lines) const {
    if (!m_kept) return true;
    std::unordered_map<int32_t, std::vector<const DesignLine*>> fresh;
    for (const DesignLine& l : lines)
        if (l.isObject) fresh[l.windowNumber].push_back(&l);
    for (const auto& [window, objects] : m_byWindow) {
        const auto found = fresh.find(window);
        const std::size_t expected = found == fresh.end() ? 0 : found->second.size();
        if (objects.size() != expected) return false;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i].record != found->second[i] || &*objects[i].line != objects[i].record) return false;
    }
    for (const auto& [window, objects] : fresh)
        if (!m_byWindow.count(window)) return false;
    return true;
}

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
    auto at = end;
    int32_t open = listOpenBefore(model, at, windowNumber);
    if (open == 0) return end;
    const ContainerIndex index(lines);
    // The line that opens the outermost open list need not stand on the
    // window itself: a tab line of another window's panel opens a page while
    // an earlier tab of that panel, or a container of this window left open,
    // is still open above it. So the place found is checked again, until
    // nothing is open before it. Each round moves up the file.
    for (; open != 0; open = listOpenBefore(model, at, windowNumber)) {
        const DesignLine* outermost = index.find(open);
        if (!outermost) return at;
        if (outermost->windowNumber != windowNumber) {
            // The list open there is another window's: a close of this
            // window was read as closing a page its tab line opened for
            // another window's panel, and reading goes on in that panel's
            // list. No line of this window's below the tab is on the window
            // then; right below the window's own open line, nothing is open
            // yet.
            for (auto it = lines.begin(); it != end; ++it)
                if (it->kind == GadgetKind::Window && it->windowNumber == windowNumber) return std::next(it);
            return end;
        }
        while (outermost->parentId != 0) {
            const DesignLine* up = index.find(outermost->parentId);
            if (!up || up->windowNumber != windowNumber) break;
            outermost = up;
        }
        // The line opening the list stands above the place it is open at;
        // a file may put a panel below its own tab lines, and then no place
        // above is better than this one.
        auto opening = at;
        bool found = false;
        while (!found && opening != lines.begin()) found = &*--opening == outermost;
        if (!found) return at;
        at = opening;
    }
    return at;
}

void setSelected(DesignModel& model, DesignModel::LineIter line, bool selected) {
    if (line == model.lines.end()) return;
    line->selected = selected ? 1 : 0;
    if (selected)
        model.lines.mark(line);
    else
        model.lines.unmark(*line);
}

bool deselectAllLines(DesignModel& model) {
    bool any = false;
    for (DesignModel::LineIter line : model.lines.marked()) {
        any = any || line->selected;
        line->selected = 0;
    }
    model.lines.unmarkAll();
    return any;
}

namespace {

std::vector<DesignModel::ConstLineIter> selectedOf(const DesignModel& model, const int32_t* windowNumber) {
    std::vector<DesignModel::ConstLineIter> out;
    for (DesignModel::LineIter l : model.lines.marked())
        if (l->selected && (!windowNumber || l->windowNumber == *windowNumber)) out.push_back(l);
    return out;
}

}  // namespace

std::vector<DesignModel::LineIter> selectedLines(DesignModel& model, int32_t windowNumber) {
    std::vector<DesignModel::LineIter> out = model.lines.marked();
    std::erase_if(out, [&](DesignModel::LineIter l) { return !l->selected || l->windowNumber != windowNumber; });
    return out;
}

std::vector<DesignModel::LineIter> selectedLines(DesignModel& model) {
    std::vector<DesignModel::LineIter> out = model.lines.marked();
    std::erase_if(out, [](DesignModel::LineIter l) { return !l->selected; });
    return out;
}

std::vector<DesignModel::ConstLineIter> selectedLines(const DesignModel& model, int32_t windowNumber) {
    return selectedOf(model, &windowNumber);
}

std::vector<DesignModel::ConstLineIter> selectedLines(const DesignModel& model) { return selectedOf(model, nullptr); }

bool hasSelectedLine(const DesignModel& model, int32_t windowNumber) {
    for (DesignModel::LineIter l : model.lines.marked())
        if (l->selected && l->windowNumber == windowNumber) return true;
    return false;
}

bool selectionIsKept(const DesignModel& model) {
    return std::all_of(model.lines.begin(), model.lines.end(),
                       [&](const DesignLine& l) { return !l.selected || model.lines.isMarked(l); });
}

int countSelected(const DesignModel& model, int32_t windowNumber) {
    return int(selectedLines(model, windowNumber).size());
}

DesignModel::LineIter nthSelected(DesignModel& model, int32_t windowNumber, int n) {
    const auto selected = selectedLines(model, windowNumber);
    if (n < 1 || std::size_t(n) > selected.size()) return model.lines.end();
    return selected[std::size_t(n - 1)];
}

std::string nthSelectedName(const DesignModel& model, int32_t windowNumber, int n) {
    const auto selected = selectedLines(model, windowNumber);
    if (n < 1 || std::size_t(n) > selected.size()) return {};
    return selected[std::size_t(n - 1)]->constant;
}

bool selectContainer(DesignModel& model, int32_t containerId) {
    auto it = findContainerIter(model, containerId);
    if (it == model.lines.end()) return false;
    setSelected(model, it, true);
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
