#include "support/project_builder.h"

#include <algorithm>

#include "core/codegen/events.h"
#include "core/codegen/fonts_images.h"
#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/codegen/templates.h"
#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"

namespace fw::test {

namespace {
constexpr uint32_t kTemplateWindowFlags = 0xCC0000;
}

ProjectBuilder::ProjectBuilder(bool useAny, bool eventProcedures) {
    model.options.useAnyMode = useAny ? 1 : 0;
    model.options.eventProcedures = eventProcedures ? 1 : 0;

    for (const std::string& text : templateLines(useAny)) {
        DesignLine line;
        line.text = text;
        model.lines.append(line);
    }
    DesignWindow window;
    window.number = 1;
    window.constant = useAny ? "Window_0" : "#Window_0";
    window.title = "Window 0";
    window.x = 5, window.y = 5, window.width = 400, window.height = 200;
    window.flagBits = kTemplateWindowFlags;
    window.useAny = useAny ? 1 : 0;
    model.windows.append(window);
    model.currentWindowNumber = 1;

    auto open = std::find_if(model.lines.begin(), model.lines.end(),
                             [](const DesignLine& l) { return l.text.find("OpenWindow(") != std::string::npos; });
    open->kind = GadgetKind::Window;
    open->windowLine = 1;
    open->windowNumber = 1;
    open->constant = window.constant;
    open->useAny = window.useAny;
    auto endProcedure = std::find_if(open, model.lines.end(),
                                     [](const DesignLine& l) { return l.text.find("EndProcedure") != std::string::npos; });
    endProcedure->kind = GadgetKind::LastEndProcedure;
    DesignLine end;
    end.kind = GadgetKind::GadgetListEnd;
    end.windowNumber = 1;
    model.lines.insert(std::next(open), end);
    model.lines.setCurrent(std::prev(model.lines.end()));
    indexGlobals(model);

    writeIdeOptions(model);
    addEventSupport(model, &toolkit);
}

void ProjectBuilder::render(LineIter line) {
    CurrentGuard<DesignLine> guard(model.lines);
    model.lines.setCurrent(line);
    renderObjectLine(model, toolkit);
}

ProjectBuilder::LineIter ProjectBuilder::add(const ObjectSpec& drawn) {
    const int32_t window = model.currentWindowNumber;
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
    l.useAny = useAny ? 1 : 0;
    l.constant = nextConstantName(model.catalog.entries, model.lines, drawn.kind, useAny);
    l.traits = traitsOf(drawn.kind);
    l.caption = drawn.caption.empty() ? std::string(defaults.caption) : drawn.caption;
    l.minimum = drawn.minimum;
    l.maximum = drawn.maximum >= 0 ? drawn.maximum : defaults.maximum;
    l.third = drawn.third;
    l.splitFirst = drawn.splitFirst;
    l.splitSecond = drawn.splitSecond;
    l.fontColor = drawn.color;
    if (defaults.picture) {
        l.minimum = toolkit.placeholderPicture().id;
        l.maximum = nextImageNumber(model);
    }
    if (defaults.newContainer) l.containerId = newContainerNumber(model);
    if (drawn.kind == GadgetKind::Panel) l.activeTab = 1;
    if (drawn.kind == GadgetKind::Splitter)
        for (DesignLine& other : model.lines)
            if (other.isObject && other.windowNumber == window &&
                (other.constant == drawn.splitFirst || other.constant == drawn.splitSecond))
                other.splitChild = 1;

    auto line = model.lines.insert(insertionPoint(model, window, drawn.parent), l);
    if (model.options.eventProcedures && drawn.kind != GadgetKind::Scintilla)
        addGadgetEvent(model, line->constant, &toolkit);

    // The lines that come with the object stand directly below it.
    if (defaults.closeGadgetList) {
        DesignLine close;
        close.kind = GadgetKind::CloseGadgetList;
        close.windowNumber = window;
        close.parentId = line->containerId;
        close.traits = traitsOf(GadgetKind::CloseGadgetList);
        close.text = "CloseGadgetList()";
        close.viewerNote = std::string(kCloseGadgetListNotePrefix) + line->constant;
        model.lines.insert(std::next(line), close);
    }
    if (defaults.firstColumn) {
        DesignLine column;
        column.kind = GadgetKind::ListIconColumn;
        column.isObject = 1;
        column.windowNumber = window;
        column.parentId = line->containerId;
        column.x = 1;
        column.width = kFirstColumnWidth;
        column.caption = "Column1";
        column.traits = traitsOf(GadgetKind::ListIconColumn);
        column.firstColumn = 1;
        column.viewerNote = std::string(kFirstColumnViewerNote);
        render(model.lines.insert(std::next(line), column));
    }
    if (defaults.scintillaSupport) addScintillaSupport(model, &toolkit);
    model.lines.setCurrent(line);
    renderObjectLine(model, toolkit);
    if (defaults.firstTab) addTab(line, std::string(kFirstTabCaptionPrefix) + "1");

    model.lines.setCurrent(line);
    if (useAny)
        addGlobalName(model, line->constant);
    else
        addEnumerationEntry(model, 2);
    return line;
}

ProjectBuilder::LineIter ProjectBuilder::addTab(LineIter panel, const std::string& caption) {
    int16_t tabs = 0;
    auto close = model.lines.end();
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it) {
        if (it->kind == GadgetKind::PanelTab && it->parentId == panel->containerId) ++tabs;
        if (it->kind == GadgetKind::CloseGadgetList && it->parentId == panel->containerId) close = it;
    }
    DesignLine tab;
    tab.kind = GadgetKind::PanelTab;
    tab.isObject = 1;
    tab.windowNumber = panel->windowNumber;
    tab.parentId = panel->containerId;
    tab.containerId = newContainerNumber(model);
    tab.constant = panel->constant;
    tab.useAny = panel->useAny;
    tab.caption = caption;
    tab.x = int16_t(tabs + 1);
    tab.activeTab = 1;
    tab.traits = traitsOf(GadgetKind::PanelTab);
    auto line = model.lines.insert(close, tab);
    render(line);
    return line;
}

ProjectBuilder::LineIter ProjectBuilder::addColumn(LineIter listIcon, const std::string& title, int16_t width) {
    int16_t columns = 0;
    auto last = listIcon;
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
        if (it->kind == GadgetKind::ListIconColumn && it->parentId == listIcon->containerId) {
            ++columns;
            last = it;
        }
    DesignLine column;
    column.kind = GadgetKind::ListIconColumn;
    column.isObject = 1;
    column.windowNumber = listIcon->windowNumber;
    column.parentId = listIcon->containerId;
    column.x = int16_t(columns + 1);
    column.width = width;
    column.caption = title;
    column.traits = traitsOf(GadgetKind::ListIconColumn);
    auto line = model.lines.insert(std::next(last), column);
    render(line);
    return line;
}

ProjectBuilder::LineIter ProjectBuilder::firstColumnOf(LineIter listIcon) {
    return std::find_if(model.lines.begin(), model.lines.end(), [&](const DesignLine& l) {
        return l.kind == GadgetKind::ListIconColumn && l.firstColumn && l.parentId == listIcon->containerId;
    });
}

void ProjectBuilder::setCaption(LineIter object, const std::string& caption) {
    object->caption = caption;
    render(object);
}

void ProjectBuilder::setFont(LineIter object, const std::string& name, int32_t size, uint32_t style,
                             uint32_t color) {
    for (DesignLine& l : model.lines) l.selected = 0;
    object->selected = 1;
    model.currentWindowNumber = object->windowNumber;
    CurrentGuard<DesignLine> guard(model.lines);
    model.lines.setCurrent(object);
    applyFont(model, name, size, style, color, &toolkit);
    object->selected = 0;
}

void ProjectBuilder::setImage(LineIter object, const std::string& file, int width, int height) {
    toolkit.pictures[file] = Picture{0, width, height};
    CurrentGuard<DesignLine> guard(model.lines);
    model.lines.setCurrent(object);
    setImageFile(model, file, toolkit, &toolkit);
}

void ProjectBuilder::setWindowGeometry(int32_t windowNumber, int16_t x, int16_t y, int16_t width, int16_t height) {
    for (DesignWindow& w : model.windows)
        if (w.number == windowNumber) w.x = x, w.y = y, w.width = width, w.height = height;
    CurrentGuard<DesignLine> guard(model.lines);
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
        if (it->kind == GadgetKind::Window && it->windowLine == windowNumber) {
            model.lines.setCurrent(it);
            renderWindowLine(model);
        }
}

ProjectBuilder::LineIter ProjectBuilder::addWindow(const std::string& title, int16_t width, int16_t height,
                                                   uint32_t flags) {
    DesignWindow w;
    for (const DesignWindow& other : model.windows) w.number = std::max(w.number, other.number);
    ++w.number;
    w.useAny = int16_t(model.options.useAnyMode);
    w.constant = nextConstantName(model.catalog.entries, model.lines, GadgetKind::Window, w.useAny == 1);
    w.title = title;
    w.x = 5, w.y = 5, w.width = width, w.height = height;
    w.flagBits = flags;
    model.windows.append(w);
    model.currentWindowNumber = w.number;
    addWindowBlock(model, w);
    return model.lines.current();
}

std::string ProjectBuilder::save() {
    reindent(model);
    writeIdeOptions(model);
    return fileBody(model);
}

}  // namespace fw::test
