#include "core/codegen/events.h"

#include <initializer_list>
#include <string>

#include "core/codegen/line_text.h"
#include "core/codegen/source_file.h"
#include "core/model/source_line.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

using linetext::plainLine;
using linetext::withoutBlanks;
using LineIter = DesignModel::LineIter;

namespace {

// Written without blanks because it is compared with text that has had its blanks removed. It must
// stay in step with the call in kLoopDispatch.
constexpr std::string_view kDispatchCall = "CallEventFunction(Window,Event,Gadget,Type)";

// The structure, list and procedures that route each gadget's events to
// the procedure it registered.
constexpr std::string_view kSupportBlock[] = {
    "Structure FormwrightGadgets",
    "  Gadget.l",
    "  EventFunction.l",
    "EndStructure",
    "",
    "Global NewList EventProcedures.FormwrightGadgets()",
    "",
    "Procedure RegisterGadgetEvent(Gadget, *Function)",
    "",
    "  If IsGadget(Gadget)",
    "    AddElement(EventProcedures())",
    "    EventProcedures()\\Gadget        = Gadget",
    "    EventProcedures()\\EventFunction = *Function",
    "  EndIf",
    "",
    "EndProcedure",
    "",
    "Procedure CallEventFunction(Window, Event, Gadget, Type)",
    "",
    "  ForEach EventProcedures()",
    "    If EventProcedures()\\Gadget = Gadget",
    "      CallFunctionFast(EventProcedures()\\EventFunction, Window, Event, Gadget, Type)",
    "      LastElement(EventProcedures())",
    "    EndIf",
    "  Next",
    "",
    "EndProcedure",
    " ",
};

// What the main loop does with each event, after WaitWindowEvent.
constexpr std::string_view kLoopDispatch[] = {
    "  Gadget = EventGadget()",
    "  Type   = EventType()",
    "  Window = EventWindow()",
    " ",
    "  Select Event",
    "    Case #KX_Event_Gadget",
    "      CallEventFunction(Window, Event, Gadget, Type)",
    " ",
    "  EndSelect",
};

// The second line is also the marker addScintillaSupport searches for, so a block already written
// stops a second one.
constexpr std::string_view kScintillaBlock[] = {
    "CompilerIf #KX_Compiler_OS = #KX_OS_Windows",
    "InitScintilla(\"Scintilla.dll\")",
    "CompilerEndif",
    "",
    "ProcedureDLL ScintillaCallBack(Gadget, *scinotify.SCNotification)",
    "",
    "",
    "EndProcedure",
    "",
};

template <std::size_t N>
void insertBefore(CurrentList<DesignLine>& lines, LineIter before, const std::string_view (&texts)[N]) {
    // The position stays on the same following line, so successive insertions come out in table
    // order.
    for (std::string_view text : texts) lines.insert(before, plainLine(std::string(text)));
}

// Where procedures the designer adds go: before the first procedure, or
// before the first window when a hand-written file opens one above every
// procedure (its objects may go on below a procedure line, and an
// "EndProcedure" among them would end them for reading).
LineIter firstProcedureLine(CurrentList<DesignLine>& lines) {
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (it->kind == GadgetKind::Window || linetext::isProcedureCode(it->text)) return it;
    return lines.end();
}

// The bare name has no "#": "#Button_0" gives "Procedure Button_0_Event(Window, Event, Gadget,
// Type)". removeGadgetEvent compares against this exact text, spacing included.
std::string eventHeader(std::string_view bare) {
    return "Procedure " + std::string(bare) + "_Event(Window, Event, Gadget, Type)";
}
std::string registration(std::string_view name, std::string_view bare) {
    return "RegisterGadgetEvent(" + std::string(name) + ", @" + std::string(bare) + "_Event())";
}

}  // namespace

bool hasEventSupport(const DesignModel& model) {
    // The support block's own "Procedure CallEventFunction(...)" line does not match, since its
    // code begins with "Procedure"; only a call at the start of a line counts.
    for (const DesignLine& line : model.lines)
        if (startsWith(withoutBlanks(codePart(line.text)), kDispatchCall)) return true;
    return false;
}

bool addEventSupport(DesignModel& model, ModelListener* listener) {
    if (!model.options.eventProcedures || hasEventSupport(model)) return false;
    auto& lines = model.lines;
    bool inserted = false;
    {
        CurrentGuard<DesignLine> guard(lines);
        // A project whose main loop was removed never passes the test above;
        // its block must still not be written twice.
        bool blockThere = false;
        for (const DesignLine& line : lines)
            if (blankTrimmed(codePart(line.text)) == kSupportBlock[0]) blockThere = true;
        if (!blockThere) {
            auto procedure = firstProcedureLine(lines);
            if (procedure != lines.end()) {
                insertBefore(lines, procedure, kSupportBlock);
                inserted = true;
            }
        }
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            if (!startsWith(withoutBlanks(codePart(it->text)), "Event=WaitWindowEvent(")) continue;
            insertBefore(lines, std::next(it), kLoopDispatch);
            inserted = true;
            break;
        }
    }
    // The block declares its list with a "Global" line: the declarations
    // below it are counted from one further on.
    if (inserted) globalsChanged(model);
    if (inserted && listener) listener->linesChanged();
    return inserted;
}

void addGadgetEvent(DesignModel& model, std::string_view name, ModelListener* listener) {
    auto& lines = model.lines;
    if (!lines.hasCurrent()) return;
    const std::string bare = removeAll(name, "#");
    {
        CurrentGuard<DesignLine> guard(lines);
        lines.insert(std::next(lines.current()), plainLine(registration(name, bare)));
        auto procedure = firstProcedureLine(lines);
        if (procedure != lines.end()) {
            // All four lines go before the same old first procedure, so they keep this order and
            // end up directly above it.
            lines.insert(procedure, plainLine(eventHeader(bare)));
            lines.insert(procedure, plainLine("  Debug \"" + std::string(name) + "\""));
            lines.insert(procedure, plainLine("EndProcedure"));
            lines.insert(procedure, plainLine(" "));
        }
    }
    if (listener) listener->eventProcedureAdded(bare + "_Event()");
}

bool removeGadgetEvent(DesignModel& model, std::string_view name) {
    auto& lines = model.lines;
    const std::string bare = removeAll(name, "#");
    const std::string header = eventHeader(bare), registrationLine = registration(name, bare);
    bool removed = false;
    CurrentGuard<DesignLine> guard(lines);
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        // The whole trimmed code must equal the header, so a procedure whose parameter list was
        // edited is kept.
        if (blankTrimmed(codePart(it->text)) != header) continue;
        auto end = std::next(it);
        while (end != lines.end() && !startsWith(blankTrimmed(codePart(end->text)), "EndProcedure")) ++end;
        // A head without its EndProcedure would take the rest of the file
        // with it: leave such a procedure alone.
        if (end == lines.end()) break;
        // Steps past EndProcedure so that it is erased too. The loop must then stop, because the
        // iterator may already be at the end of the list.
        ++end;
        while (it != end) it = lines.erase(it);
        removed = true;
        break;
    }
    // Runs even when no procedure was removed, and goes through the whole list, so repeated
    // registrations of the gadget all go.
    for (auto it = lines.begin(); it != lines.end();) {
        if (blankTrimmed(codePart(it->text)) == registrationLine) {
            it = lines.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

bool addScintillaSupport(DesignModel& model, ModelListener* listener) {
    auto& lines = model.lines;
    for (const DesignLine& line : lines)
        if (startsWith(blankTrimmed(line.text), "InitScintilla")) return false;
    {
        CurrentGuard<DesignLine> guard(lines);
        auto procedure = lines.begin();
        while (procedure != lines.end() && !linetext::isProcedureText(procedure->text)) ++procedure;
        // Without a procedure there is no place for the block: nothing is written and the listener
        // hears nothing.
        if (procedure == lines.end()) return false;
        insertBefore(lines, procedure, kScintillaBlock);
    }
    if (listener) listener->linesChanged();
    return true;
}

}  // namespace fw
