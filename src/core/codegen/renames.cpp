// Renaming objects and windows, and moving an object between constant form
// and #KX_Any form: every line that names the object follows.
#include "core/codegen/line_text.h"
#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/model/kind_table.h"
#include "core/model/source_line.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

using linetext::trimmedCode;
using linetext::withoutBlanks;
using LineIter = DesignModel::LineIter;

namespace {

std::string eventHeader(std::string_view bare) {
    return "Procedure " + std::string(bare) + "_Event(Window, Event, Gadget, Type)";
}
std::string registration(std::string_view name, std::string_view bare) {
    return "RegisterGadgetEvent(" + std::string(name) + ", @" + std::string(bare) + "_Event())";
}
std::string debugLine(std::string_view name) { return "Debug \"" + std::string(name) + "\""; }

// The event procedure head, its registration and its Debug line.
void renameEventLines(DesignModel& model, std::string_view oldName, std::string_view newName) {
    const std::string n = newName.empty() ? std::string("_") : std::string(newName);
    const std::string oldBare = removeAll(oldName, "#"), newBare = removeAll(n, "#");
    const std::string oldHeader = eventHeader(oldBare), oldRegistration = registration(oldName, oldBare),
                      oldDebug = debugLine(oldName);
    for (DesignLine& line : model.lines) {
        // Cheap filter first: every one of these lines mentions the bare name.
        if (line.text.find(oldBare) == std::string::npos) continue;
        const std::string code = trimmedCode(line.text);
        std::string replacement;
        if (code == oldHeader)
            replacement = eventHeader(newBare);
        else if (code == oldRegistration)
            replacement = registration(n, newBare);
        else if (code == oldDebug)
            replacement = debugLine(n);
        else
            continue;
        line.text = line.indent + replacement + trailingComment(line.text);
    }
}

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    return out;
}

// The declaration of the name: its slot of a "Global" line in #KX_Any form,
// its Enumeration entry in constant form.
void renameDeclaration(DesignModel& model, const DesignLine& owner, std::string_view oldName,
                       std::string_view newName) {
    if (owner.useAny == 1) {
        if (owner.globalLine == 0) return;
        for (DesignLine& line : model.lines) {
            if (&line == &owner || line.globalLine != owner.globalLine || !linetext::isGlobalLine(line.text)) continue;
            auto names = linetext::globalNames(codePart(line.text));
            if (owner.globalSlot < 1 || std::size_t(owner.globalSlot) > names.size()) return;
            names[std::size_t(owner.globalSlot - 1)] = std::string(newName);
            // The comment stays: it may carry the lock mark or the user's note.
            line.text = "Global " + joinNames(names) + trailingComment(line.text);
            return;
        }
        return;
    }
    bool inside = false;
    for (DesignLine& line : model.lines) {
        std::string_view t = blankTrimmed(line.text);
        if (startsWith(t, "EndEnumeration")) {
            inside = false;
        } else if (startsWith(t, "Enumeration")) {
            inside = true;
        } else if (inside && blankTrimmed(codePart(line.text)) == oldName) {
            line.text = "  " + std::string(newName) + trailingComment(line.text);
            return;
        }
    }
}

void renderLine(DesignModel& model, LineIter it, ToolkitServices& toolkit) {
    CurrentGuard<DesignLine> guard(model.lines);
    model.lines.setCurrent(it);
    renderObjectLine(model, toolkit);
}

// Every line besides the declaration that names the object: the note of its
// CloseGadgetList line, its event lines, a Panel's tabs, a ListIcon's
// columns, its font line and the Splitters holding it. The object takes the
// new name.
void renameReferences(DesignModel& model, LineIter object, std::string_view oldName, std::string_view newName,
                      ToolkitServices& toolkit) {
    const int32_t container = object->containerId;
    const std::string fontProbe = "SetGadgetFont(" + std::string(oldName) + ",";
    bool fontLineDone = false;
    for (DesignLine& line : model.lines) {
        if (container != 0 && line.kind == GadgetKind::CloseGadgetList && line.parentId == container)
            line.viewerNote = std::string(kCloseGadgetListNotePrefix) + std::string(newName);
        if (!fontLineDone && startsWith(blankTrimmed(line.text), fontProbe)) {
            // Without this the font assignment would name a gadget that no
            // longer exists, and the font would be lost on the next open.
            const std::size_t at = line.text.find(fontProbe);
            line.text.replace(at, fontProbe.size(), "SetGadgetFont(" + std::string(newName) + ",");
            fontLineDone = true;
        }
    }
    renameEventLines(model, oldName, newName);
    object->constant = std::string(newName);

    auto& lines = model.lines;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it == object || !it->isObject) continue;
        const bool child = container != 0 && it->parentId == container;
        if (child && it->kind == GadgetKind::PanelTab) {
            it->constant = std::string(newName);
            it->useAny = object->useAny;
            renderLine(model, it, toolkit);
        } else if (child && it->kind == GadgetKind::ListIconColumn) {
            renderLine(model, it, toolkit);
        } else if (it->kind == GadgetKind::Splitter && it->windowNumber == object->windowNumber &&
                   (it->splitFirst == oldName || it->splitSecond == oldName)) {
            if (it->splitFirst == oldName) it->splitFirst = std::string(newName);
            if (it->splitSecond == oldName) it->splitSecond = std::string(newName);
            renderLine(model, it, toolkit);
        }
    }
}

DesignWindow* windowNumbered(DesignModel& model, int32_t number) {
    for (DesignWindow& w : model.windows)
        if (w.number == number) return &w;
    return nullptr;
}

}  // namespace

bool renameObject(DesignModel& model, std::string_view newName, ToolkitServices& toolkit, ModelListener* listener) {
    auto& lines = model.lines;
    if (!lines.hasCurrent() || !lines.currentItem().isObject) return false;
    auto object = lines.current();
    const std::string oldName = object->constant;
    if (oldName == newName) return false;
    renameDeclaration(model, *object, oldName, newName);
    renameReferences(model, object, oldName, newName, toolkit);
    indexGlobals(model);
    if (listener) listener->linesChanged();
    return true;
}

bool switchForm(DesignModel& model, bool toAny, ToolkitServices& toolkit, ModelListener* listener) {
    auto& lines = model.lines;
    if (!lines.hasCurrent() || !lines.currentItem().isObject) return false;
    auto object = lines.current();
    if ((object->useAny == 1) == toAny) return false;
    const std::string oldName = object->constant;
    object->useAny = toAny ? 1 : 0;
    if (toAny)
        removeEnumerationEntry(model, oldName);
    else
        removeGlobalSlot(model);
    std::string newName = removeAll(oldName, "#");
    if (!toAny) newName = "#" + newName;
    renameReferences(model, object, oldName, newName, toolkit);
    if (toAny)
        addGlobalName(model, newName);
    else
        addEnumerationEntry(model, 2, newName);
    renderObjectLine(model, toolkit);
    if (listener) {
        listener->linesChanged();
        // The Objects viewer lists an object without caption by its name.
        if (object->caption.empty()) listener->objectTreeChanged();
    }
    return true;
}

bool renameWindow(DesignModel& model, std::string_view newName, ModelListener* listener) {
    auto& lines = model.lines;
    if (!lines.hasCurrent()) return false;
    auto open = lines.current();
    DesignWindow* window = windowNumbered(model, open->windowLine);
    if (!window) return false;
    const std::string oldName = window->constant;
    if (oldName == newName) return false;
    renameEventLines(model, oldName, newName);
    DesignLine owner = *open;  // the declaration follows the window's form
    owner.useAny = window->useAny;
    renameDeclaration(model, owner, oldName, newName);

    // Files of other tools open the window with "If #Window" and make its
    // gadget list with CreateGadgetList; those lines name the window too.
    const std::string oldIf = "If" + withoutBlanks(oldName);
    for (auto it = open; it != lines.end(); ++it) {
        if (startsWith(withoutBlanks(it->text), "EndProcedure")) break;
        const std::string code = withoutBlanks(codePart(it->text));
        const std::string comment = trailingComment(it->text);
        if (code == oldIf) {
            it->text = "  If " + std::string(newName) + comment;
        } else if (startsWith(code, "IfCreateGadgetList(WindowID")) {
            it->text = "    If CreateGadgetList(WindowID(" + std::string(newName) + "))" + comment;
            break;
        } else if (startsWith(code, "CreateGadgetList(WindowID")) {
            it->text = "    CreateGadgetList(WindowID(" + std::string(newName) + "))" + comment;
            break;
        }
    }
    window->constant = std::string(newName);
    open->constant = std::string(newName);
    renderWindowLine(model);
    indexGlobals(model);
    if (listener) listener->linesChanged();
    return true;
}

}  // namespace fw
