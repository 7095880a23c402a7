// Renaming objects and windows, and moving an object between constant form
// and #KX_Any form: every line that names the object follows.
#include <algorithm>
#include <iterator>

#include "core/codegen/argument_text.h"
#include "core/codegen/fonts_images.h"
#include "core/codegen/line_text.h"
#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/codegen/written_call.h"
#include "core/model/kind_table.h"
#include "core/model/lines_by_name.h"
#include "core/model/source_line.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

using linetext::trimmedCode;
using linetext::withoutBlanks;
using LineIter = DesignModel::LineIter;

namespace {

// The lines a rename rewrote. A rename leaves every line where it was, so
// the lines are announced one by one, not the whole text; the list's log
// names them to the re-indenter, which gives texts written with a fixed
// indentation the level they stand at.
class Rewritten {
public:
    Rewritten(DesignModel& model, ModelListener* listener) : m_model(model), m_listener(listener) {}
    void add(LineIter it) {
        m_model.lines.touch(it);
        if (!m_listener) return;
        DesignModel& model = m_model;
        m_listener->recordTextChanged(*it, [&model, it] {
            return std::size_t(std::distance(model.lines.begin(), it));
        });
    }

private:
    DesignModel& m_model;
    ModelListener* m_listener;
};

std::string eventHeader(std::string_view bare) {
    return "Procedure " + std::string(bare) + "_Event(Window, Event, Gadget, Type)";
}
std::string registration(std::string_view name, std::string_view bare) {
    return "RegisterGadgetEvent(" + std::string(name) + ", @" + std::string(bare) + "_Event())";
}
std::string debugLine(std::string_view name) { return "Debug \"" + std::string(name) + "\""; }

// The event procedure head, its registration and its Debug line.
void renameEventLines(DesignModel& model, std::string_view oldName, std::string_view newName, Rewritten& out,
                      const LineLookup* lookup) {
    const std::string n = newName.empty() ? std::string("_") : std::string(newName);
    const std::string oldBare = removeAll(oldName, "#"), newBare = removeAll(n, "#");
    const std::string oldHeader = eventHeader(oldBare), oldRegistration = registration(oldName, oldBare),
                      oldDebug = debugLine(oldName);
    auto matches = [&](LineLookup::LineIter it) {
        // Cheap filter first: every one of these lines mentions the bare name.
        if (it->text.find(oldBare) == std::string::npos) return false;
        const std::string code = trimmedCode(it->text);
        return code == oldHeader || code == oldRegistration || code == oldDebug;
    };
    // The head and the registration name the procedure; a Debug line names
    // only Debug, the object's name being its text.
    auto ask = [&](std::vector<LineLookup::LineIter>& found) {
        return lookup && lookup->linesNaming(oldBare + "_Event", found) && lookup->linesNaming("Debug", found);
    };
    for (const LineIter it : findLines(model.lines, ask, matches, false)) {
        DesignLine& line = *it;
        const std::string code = trimmedCode(line.text);
        std::string replacement;
        if (code == oldHeader)
            replacement = eventHeader(newBare);
        else if (code == oldRegistration)
            replacement = registration(n, newBare);
        else
            replacement = debugLine(n);
        // The whitespace before the code stays as its author wrote it.
        const std::size_t lead = std::min(line.text.find_first_not_of(" \t"), line.text.size());
        line.text = line.text.substr(0, lead) + replacement + trailingComment(line.text);
        out.add(it);
    }
}

// Puts the name in the place of the slot-th name (1-based) of a "Global"
// line's code; false when the line has no such slot.
bool replaceGlobalSlot(std::string& text, std::size_t slot, std::string_view name) {
    const std::string_view code(text.data(), codeText(text).size());
    std::size_t at = code.find_first_not_of(" \t");
    if (at == std::string_view::npos || !startsWithIgnoreCase(code.substr(at), "Global")) return false;
    at += 6;
    for (std::size_t n = 1;; ++n) {
        const std::size_t comma = code.find(',', at);
        const std::size_t end = comma == std::string_view::npos ? code.size() : comma;
        if (n == slot) {
            std::size_t begin = at, last = end;
            while (begin < last && (code[begin] == ' ' || code[begin] == '\t')) ++begin;
            while (last > begin && (code[last - 1] == ' ' || code[last - 1] == '\t')) --last;
            if (begin == last) return false;
            text.replace(begin, last - begin, name);
            return true;
        }
        if (comma == std::string_view::npos) return false;
        at = comma + 1;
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
                       std::string_view newName, Rewritten& out, const LineLookup* lookup) {
    auto naming = [&](std::vector<LineLookup::LineIter>& found) { return lookup && lookup->linesNaming(oldName, found); };
    if (owner.useAny == 1) {
        ensureGlobalMarks(model);
        if (owner.globalLine == 0) return;
        const std::vector<LineIter> declaring = findLines(
            model.lines, naming,
            [&](LineLookup::LineIter at) {
                const DesignLine& line = *at;
                // "Global win = OpenWindow(...)" declares its variable itself:
                // the line is written again as the window's, never as a list.
                return &line != &owner && line.globalLine == owner.globalLine &&
                       linetext::isGlobalLine(line.text) && !line.isObject && line.kind != GadgetKind::Window;
            },
            true);
        for (const LineIter it : declaring) {
            DesignLine& line = *it;
            auto names = linetext::globalNames(codePart(line.text));
            if (owner.globalSlot < 1 || std::size_t(owner.globalSlot) > names.size()) return;
            // Only the name changes: the other names, the blanks between
            // them and the comment stay as the line has them.
            if (!line.keepsText || !replaceGlobalSlot(line.text, std::size_t(owner.globalSlot), newName)) {
                names[std::size_t(owner.globalSlot - 1)] = std::string(newName);
                line.text = "Global " + joinNames(names) + trailingComment(line.text);
            }
            out.add(it);
            return;
        }
        return;
    }
    // The entry: a line of just the name, inside an Enumeration block (the
    // nearest block line above it opens one).
    auto opensOrCloses = [](const DesignLine& line) {
        const std::string_view t = blankTrimmed(line.text);
        return startsWith(t, "EndEnumeration") ? -1 : startsWith(t, "Enumeration") ? 1 : 0;
    };
    auto isEntry = [&](LineLookup::LineIter at) {
        if (opensOrCloses(*at) != 0 || blankTrimmed(codePart(at->text)) != oldName) return false;
        for (LineLookup::LineIter above = at; above != model.lines.begin();)
            if (const int block = opensOrCloses(*--above); block != 0) return block > 0;
        return false;
    };
    for (const LineIter it : findLines(model.lines, naming, isEntry, true)) {
        DesignLine& line = *it;
        // A line read from a file keeps its blanks and its comment as
        // written; the designer's own lines take its form.
        if (line.keepsText)
            line.text.replace(line.text.find(oldName), oldName.size(), newName);
        else
            line.text = "  " + std::string(newName) + trailingComment(line.text);
        out.add(it);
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
                      ToolkitServices& toolkit, Rewritten& out, const LineLookup* lookup) {
    const int32_t container = object->containerId;
    const std::string fontProbe = "SetGadgetFont(" + std::string(oldName) + ",";
    // Without this the font assignment would name a gadget that no longer
    // exists, and the font would be lost on the next open. Of two objects
    // of one name, only the line reading gives to this one follows it.
    const LineIter fontLine = fontLineOf(model, object, sharesFontName(model, *object, lookup), lookup);
    if (fontLine != model.lines.end()) {
        if (const std::size_t at = fontLine->text.find(fontProbe); at != std::string::npos) {
            fontLine->text.replace(at, fontProbe.size(), "SetGadgetFont(" + std::string(newName) + ",");
            out.add(fontLine);
        }
    }
    auto inContainer = [&](std::vector<LineLookup::LineIter>& found) { return lookup && lookup->linesIn(container, found); };
    if (container != 0) {
        auto closes = [&](LineLookup::LineIter at) {
            return at->kind == GadgetKind::CloseGadgetList && at->parentId == container;
        };
        for (const LineIter it : findLines(model.lines, inContainer, closes, false)) {
            // The viewer shows the note after the line.
            it->viewerNote = std::string(kCloseGadgetListNotePrefix) + std::string(newName);
            out.add(it);
        }
    }
    renameEventLines(model, oldName, newName, out, lookup);
    // Its tabs and columns, and the Splitters naming it (their lines name
    // their two children).
    auto refersToIt = [&](LineLookup::LineIter at) {
        if (at == object || !at->isObject) return false;
        const bool child = container != 0 && at->parentId == container;
        return (child && (at->kind == GadgetKind::PanelTab || at->kind == GadgetKind::ListIconColumn)) ||
               (at->kind == GadgetKind::Splitter && at->windowNumber == object->windowNumber &&
                (at->splitFirst == oldName || at->splitSecond == oldName));
    };
    auto asked = [&](std::vector<LineLookup::LineIter>& found) {
        return lookup && (container == 0 || lookup->linesIn(container, found)) && lookup->linesNaming(oldName, found);
    };
    const std::vector<LineIter> referring = findLines(model.lines, asked, refersToIt, false);
    object->constant = std::string(newName);

    for (const LineIter it : referring) {
        const bool child = container != 0 && it->parentId == container;
        if (child && it->kind == GadgetKind::PanelTab) {
            it->constant = std::string(newName);
            it->useAny = object->useAny;
            renderLine(model, it, toolkit);
            out.add(it);
        } else if (child && it->kind == GadgetKind::ListIconColumn) {
            renderLine(model, it, toolkit);
            out.add(it);
        } else if (it->kind == GadgetKind::Splitter && it->windowNumber == object->windowNumber &&
                   (it->splitFirst == oldName || it->splitSecond == oldName)) {
            // A call that goes on past its line keeps every argument but its
            // name as written: the Splitter then holds the children its line
            // names, the old name among them.
            if (it->keepsText && !findObjectCall(it->text, commandName(it->kind))) continue;
            if (it->splitFirst == oldName) it->splitFirst = std::string(newName);
            if (it->splitSecond == oldName) it->splitSecond = std::string(newName);
            renderLine(model, it, toolkit);
            out.add(it);
        }
    }
}

DesignWindow* windowNumbered(DesignModel& model, int32_t number) {
    for (DesignWindow& w : model.windows)
        if (w.number == number) return &w;
    return nullptr;
}

}  // namespace

bool renameObject(DesignModel& model, std::string_view newName, ToolkitServices& toolkit, ModelListener* listener,
                  const LineLookup* lookup) {
    auto& lines = model.lines;
    if (!lines.hasCurrent() || !lines.currentItem().isObject) return false;
    auto object = lines.current();
    const std::string oldName = object->constant;
    if (oldName == newName) return false;
    Rewritten rewritten(model, listener);
    renameDeclaration(model, *object, oldName, newName, rewritten, lookup);
    renameReferences(model, object, oldName, newName, toolkit, rewritten, lookup);
    globalsChanged(model);
    return true;
}

bool switchForm(DesignModel& model, bool toAny, ToolkitServices& toolkit, ModelListener* listener,
                const LineLookup* lookup) {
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
    // Lines come and go as well: the whole text is announced.
    Rewritten rewritten(model, nullptr);
    renameReferences(model, object, oldName, newName, toolkit, rewritten, lookup);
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

bool renameWindow(DesignModel& model, std::string_view newName, ModelListener* listener, const LineLookup* lookup) {
    auto& lines = model.lines;
    if (!lines.hasCurrent()) return false;
    auto open = lines.current();
    DesignWindow* window = windowNumbered(model, open->windowLine);
    if (!window) return false;
    const std::string oldName = window->constant;
    if (oldName == newName) return false;
    Rewritten rewritten(model, listener);
    renameEventLines(model, oldName, newName, rewritten, lookup);
    DesignLine owner = *open;  // the declaration follows the window's form
    owner.useAny = window->useAny;
    renameDeclaration(model, owner, oldName, newName, rewritten, lookup);

    // Files of other tools open the window with "If #Window" and make its
    // gadget list with CreateGadgetList; those lines name the window too.
    const std::string oldIf = "If" + withoutBlanks(oldName);
    for (auto it = open; it != lines.end(); ++it) {
        if (startsWith(withoutBlanks(it->text), "EndProcedure")) break;
        const std::string code = withoutBlanks(codePart(it->text));
        const std::string comment = trailingComment(it->text);
        if (code == oldIf) {
            it->text = "  If " + std::string(newName) + comment;
            rewritten.add(it);
        } else if (startsWith(code, "IfCreateGadgetList(WindowID")) {
            it->text = "    If CreateGadgetList(WindowID(" + std::string(newName) + "))" + comment;
            rewritten.add(it);
            break;
        } else if (startsWith(code, "CreateGadgetList(WindowID")) {
            it->text = "    CreateGadgetList(WindowID(" + std::string(newName) + "))" + comment;
            rewritten.add(it);
            break;
        }
    }
    window->constant = std::string(newName);
    open->constant = std::string(newName);
    renderWindowLine(model);
    rewritten.add(open);
    globalsChanged(model);
    return true;
}

}  // namespace fw
