#include "core/design/drawing.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/codegen/events.h"
#include "core/codegen/fonts_images.h"
#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/design/properties.h"
#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

namespace {

// Renders a line that need not be the current one: renderObjectLine works on the list's current
// line, so that is moved for the length of this call, under a guard.
void renderAt(DesignModel& model, DesignModel::LineIter line, ToolkitServices& toolkit, ModelListener& listener) {
    CurrentGuard<DesignLine> guard(model.lines);
    model.lines.setCurrent(line);
    renderObjectLine(model, toolkit, &listener);
}

// A Splitter's child is never selected on its own and shows inside it.
void markSplitterChild(DesignLine& child) {
    child.selected = 0;
    // A Splitter inside another Splitter loses its selection like the rest, but its splitChild
    // mark is left as it was.
    if (child.kind != GadgetKind::Splitter) child.splitChild = 1;
}

// Pages and columns count as objects, but their x is a number within the owner and not a position,
// so they must stay out of any test by place.
bool isPlacedObject(const DesignLine& l, int32_t window) {
    return l.isObject && l.windowNumber == window && l.kind != GadgetKind::PanelTab &&
           l.kind != GadgetKind::ListIconColumn;
}

// The two children of a Splitter about to be drawn, first and second in line
// order: the two selected objects of the window, or else the two objects
// lying wholly inside the drawn rectangle (which are then selected). Empty
// when there are not exactly two. A selection of another size does not
// stand in the way of the rectangle: a Splitter just drawn is selected
// alone, and the next one is drawn round two others.
std::vector<DesignModel::LineIter> splitterChildren(DesignModel& model, const DrawnObject& drawn) {
    const int32_t window = model.currentWindowNumber;
    std::vector<DesignModel::LineIter> chosen;
    for (auto it : selectedLines(model, window))
        if (isPlacedObject(*it, window)) chosen.push_back(it);
    if (chosen.size() == 2) return chosen;
    chosen.clear();
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
        if (isPlacedObject(*it, window) && !it->hidden && it->x >= drawn.x && it->y >= drawn.y &&
            it->x + it->width <= drawn.x + drawn.width && it->y + it->height <= drawn.y + drawn.height)
            chosen.push_back(it);
    if (chosen.size() != 2) return {};
    for (auto it : chosen) setSelected(model, it, true);
    return chosen;
}

// The name an object brings, in the form the project writes: a variable
// has no "#", a constant has one. Empty when it is no name in that form.
std::string broughtName(std::string_view name, bool useAny) {
    std::string bare(name.starts_with('#') ? name.substr(1) : name);
    if (bare.empty()) return {};
    std::string form = useAny ? bare : "#" + bare;
    return spellingRefusal(form, useAny) == NameRefusal::None ? form : std::string();
}

}  // namespace

std::optional<DesignModel::LineIter> createObject(DesignModel& model, const DrawnObject& drawn,
                                                  ToolkitServices& toolkit, ModelListener& listener,
                                                  const NameTaken& taken) {
    const int32_t window = model.currentWindowNumber;
    if (!findKind(drawn.kind) || sourceCommand(drawn.kind).empty() || drawn.kind == GadgetKind::Window ||
        drawn.kind == GadgetKind::PanelTab || drawn.kind == GadgetKind::ListIconColumn)
        return std::nullopt;
    if (std::none_of(model.windows.begin(), model.windows.end(),
                     [&](const DesignWindow& w) { return w.number == window; }))
        return std::nullopt;

    const NewObjectDefaults defaults = newObjectDefaults(drawn.kind);
    const bool useAny = model.options.useAnyMode == 1;

    DesignLine l;
    l.kind = drawn.kind;
    l.isObject = 1;
    l.windowNumber = window;
    l.parentId = drawn.parent;
    l.x = drawn.x, l.y = drawn.y, l.width = drawn.width, l.height = drawn.height;
    const Offset offset = containerOffset(model, drawn.parent, toolkit);
    l.relX = int16_t(drawn.x - offset.x);
    l.relY = int16_t(drawn.y - offset.y);
    l.flagBits = drawn.flags;
    if (drawn.flags == 0 && defaults.verticalFlag != 0 && drawn.width < drawn.height) l.flagBits = defaults.verticalFlag;
    l.useAny = useAny ? 1 : 0;
    l.traits = drawn.kind == GadgetKind::Panel ? kPanelTraitsWhileDrawn : traitsOf(drawn.kind);
    l.caption = drawn.caption.empty() ? std::string(defaults.caption) : drawn.caption;
    l.minimum = drawn.minimum;
    l.maximum = drawn.maximum >= 0 ? drawn.maximum : defaults.maximum;
    l.third = drawn.third;
    l.splitFirst = drawn.splitFirst;
    l.splitSecond = drawn.splitSecond;
    l.fontColor = drawn.color;
    if (defaults.picture) {
        l.pictureId() = toolkit.placeholderPicture().id;
        l.maximum = nextImageNumber(model);
    }
    if (defaults.needsTwoChildren) {
        std::vector<DesignModel::LineIter> children;
        if (drawn.splitFirst.empty() || drawn.splitSecond.empty()) {
            children = splitterChildren(model, drawn);
            if (children.size() != 2) return std::nullopt;
            l.splitFirst = children[0]->constant;
            l.splitSecond = children[1]->constant;
        } else {
            for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
                if (it->isObject && it->windowNumber == window &&
                    (it->constant == drawn.splitFirst || it->constant == drawn.splitSecond))
                    children.push_back(it);
            if (children.empty()) return std::nullopt;
        }
        for (auto it : children) it->splitChild = 1;
    }
    // The name is drawn last, once nothing can stop the object being made:
    // drawing a name advances the counters.
    l.constant = broughtName(drawn.name, useAny);
    if (l.constant.empty() || taken(l.constant))
        l.constant = nextConstantName(model.catalog.entries, taken, drawn.kind, useAny);
    if (defaults.newContainer) l.containerId = newContainerNumber(model);
    if (drawn.kind == GadgetKind::Panel) l.activeTab = 1;

    const unsigned long long versionBefore = model.lines.structureVersion();
    std::vector<DesignModel::LineIter> inserted;
    auto line = model.lines.insert(insertionPoint(model, window, drawn.parent), l);
    inserted.push_back(line);
    if (model.options.eventProcedures && drawn.kind != GadgetKind::Scintilla)
        addGadgetEvent(model, line->constant, &listener);

    // The lines that come with the object stand directly below it.
    if (defaults.closeGadgetList) {
        DesignLine close;
        close.kind = GadgetKind::CloseGadgetList;
        close.windowNumber = window;
        close.parentId = line->containerId;
        close.traits = traitsOf(GadgetKind::CloseGadgetList);
        close.text = "CloseGadgetList()";
        close.viewerNote = std::string(kCloseGadgetListNotePrefix) + line->constant;
        inserted.push_back(model.lines.insert(std::next(line), close));
    }
    if (defaults.firstColumn) {
        DesignLine column;
        column.kind = GadgetKind::ListIconColumn;
        column.isObject = 1;
        column.windowNumber = window;
        column.parentId = line->containerId;
        column.x = 1;
        column.width = kFirstColumnWidth;
        column.caption = model.columnWord + "1";
        column.traits = traitsOf(GadgetKind::ListIconColumn);
        column.firstColumn = 1;
        column.viewerNote = std::string(kFirstColumnViewerNote);
        inserted.push_back(model.lines.insert(std::next(line), column));
        renderAt(model, inserted.back(), toolkit, listener);
    }
    if (defaults.scintillaSupport) addScintillaSupport(model, &listener);
    model.lines.setCurrent(line);
    renderObjectLine(model, toolkit, &listener);

    // Where the declarations end, found for an object before this one in
    // the same change, holds still when nothing but the object's own lines
    // of code came.
    if (model.lines.structureVersion() == versionBefore + inserted.size() &&
        std::all_of(inserted.begin(), inserted.end(), [](auto it) { return passesDeclarationLookups(*it); }))
        keepFoundAcross(model, versionBefore);
    model.lines.setCurrent(line);
    if (useAny)
        addGlobalName(model, line->constant);
    else
        addEnumerationEntry(model, 2);
    model.lines.setCurrent(line);
    listener.linesChanged();
    listener.objectTreeChanged();
    return line;
}

namespace {

// Inserts a panel's tab item before `close` (the panel's closing line, or the
// line after the panel), as the panel's tab number `tabs` + 1. A caption left
// empty takes the first "Tab N" none of `captions` holds. The position it
// passes follows `lastTab`, the panel's last tab so far: one more (the
// designer's 1, 2, 3 and a program's 0-based positions alike), or -1 again
// after a -1 (append); the first tab of a panel passes 1.
DesignModel::LineIter insertPanelTab(DesignModel& model, DesignModel::LineIter panel, DesignModel::LineIter close,
                                     int16_t tabs, const std::vector<std::string>& captions,
                                     const DesignLine* lastTab, int32_t containerNumber, const std::string& caption,
                                     ToolkitServices& toolkit, ModelListener& listener) {
    DesignLine tab;
    tab.kind = GadgetKind::PanelTab;
    tab.isObject = 1;
    tab.windowNumber = panel->windowNumber;
    tab.parentId = panel->containerId;
    tab.containerId = containerNumber;
    tab.constant = panel->constant;
    tab.useAny = panel->useAny;
    tab.x = int16_t(tabs + 1);
    if (lastTab) tab.x = lastTab->x < 0 ? lastTab->x : int16_t(lastTab->x + 1);
    tab.caption = caption;
    if (caption.empty()) {
        int number = tabs + 1;
        auto taken = [&](int n) {
            const std::string text = std::string(kFirstTabCaptionPrefix) + decimal(n);
            return std::find(captions.begin(), captions.end(), text) != captions.end();
        };
        while (taken(number)) ++number;
        tab.caption = std::string(kFirstTabCaptionPrefix) + decimal(number);
    }
    tab.activeTab = 1;
    tab.traits = traitsOf(GadgetKind::PanelTab);
    // Among the lines of the options block that ends the file, a new line
    // is one of them, as the next opening will read it.
    tab.optionLine = std::prev(close)->optionLine;
    auto line = model.lines.insert(close, tab);
    renderAt(model, line, toolkit, listener);
    model.lines.setCurrent(line);
    listener.linesChanged();
    listener.objectTreeChanged();
    return line;
}

// A close in another window's gadget list (a file may leave a panel open
// there) would put the page into that window when it is read, so only a
// close of the panel's own window counts.
bool closesPanel(const DesignLine& l, const DesignLine& panel) {
    return l.kind == GadgetKind::CloseGadgetList && l.parentId == panel.containerId &&
           l.windowNumber == panel.windowNumber;
}

}  // namespace

namespace {

// Where a new tab of the panel goes: before the panel's last close, or, for
// a panel never closed, which holds every line of its window below it (a
// tab put right below it would take them onto its page), at the end of
// the window's gadget list.
template <class Iter>
Iter tabPlace(Iter panel, Iter end) {
    Iter close = end;
    for (Iter it = std::next(panel); it != end; ++it)
        if (closesPanel(*it, *panel)) close = it;
    if (close != end) return close;
    for (Iter it = std::next(panel); it != end; ++it)
        if (it->kind == GadgetKind::GadgetListEnd && it->windowNumber == panel->windowNumber) return it;
    return std::next(panel);
}

}  // namespace

bool itemsReadBackAsItsOwn(const DesignModel& model, DesignModel::ConstLineIter owner) {
    if (owner->kind != GadgetKind::Panel) return true;
    const auto place = tabPlace(owner, model.lines.end());
    for (auto it = std::next(owner); it != place; ++it)
        if (it->isObject && it->kind == owner->kind && it->constant == owner->constant) return false;
    return true;
}

DesignModel::LineIter addPanelTab(DesignModel& model, DesignModel::LineIter panel, const std::string& caption,
                                  ToolkitServices& toolkit, ModelListener& listener) {
    int16_t tabs = 0;
    std::vector<std::string> captions;
    const DesignLine* lastTab = nullptr;
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it) {
        if (it->kind == GadgetKind::PanelTab && it->parentId == panel->containerId) {
            ++tabs;
            captions.push_back(it->caption);
            lastTab = &*it;
        }
    }
    const auto close = tabPlace(panel, model.lines.end());
    return insertPanelTab(model, panel, close, tabs, captions, lastTab, newContainerNumber(model), caption, toolkit,
                          listener);
}

DesignModel::LineIter addListIconColumn(DesignModel& model, DesignModel::LineIter listIcon, const std::string& title,
                                        int16_t width, ToolkitServices& toolkit, ModelListener& listener) {
    int16_t columns = 0;
    auto last = listIcon;
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
        if (it->kind == GadgetKind::ListIconColumn && it->parentId == listIcon->containerId) {
            ++columns;
            // A column a hand-written file puts in another window's lines
            // is that window's when read: the new one follows the last
            // column among its ListIcon's own window's lines.
            if (it->windowNumber == listIcon->windowNumber) last = it;
        }
    DesignLine column;
    column.kind = GadgetKind::ListIconColumn;
    column.isObject = 1;
    column.windowNumber = listIcon->windowNumber;
    column.parentId = listIcon->containerId;
    column.x = int16_t(columns + 1);
    column.width = width;
    column.caption = title.empty() ? model.columnWord + decimal(columns + 1) : title;
    column.traits = traitsOf(GadgetKind::ListIconColumn);
    column.optionLine = last->optionLine;
    // Below the last column and below the ListIcon's font line and event
    // registration that follow its columns: a column put between the
    // ListIcon and its font line would move that line out of the reach of
    // reading, which looks only a few lines up for the object.
    auto at = std::next(last);
    while (at != model.lines.end() && staysBelow(*at, *listIcon)) ++at;
    auto line = model.lines.insert(at, column);
    renderAt(model, line, toolkit, listener);
    model.lines.setCurrent(line);
    listener.previewNeeded(std::size_t(std::distance(model.lines.begin(), listIcon)));
    listener.linesChanged();
    listener.objectTreeChanged();
    return line;
}

// Gives end() when the ListIcon has no column so marked; callers must test for it before using the
// result, as paste does.
DesignModel::LineIter firstColumnOf(DesignModel& model, DesignModel::ConstLineIter listIcon) {
    const int32_t id = listIcon->containerId;
    return std::find_if(model.lines.begin(), model.lines.end(), [&](const DesignLine& l) {
        return l.kind == GadgetKind::ListIconColumn && l.firstColumn && l.parentId == id;
    });
}

// Returns true only when a page was inserted, which tells the caller that lines have been added
// and that indexes taken earlier may have shifted.
bool preparePreview(DesignModel& model, DesignModel::LineIter line, ToolkitServices& toolkit,
                    ModelListener& listener) {
    if (!line->isObject || line->kind == GadgetKind::PanelTab || line->kind == GadgetKind::ListIconColumn)
        return false;
    line->traits = traitsOf(line->kind);
    if (line->kind == GadgetKind::Splitter) {
        // Every object of the window bearing either name is marked. Lines without a constant are
        // passed over, since an unset splitFirst or splitSecond would match them.
        for (DesignLine& other : model.lines)
            if (other.isObject && other.windowNumber == line->windowNumber && !other.constant.empty() &&
                (other.constant == line->splitFirst || other.constant == line->splitSecond))
                markSplitterChild(other);
        return false;
    }
    if (line->kind != GadgetKind::Panel) return false;
    // A tab counts only with both the container number and the window of the panel, the pair that
    // prepareAllPreviews uses as its key.
    const bool hasTab = std::any_of(model.lines.begin(), model.lines.end(), [&](const DesignLine& l) {
        return l.kind == GadgetKind::PanelTab && l.parentId == line->containerId &&
               l.windowNumber == line->windowNumber;
    });
    if (hasTab) return false;
    // addPanelTab moves the current line to the new page, which the caller did not ask for.
    CurrentGuard<DesignLine> guard(model.lines);
    addPanelTab(model, line, std::string(kFirstTabCaptionPrefix) + "1", toolkit, listener);
    return true;
}

void prepareAllPreviews(DesignModel& model) {
    // A file is shown as it is: a Panel read without a page gets none here
    // (its preview shows a placeholder), so that opening and saving write
    // the bytes that were opened. Only a Panel the user draws comes with
    // its first tab (preparePreview).
    //
    // The children a Splitter names are looked up by name once for the
    // whole list, so that a file of many Splitters opens in time linear in
    // its length.
    std::unordered_map<int32_t, std::unordered_map<std::string_view, std::vector<DesignLine*>>> namedObjects;
    const bool anySplitter = std::any_of(model.lines.begin(), model.lines.end(), [](const DesignLine& l) {
        return l.kind == GadgetKind::Splitter && l.isObject;
    });
    if (anySplitter)
        for (DesignLine& l : model.lines)
            if (l.isObject && !l.constant.empty()) namedObjects[l.windowNumber][l.constant].push_back(&l);

    for (DesignLine& line : model.lines) {
        if (!line.isObject || line.kind == GadgetKind::PanelTab || line.kind == GadgetKind::ListIconColumn) continue;
        line.traits = traitsOf(line.kind);
        if (line.kind != GadgetKind::Splitter) continue;
        const auto window = namedObjects.find(line.windowNumber);
        if (window == namedObjects.end()) continue;
        for (const std::string* child : {&line.splitFirst, &line.splitSecond}) {
            if (child->empty()) continue;
            const auto named = window->second.find(*child);
            if (named == window->second.end()) continue;
            for (DesignLine* other : named->second) markSplitterChild(*other);
        }
    }
}

}  // namespace fw
