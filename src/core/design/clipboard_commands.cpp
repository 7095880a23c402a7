// Paste and cut, as members of the project's door.
#include <algorithm>
#include <map>
#include <vector>

#include "core/codegen/object_line.h"
#include "core/design/object_clipboard.h"
#include "core/design/project.h"
#include "core/model/kind_traits.h"
#include "core/toolkit.h"

namespace fw {

namespace {

// For these kinds the copied caption is passed to setImage once the object exists, so paste keeps
// it out of the drawn caption.
bool isPictureKind(GadgetKind k) { return k == GadgetKind::ButtonImage || k == GadgetKind::Image; }

}  // namespace

// Takes the text before deleting, since the selected lines are its source, and returns it to the
// caller. An empty string means nothing was copied, and then nothing is deleted either.
std::string Project::cutSelection() {
    Change change(*this);
    CopiedObjects copied = copySelection(m_model);
    if (copied.empty()) return {};
    // Named as the deletion would count what goes.
    int32_t count = 0;
    const std::string* first = nullptr;
    for (const DesignLine& l : m_model.lines)
        if (l.isObject && l.selected && l.windowNumber == m_model.currentWindowNumber && !l.locked)
            if (count++ == 0) first = &l.constant;
    // The name is read through a pointer into a model line, so this has to run before
    // deleteSelection erases that line.
    nameStep(objectsLabel(StepText::CuttingOne, StepText::CuttingMany, count, first ? *first : std::string()));
    deleteSelection();
    return copied.text;
}

// Returns an empty string on success, otherwise the message saying why nothing was pasted. Bad
// data and a missing window are refused before the selection or the lines are touched.
std::string Project::paste(std::string_view data, bool withOffset, int grid) {
    ReadObjects read = readClipboard(data, m_toolkit);
    if (!read.refusal.empty()) return read.refusal;
    const int32_t window = m_model.currentWindowNumber;
    if (std::none_of(m_model.windows.begin(), m_model.windows.end(),
                     [&](const DesignWindow& w) { return w.number == window; }))
        return "There is no window to paste into.";

    // Where the objects go: the selected container or scroll area, the shown
    // page of a selected panel, else the window itself.
    int32_t target = 0;
    // The first selected holder in list order that gives a nonzero number wins; 0 stands for the
    // window itself.
    for (const DesignLine& l : m_model.lines) {
        if (!l.isObject || !l.selected || l.windowNumber != window || l.listClosedOnItsLine) continue;
        if (l.kind == GadgetKind::Container || l.kind == GadgetKind::ScrollArea) {
            target = l.containerId;
        } else if (l.kind == GadgetKind::Panel) {
            target = tabOnPage(m_model, l, l.activeTab);
        }
        if (target != 0) break;
    }

    // The target is already known here: it is read from the selection marks that deselectAll
    // clears.
    Change change(*this);
    // What was selected anywhere is no longer; the pasted objects are
    // selected at the end.
    deselectAll();
    const std::size_t count = read.objects.size();
    // Runs parallel to read.objects. An empty entry means that object was not made, and whatever
    // names it as parent is then skipped too, down the whole tree.
    std::vector<std::optional<DesignModel::LineIter>> made(count);
    std::vector<bool> usedFirstTab(count, false);
    std::map<std::string, std::string> renamed;
    const int step = withOffset ? grid : 0;
    // renderObjectLine is given no line and works on the list's current one, so the line is made
    // current first.
    auto render = [&](DesignModel::LineIter line) {
        CurrentGuard<DesignLine> guard(m_model.lines);
        m_model.lines.setCurrent(line);
        renderObjectLine(m_model, m_toolkit, &m_batch);
    };

    for (std::size_t i = 0; i < count; ++i) {
        const ClipObject& o = read.objects[i];
        if (o.parent >= 0 && !made[std::size_t(o.parent)]) continue;  // its owner could not be made
        const std::optional<DesignModel::LineIter> owner =
            o.parent >= 0 ? made[std::size_t(o.parent)] : std::optional<DesignModel::LineIter>{};

        if (o.kind == GadgetKind::PanelTab) {
            if (!owner || (*owner)->kind != GadgetKind::Panel) continue;
            DesignModel::LineIter panel = *owner;
            // A panel is made with its first tab; the first tab copied is that one.
            std::optional<DesignModel::LineIter> tab;
            // For a copied panel with three tabs, the first only recaptions the tab the new panel
            // came with and the other two go through addTab, giving three tabs and not four.
            if (!usedFirstTab[std::size_t(o.parent)]) {
                usedFirstTab[std::size_t(o.parent)] = true;
                for (auto it = m_model.lines.begin(); it != m_model.lines.end(); ++it)
                    if (it->kind == GadgetKind::PanelTab && it->parentId == panel->containerId) tab = it;
                if (tab) setCaption(*tab, o.caption);
            }
            if (!tab) {
                if (auto added = addTab(panel, o.caption)) tab = mutableLine(*added);
            }
            // Objects copied from this page find it here as their owner and take its container
            // number as their parent.
            made[i] = tab;
            continue;
        }
        if (o.kind == GadgetKind::ListIconColumn) {
            if (!owner || (*owner)->kind != GadgetKind::ListIcon) continue;
            // The ListIcon's own call holds this column, so it exists already and only takes over
            // the copied title and width.
            if (o.firstColumn) {
                DesignModel::LineIter column = firstColumnOf(m_model, *owner);
                if (column == m_model.lines.end()) continue;
                setCaption(column, o.caption);
                setGeometry(column, 0, 0, o.width, 0);
                made[i] = column;
            } else if (auto added = addColumn(*owner, o.caption, o.width)) {
                made[i] = mutableLine(*added);
            }
            continue;
        }

        const int32_t parent = owner ? (*owner)->containerId : target;
        const Offset offset = containerOffset(m_model, parent, m_toolkit);
        DrawnObject drawn;
        drawn.kind = o.kind;
        // Only outermost objects take the grid step. With an offset of 100, relX 20 and a grid of
        // 10, one lands at 130; an object inside it is placed from its parent's offset, so adding
        // the step again would shift it twice.
        drawn.x = int16_t(offset.x + o.relX + (o.parent < 0 ? step : 0));
        drawn.y = int16_t(offset.y + o.relY + (o.parent < 0 ? step : 0));
        drawn.width = o.width, drawn.height = o.height;
        if (!isPictureKind(o.kind)) drawn.caption = o.caption;
        drawn.parent = parent;
        drawn.minimum = o.minimum;
        drawn.maximum = o.maximum;
        drawn.third = o.third;
        drawn.color = o.fontColor;
        // Its own name, unless the project uses it already.
        drawn.name = o.constant;
        if (o.kind == GadgetKind::ScrollArea) {
            // Its inner size, as written.
            drawn.splitFirst = o.splitFirst;
            drawn.splitSecond = o.splitSecond;
        }
        if (o.kind == GadgetKind::Splitter) {
            // Its two children are pasted before it, under new names.
            auto first = renamed.find(o.splitFirst), second = renamed.find(o.splitSecond);
            // A child that was not made has no entry, and a Splitter needs both, so it is left
            // out.
            if (first == renamed.end() || second == renamed.end()) continue;
            drawn.splitFirst = first->second;
            drawn.splitSecond = second->second;
        }
        std::optional<Line> drawnLine = makeObject(drawn);
        if (!drawnLine) continue;
        DesignModel::LineIter line = mutableLine(*drawnLine);
        // No flags are passed in the drawn object, so createObject may choose a vertical flag for
        // one taller than wide. The copied bits replace that choice, even when they are 0, and the
        // line is written again.
        if (line->flagBits != o.flagBits || line->extraFlags != o.extraFlags) {
            line->flagBits = o.flagBits;
            line->extraFlags = o.extraFlags;
            render(line);
        }
        line->toolTip = sourceText(o.toolTip);
        line->balloonTitle = sourceText(o.balloonTitle);
        line->balloonIcon = o.balloonIcon;
        // A font colour alone does not count as a font here; it already went in through
        // drawn.color.
        if (!o.fontName.empty() || o.fontSize != 0 || o.fontStyle != 0)
            setFont(line, FontChoice{o.fontName, o.fontSize, o.fontStyle, o.fontColor});
        // Without a caption the object keeps the placeholder picture it was created with.
        if (isPictureKind(o.kind) && !o.caption.empty()) setImage(line, o.caption);
        // Maps the copied name to the one really given, which differs when the first was taken. A
        // Splitter later in the data looks its children up here.
        renamed[o.constant] = line->constant;
        made[i] = line;
    }

    // The pasted objects are the selection, without what lies inside them.
    for (DesignLine& l : m_model.lines)
        if (l.windowNumber == window) l.selected = 0;
    std::optional<DesignModel::LineIter> first;
    int32_t pasted = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (made[i] && read.objects[i].parent < 0) {
            selectLine(m_model, **made[i]);
            ++pasted;
            if (!first) first = made[i];
        }
    // Nothing inside an object can be made without its owner, so no outermost object means nothing
    // was pasted at all. The earlier selection is gone by now.
    if (!first) return "None of the objects could be made here.";
    // The count covers outermost objects only: a container pasted with three buttons counts as
    // one.
    nameStep(objectsLabel(StepText::PastingOne, StepText::PastingMany, pasted, (*first)->constant));
    m_model.lines.setCurrent(*first);
    m_batch.selectionChanged();
    return {};
}

}  // namespace fw
