#include "core/files/source_reader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/codegen/argument_text.h"
#include "core/codegen/fonts_images.h"
#include "core/codegen/source_file.h"
#include "core/codegen/written_call.h"
#include "core/model/design_model.h"
#include "core/model/hidden_marks.h"
#include "core/model/kind_entry.h"
#include "core/model/kind_table.h"
#include "core/model/source_line.h"
#include "core/files/line_splitter.h"
#include "core/files/object_decoder.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// True when `what` occurs in the text before its first ";" (any ";", quoted
// or not), or anywhere when the text has none.
bool containsBeforeSemicolon(std::string_view text, std::string_view what) {
    std::size_t at = text.find(what);
    if (at == npos) return false;
    std::size_t semicolon = text.find(';');
    return semicolon == npos || at < semicolon;
}


// Position of the first "=" outside double quotes.
std::size_t findAssignment(std::string_view text) { return findOutsideQuotes(text, '='); }

// ---------------------------------------------------------------- passes

// Index of the options heading, or the number of lines when there is none;
// from the heading to the end of the file every line belongs to the block.
std::size_t optionsHeading(const std::vector<std::string_view>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (startsWith(lines[i], kOptionsHeading)) return i;
    return lines.size();
}

void readProjectOptions(DesignModel& model, const std::vector<std::string_view>& lines, std::size_t heading) {
    struct Option {
        std::string_view key;
        int* value;
    };
    const std::array<Option, 3> options{{
        {"FW_UseKX_Any", &model.options.useAnyMode},
        {"FW_IncludeBinaryBitmaps", &model.options.includeBinaryBitmaps},
        {"FW_IncludeXPskins", &model.options.includeXPSkins},
    }};
    for (std::size_t i = heading; i < lines.size(); ++i) {
        const std::string_view text = lines[i];
        if (!startsWith(text, "; ")) continue;
        for (const Option& option : options)
            if (startsWith(text.substr(2), option.key)) *option.value = readNumber(stringField(text, 2, '='));
    }
}

void readBaseLanguageTexts(DesignModel& model, const std::vector<std::string_view>& lines) {
    model.baseLanguageTexts.clear();
    bool collecting = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view trimmed = blankTrimmed(lines[i]);
        if (startsWith(trimmed, "DataSection")) {
            // Only a section that opens with the label holds the texts.
            if (++i == lines.size()) break;
            if (startsWith(blankTrimmed(lines[i]), "BaseLanguage:")) collecting = true;
        } else if (startsWith(trimmed, "EndDataSection")) {
            collecting = false;
        } else if (collecting) {
            model.baseLanguageTexts.push_back(quotedText(trimmed));
        }
    }
}

void readFonts(DesignModel& model, const std::vector<std::string_view>& lines) {
    model.fonts.clear();
    for (std::string_view text : lines) {
        const std::string_view trimmed = blankTrimmed(text);
        std::size_t call = trimmed.find("LoadFont(");
        if (call == npos || !containsBeforeSemicolon(trimmed, "LoadFont(")) continue;
        FontEntry font;
        font.variable = stringField(trimmed, 1, ' ');
        if (font.variable == "Global") font.variable = stringField(trimmed, 2, ' ');
        const std::vector<std::string_view> fields = splitArguments(codeText(trimmed.substr(call + 9)));
        for (std::size_t n = 0; n < fields.size() && n < 4; ++n) {
            const std::string_view field = blankTrimmed(fields[n]);
            if (field.empty()) break;
            switch (n) {
            case 0: font.number = readNumber(field); break;
            case 1: font.name = quotedText(field); break;
            case 2: font.size = readNumber(field); break;
            case 3:
                if (field.find("#KX_Font_Bold") != npos) font.style |= 256;
                if (field.find("#KX_Font_Italic") != npos) font.style |= 512;
                if (field.find("#KX_Font_Underline") != npos) font.style |= 4;
                break;
            }
        }
        model.fonts.push_back(std::move(font));
    }
}

int32_t nextWindowNumber(const DesignModel& model) {
    int32_t number = firstWindowNumber(model.mdiLayout);
    for (const DesignWindow& w : model.windows) number = std::max(number, w.number + 1);
    return number;
}

// True when the call name stands somewhere in the code as the right side of
// an assignment: right after an "=", blanks aside, and outside double
// quotes. A name that merely holds the call's name
// ("AddGadgetItem(Panel_PanelGadget, ...)", a caption "ButtonGadget", a
// caption "a = ButtonGadget(") is not a call of it.
bool assignsCall(std::string_view head, std::string_view call) {
    std::size_t quotes = 0, counted = 0;  // the double quotes before `counted`
    for (std::size_t at = head.find(call); at != npos; at = head.find(call, at + 1)) {
        for (; counted < at; ++counted)
            if (head[counted] == '"') ++quotes;
        if (quotes % 2 == 1) continue;  // inside a string
        std::size_t before = at;
        while (before > 0 && (head[before - 1] == ' ' || head[before - 1] == '\t')) --before;
        if (before > 0 && head[before - 1] == '=') return true;
    }
    return false;
}

// A window's opening line: "If OpenWindow(#Window_0, x, y, w, h, "title", flags)"
// or "Window_0 = OpenWindow(#KX_Any, ...)": the window it opens, not yet
// numbered. Nothing when the call has fewer than seven arguments: then it
// opens no window.
std::optional<DesignWindow> windowCallOf(const FlagTable& flags, std::string_view code) {
    // In variable form the call's result is assigned; an "=" elsewhere (a
    // statement after a colon, a comparison in an argument) assigns no
    // window, and taking the text before it as the name would give a name
    // the line could not be written back with.
    const bool variableForm = assignsCall(code, "OpenWindow(");
    // The call may stand after other code on its line ("If IsWindow(0) Or
    // OpenWindow(#Window_0, ..."): whether it opens a window is told by the
    // comma fields from the call on, so commas of what stands before it
    // count for nothing. They are the name, the box and the title; the flags
    // may be left out, as the language allows, and the window then has none.
    const std::size_t at = code.find("OpenWindow(");
    if (at == npos) return std::nullopt;
    {
        const std::vector<std::string_view> parts = splitArguments(code.substr(at));
        std::size_t filled = 0;
        while (filled < parts.size() && !blankTrimmed(parts[filled]).empty()) ++filled;
        if (filled < 6) return std::nullopt;
    }
    // The values come from the call as the language reads it: a comma in a
    // nested call, or in what follows the call, separates none of them.
    const CallArguments call = splitCall(code, at + 10);
    auto argument = [&](std::size_t n) {
        if (n == 0 || n > call.spans.size()) return std::string();
        return trimBlanks(code.substr(call.spans[n - 1].begin, call.spans[n - 1].end - call.spans[n - 1].begin));
    };

    DesignWindow window;
    if (variableForm) {
        // "Global win = OpenWindow(...)" declares the variable win: the
        // keyword stays in the line, the window's name is the variable.
        window.constant = declaredName(code.substr(0, findAssignment(code)));
        window.useAny = 1;
    } else {
        window.constant = trimBlanks(stringField(argument(1), 1, '('));
    }
    window.x = int16_t(readNumber(argument(2)));
    window.y = int16_t(readNumber(argument(3)));
    window.width = int16_t(readNumber(argument(4)));
    window.height = int16_t(readNumber(argument(5)));
    window.title = quotedText(argument(6));
    window.flagBits = knownFlagBits(flags, GadgetKind::Window, argument(7));
    if (call.spans.size() >= 8) {
        // Everything after the flags is kept, however many arguments it
        // holds, up to the call's closing parenthesis.
        window.extraArgs = trimBlanks(code.substr(call.spans[7].begin, call.close - call.spans[7].begin));
    }
    return window;
}

// Makes the window an open line opens the model's next and current window.
void addWindowOf(DesignModel& model, DesignLine& line, DesignWindow window) {
    window.number = nextWindowNumber(model);
    line.kind = GadgetKind::Window;
    line.windowLine = uint8_t(window.number);
    line.windowNumber = window.number;
    line.constant = window.constant;
    line.useAny = window.useAny;
    const std::optional<WrittenCall> written = findWindowCall(line.text);
    line.writtenAsCode = written ? windowFieldsWrittenAsCode(line.text, *written) : allFieldsWrittenAsCode();
    model.currentWindowNumber = window.number;
    model.windows.append(std::move(window));
}

// "SetGadgetFont(#Button_0, FontID1)": the object named, when it stands among
// the four lines above, takes the font the variable was loaded with. Of two
// objects of that name there, the nearer one does: the later call makes
// the gadget the font goes to, and each font line then has one object,
// the one the designer writes it for.
void readFontAssignment(DesignModel& model, DesignModel::LineIter at, std::string_view working,
                        const std::unordered_map<std::string, const FontEntry*>& fontByVariable) {
    std::size_t open = working.find('(');
    if (open == npos) return;
    std::string_view inside = working.substr(open + 1);
    inside = inside.substr(0, inside.find_first_of("()"));
    const std::string name = trimBlanks(stringField(inside, 1, ','));
    const std::string variable = trimBlanks(stringField(inside, 2, ','));
    auto font = fontByVariable.find(variable);
    if (font == fontByVariable.end()) return;
    auto it = at;
    for (int back = 0; back < kFontLineReach && it != model.lines.begin(); ++back) {
        --it;
        if (it->constant != name || !it->isObject || !takesFont(it->kind)) continue;
        it->fontStyle = font->second->style;
        it->fontSize = font->second->size;
        it->fontName = font->second->name;
        return;
    }
}

// The command-table entry a line of a window section calls, if any, and
// whether it names its constant (the text begins with the call) or assigns
// a variable (the call stands anywhere before a ";", assigned).
bool matchCommand(std::string_view working, std::size_t& entry, CallForm& form) {
    const std::string_view head = working.substr(0, working.find(';'));
    // Every call name holds "Gadget"; most lines are settled by that alone.
    if (head.find("Gadget") == npos) return false;
    const auto table = commandTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (startsWith(working, table[i])) {
            entry = i;
            form = CallForm::Constant;
            return true;
        }
        if (findAssignedCall(head, table[i]) != npos) {
            entry = i;
            form = CallForm::Variable;
            return true;
        }
    }
    return false;
}

// The names of the calls that create a gadget the designer knows.
const std::unordered_set<std::string_view>& creationCalls() {
    static const std::unordered_set<std::string_view> calls = [] {
        std::unordered_set<std::string_view> found;
        const auto table = commandTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (lineShape(commandKind(i)) == LineShape::Gadget) found.insert(table[i]);
        return found;
    }();
    return calls;
}

bool isNamePart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Whether the code of a line calls a gadget's creation: a call the designer
// knows by name, or any "...Gadget(#KX_Any" (only a creation takes a number
// the language gives out). A line that does so and was not read as an
// object makes a gadget the design cannot show. Text in quotes is no call.
// Most lines hold no "Gadget" followed by "(", and are settled by a search.
bool createsGadget(std::string_view code) {
    constexpr std::string_view kSuffix = "Gadget";
    for (std::size_t at = code.find(kSuffix); at != npos; at = code.find(kSuffix, at + 1)) {
        std::size_t open = at + kSuffix.size();
        while (open < code.size() && (code[open] == ' ' || code[open] == '\t')) ++open;
        if (open == code.size() || code[open] != '(') continue;
        std::size_t begin = at;
        while (begin > 0 && isNamePart(code[begin - 1])) --begin;
        if (std::count(code.begin(), code.begin() + std::ptrdiff_t(begin), '"') % 2 != 0) continue;
        const std::string_view name = code.substr(begin, at + kSuffix.size() - begin);
        if (creationCalls().count(name)) return true;
        if (startsWith(blankTrimmed(code.substr(open + 1)), "#KX_Any")) return true;
    }
    return false;
}

// What a line is to the reader, asked in this order: a comment line, a
// window's open line, the end of a window procedure, a font assignment, a
// call of the command table inside a window procedure, or anything else.
// The window an open line opens, or the command and form of a call, are
// filled in.
enum class LineRole { Comment, OpensWindow, EndsProcedure, AssignsFont, CallsCommand, Other };

// `working` is the line's text and `code` its code (codeText), both trimmed
// of blanks.
LineRole roleOf(const FlagTable& flags, std::string_view working, std::string_view code, bool inWindowSection,
                std::optional<DesignWindow>& window, std::size_t& entry, CallForm& form) {
    if (startsWith(working, ";")) return LineRole::Comment;
    if (code.find("OpenWindow(") != npos && (window = windowCallOf(flags, code))) return LineRole::OpensWindow;
    if (inWindowSection && containsBeforeSemicolon(working, "EndProcedure")) return LineRole::EndsProcedure;
    if (startsWith(working, "SetGadgetFont")) return LineRole::AssignsFont;
    if (inWindowSection && matchCommand(working, entry, form)) return LineRole::CallsCommand;
    return LineRole::Other;
}

using Anchors = std::unordered_map<int32_t, DesignModel::LineIter>;

// Appends one line per source line and reads it at once, while its record is
// fresh in the caches: windows and objects, locks, font assignments. Notes
// for each window the last line its gadget list must include (its open line,
// its last object, a close that ends it), and counts the objects' names
// towards the name counters. Nothing here looks at a later line, so reading
// each line as it is appended gives what a pass over the finished list gives.
void readLinesAndObjects(DesignModel& model, const std::vector<std::string_view>& texts, std::size_t heading,
                         ObjectDecoder& decoder, Anchors& anchors) {
    std::unordered_map<std::string, const FontEntry*> fontByVariable;
    for (const FontEntry& font : model.fonts) fontByVariable[font.variable] = &font;  // the last one wins

    bool inWindowSection = false;
    DesignModel::LineIter lastProcedureEnd = model.lines.end();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto it = model.lines.emplace(model.lines.end());
        DesignLine& line = *it;
        line.text.assign(texts[i]);
        line.optionLine = i >= heading ? 1 : 0;
        // Every byte of it is its author's: edits rewrite only what they change.
        line.keepsText = 1;

        const std::string_view text = line.text;
        const std::string_view codeWithBlanks = codeText(text);
        if (text.substr(codeWithBlanks.size()).find(kLockMarker) != npos) line.locked = 1;
        const std::string_view working = blankTrimmed(text);
        const std::string_view code = blankTrimmed(codeWithBlanks);
        std::optional<DesignWindow> window;
        std::size_t entry = 0;
        CallForm form = CallForm::Constant;
        switch (roleOf(model.catalog.flags, working, code, inWindowSection, window, entry, form)) {
        case LineRole::Comment: continue;
        case LineRole::OpensWindow:
            addWindowOf(model, line, std::move(*window));
            inWindowSection = true;
            decoder.startWindow();
            break;
        case LineRole::EndsProcedure:
            // The mark names the last window procedure's end, after which a
            // new window's procedure goes; an earlier end passes it on.
            if (lastProcedureEnd != model.lines.end()) lastProcedureEnd->kind = GadgetKind::Plain;
            line.kind = GadgetKind::LastEndProcedure;
            lastProcedureEnd = it;
            inWindowSection = false;
            break;
        case LineRole::AssignsFont: readFontAssignment(model, it, working, fontByVariable); break;
        case LineRole::CallsCommand: decoder.decode(it, entry, form, working); break;
        case LineRole::Other: break;
        }
        if (!line.isObject && line.kind == GadgetKind::Plain && !line.optionLine && createsGadget(code))
            line.keptAsCode = 1;
        // Decoding a ListIcon appends its first column after the line.
        const auto last = std::prev(model.lines.end());
        if (line.kind == GadgetKind::Window) {
            anchors.try_emplace(line.windowNumber, it);
        } else if (line.isObject || line.kind == GadgetKind::CloseGadgetList) {
            auto anchor = anchors.find(line.windowNumber);
            if (anchor != anchors.end()) anchor->second = last;
        }
        for (auto counted = it; counted != model.lines.end(); ++counted)
            if (counted->isObject) countName(model.catalog.entries, counted->constant);
    }
}

// Lines the generator writes directly below an object's own line; a new
// object must not come between them and their object.
bool followsItsObject(const DesignLine& line) {
    const std::string_view trimmed = blankTrimmed(line.text);
    return line.kind == GadgetKind::Plain &&
           (startsWith(trimmed, "SetGadgetFont(") || startsWith(trimmed, "RegisterGadgetEvent("));
}

// Each window's gadget list ends after its last object, after the close of a
// gadget list that ends the window, and after the lines that belong to that
// last object: new top-level objects go before the end line.
void addGadgetListEnds(DesignModel& model, const Anchors& anchors) {
    for (const DesignWindow& window : model.windows) {
        auto anchor = anchors.find(window.number);
        if (anchor == anchors.end()) continue;
        auto after = std::next(anchor->second);
        while (after != model.lines.end() && followsItsObject(*after)) ++after;
        DesignLine end;
        end.kind = GadgetKind::GadgetListEnd;
        end.windowNumber = window.number;
        model.lines.insert(after, std::move(end));
    }
}

}  // namespace

std::optional<LineReading> readingOf(std::string_view text) {
    std::optional<DesignWindow> window;
    std::size_t entry = 0;
    CallForm form = CallForm::Constant;
    // The flags a window is opened with do not decide whether a line opens one.
    const std::string_view working = blankTrimmed(text);
    switch (roleOf(builtInFlags(), working, blankTrimmed(codeText(text)), true, window, entry, form)) {
    case LineRole::OpensWindow: return LineReading{GadgetKind::Window, window->constant, window->useAny == 1};
    case LineRole::CallsCommand: {
        const GadgetKind kind = commandKind(entry);
        if (lineShape(kind) != LineShape::Gadget) return std::nullopt;
        std::string name = callName(working, entry, form);
        if (!isName(name)) return std::nullopt;
        return LineReading{kind, std::move(name), form == CallForm::Variable};
    }
    default: return std::nullopt;
    }
}

void readProjectSource(DesignModel& model, std::string_view bytes, ToolkitServices& toolkit) {
    // The passes that only look at texts run over the raw lines; the line
    // list is walked as few times as possible, since a big project's list
    // does not fit in the processor's caches. The last line read stays the
    // current line.
    const std::vector<std::string_view> texts = splitSourceLines(bytes);
    const std::size_t heading = optionsHeading(texts);
    readProjectOptions(model, texts, heading);
    readBaseLanguageTexts(model, texts);
    readFonts(model, texts);

    ObjectDecoder decoder(model, toolkit, texts);
    Anchors anchors;
    readLinesAndObjects(model, texts, heading, decoder, anchors);
    CurrentGuard<DesignLine> keepCurrentLine(model.lines);
    addGadgetListEnds(model, anchors);
    indexGlobals(model);
    // Every panel shows its first page: what lies on the others is hidden.
    updateHiddenMarks(model);
}

}  // namespace fw
