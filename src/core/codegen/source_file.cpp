// The file body, the options block at its end, and the procedure of each
// design window.
#include "core/codegen/source_file.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <vector>

#include "core/codegen/argument_text.h"
#include "core/codegen/line_text.h"
#include "core/codegen/object_line.h"
#include "core/codegen/written_call.h"
#include "core/model/property_field.h"
#include "core/model/source_line.h"
#include "core/text.h"
#include "core/version.h"

namespace fw {

using linetext::plainLine;

// ---------------------------------------------------------------- file body

namespace {
// A GadgetListEnd line only marks a place in the model. addWindowBlock gives it no text, so
// writing it out would put a stray blank line in the file.
bool isWritten(const DesignLine& line) {
    return line.kind != GadgetKind::GadgetListEnd && line.firstColumn != 1;
}
}  // namespace

// Joins the written lines with CR LF. The lines "A" and "B" give "A", break, "B" with no break at
// the end, while "A" and an empty last line give "A" and two breaks.
std::string fileBody(const DesignModel& model) {
    // One walk only: on a large project the walk over the list costs more
    // than growing the text now and then, so the room is guessed, not summed.
    constexpr std::size_t kRoomPerLine = 64;
    std::string out;
    out.reserve(model.lines.size() * kRoomPerLine);
    // On an empty list this wraps round to the largest value, which does no harm because the loop
    // that compares it never runs.
    const std::size_t last = model.lines.size() - 1;
    std::size_t index = 0;
    bool endsOpen = false;  // the last line written has no line break yet
    bool lastWrittenEmpty = false;
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it) {
        linetext::prefetchAhead(model.lines, it);
        const DesignLine& line = *it;
        if (isWritten(line)) {
            out += line.text;
            // The index counts unwritten lines too. When the list ends in a line that is not
            // written, the last written one is not at the last index and keeps its line break.
            endsOpen = index == last;
            if (!endsOpen) out += "\r\n";
            lastWrittenEmpty = line.text.empty();
        }
        ++index;
    }
    // Reading takes a line break at the very end for the end of the last
    // line, not for the start of an empty one; an empty last line must
    // therefore be ended, or the next reading would lose it.
    if (endsOpen && lastWrittenEmpty) out += "\r\n";
    return out;
}

// ---------------------------------------------------------------- options block

namespace {

// The lines marked as lines of the options block, in list order. Once the
// re-indenter has been over the list the block runs from its heading to the
// end of the file (it marks every line below one of the block), so it is
// then found from the end.
std::vector<DesignModel::LineIter> optionsBlock(CurrentList<DesignLine>& lines, OptionLines where) {
    std::vector<DesignModel::LineIter> block;
    if (where == OptionLines::Anywhere) {
        for (auto it = lines.begin(); it != lines.end(); ++it)
            if (it->optionLine != 0) block.push_back(it);
        return block;
    }
    for (auto it = lines.end(); it != lines.begin();) {
        --it;
        if (it->optionLine == 0) break;
        block.push_back(it);
    }
    std::reverse(block.begin(), block.end());
    assert(std::count_if(lines.begin(), lines.end(), [](const DesignLine& l) { return l.optionLine != 0; }) ==
               std::ptrdiff_t(block.size()) &&
           "an options line stands above a line that is none");
    return block;
}

}  // namespace

void writeIdeOptions(DesignModel& model, OptionLines where) {
    auto& lines = model.lines;
    CurrentGuard<DesignLine> guard(lines);
    std::vector<DesignModel::LineIter> block = optionsBlock(lines, where);
    const struct {
        std::string_view name;
        int value;
    } options[] = {
        {kOptionUseAny, model.options.useAnyMode},
        {kOptionIncludeBinary, model.options.includeBinaryBitmaps},
        {kOptionXPSkins, model.options.includeXPSkins},
    };
    for (const auto& option : options) {
        const std::string prefix = "; " + std::string(option.name);
        const std::string written = prefix + " = " + (option.value ? "1" : "0");
        bool anyOptionLine = false;
        bool rewritten = false;
        for (DesignModel::LineIter line : block) {
            if (line->optionLine != 1) continue;
            anyOptionLine = true;
            if (startsWith(line->text, prefix)) {
                line->text = written;
                rewritten = true;
            }
        }
        if (!anyOptionLine) {
            DesignLine heading = plainLine(std::string(kOptionsHeading) + " = " + std::string(kVersionText));
            heading.optionLine = 1;
            block.push_back(lines.append(std::move(heading)));
        }
        if (!rewritten) {
            DesignLine line = plainLine(written);
            line.optionLine = 1;
            block.push_back(lines.append(std::move(line)));
        }
    }
}

// ---------------------------------------------------------------- windows

int windowOrdinal(const DesignModel& model, int32_t windowNumber) {
    return windowNumber - firstWindowNumber(model.mdiLayout);
}

namespace {

// ", x, y, width, height, "title", flags" and the extra arguments.
std::string windowArguments(const DesignWindow& window) {
    // The text starts with a comma because the caller has already written the first argument, and
    // it ends with the parenthesis that closes OpenWindow.
    std::string out = ", " + decimal(window.x) + ", " + decimal(window.y) + ", " + decimal(window.width) + ", " +
                      decimal(window.height) + ", \"" + window.title + "\", " + windowFlagsText(window.flagBits);
    if (!window.extraArgs.empty()) out += ", " + window.extraArgs;
    return out + ")";
}

// What stands before a window's variable on its open line when the line
// declares it ("Global "), as written; "" when it declares nothing. The
// window's name is the variable alone, and writing the line again keeps the
// declaration.
std::string declarationBefore(std::string_view text) {
    std::string_view left = text.substr(0, text.find("OpenWindow("));
    const std::size_t equals = left.rfind('=');
    if (equals == std::string_view::npos) return {};
    left = left.substr(0, equals);
    std::size_t begin = 0, end = left.size();
    while (begin < end && (left[begin] == ' ' || left[begin] == '\t')) ++begin;
    while (end > begin && (left[end - 1] == ' ' || left[end - 1] == '\t')) --end;
    left = left.substr(begin, end - begin);
    const std::string name = declaredName(left);
    if (name.empty() || name.size() >= left.size()) return {};
    return std::string(left.substr(0, left.size() - name.size()));
}

DesignWindow* windowNumbered(DesignModel& model, int32_t number) {
    for (DesignWindow& w : model.windows)
        if (w.number == number) return &w;
    return nullptr;
}

}  // namespace

std::string newOpenWindowLine(const DesignWindow& window) {
    // This form opens no If, so addWindowBlock writes an Endif only for the other form.
    if (window.useAny == 1) return window.constant + " = OpenWindow(#KX_Any" + windowArguments(window);
    return "  If OpenWindow(" + window.constant + windowArguments(window);
}

void addWindowBlock(DesignModel& model, const DesignWindow& window) {
    auto& lines = model.lines;
    bool afterProcedure = false;
    for (auto it = lines.end(); it != lines.begin();) {
        --it;
        if (it->kind == GadgetKind::LastEndProcedure) {
            it->kind = GadgetKind::Plain;
            lines.setCurrent(it);
            afterProcedure = true;
            break;
        }
    }
    if (!afterProcedure) {
        // Without a window procedure's end to follow, the current line may
        // stand among another window's objects, which would then be read
        // as the new window's. The block goes after the last line before
        // the options block, past every window, and stays part of the
        // program the Code Viewer shows.
        auto before = lines.begin();
        while (before != lines.end() && !before->optionLine) ++before;
        lines.setCurrent(before == lines.begin() ? lines.end() : std::prev(before));
        // A hand-edited file may go on with a window's objects below the
        // options heading: the block then goes after the last window's
        // objects, or it would take them over.
        for (auto it = before; it != lines.end(); ++it)
            if (it->kind == GadgetKind::GadgetListEnd) lines.setCurrent(it);
    }
    const std::string ordinal = decimal(windowOrdinal(model, window.number));
    lines.insertAfterCurrent(plainLine(""));
    lines.insertAfterCurrent(plainLine("Procedure Open_Window_" + ordinal + "()"));

    DesignLine open = plainLine(newOpenWindowLine(window));
    open.kind = GadgetKind::Window;
    open.windowLine = uint8_t(window.number);
    open.windowNumber = window.number;
    open.constant = window.constant;
    open.useAny = window.useAny;
    auto openLine = lines.insertAfterCurrent(std::move(open));

    DesignLine end;
    end.kind = GadgetKind::GadgetListEnd;
    end.windowNumber = window.number;
    if (window.useAny == 1) {
        addGlobalName(model, window.constant);
        lines.insertAfterCurrent(std::move(end));
    } else {
        addEnumerationEntry(model, 1, window.constant);
        lines.insertAfterCurrent(std::move(end));
        lines.insertAfterCurrent(plainLine("  Endif"));
    }
    DesignLine endProcedure = plainLine("EndProcedure");
    endProcedure.kind = GadgetKind::LastEndProcedure;
    lines.insertAfterCurrent(std::move(endProcedure));
    lines.insertAfterCurrent(plainLine(""));
    lines.insertAfterCurrent(plainLine("Open_Window_" + ordinal + "()"));
    lines.setCurrent(openLine);
}

namespace {

// An open line read from a file: only the arguments whose value the window
// no longer holds are rewritten, as the designer writes them; the window's
// name, its position given as a sum, a title built from an expression, the
// arguments after the flags and whatever follows the call stay as written.
// False, and nothing changes, when the line holds no closed call in the
// window's form.
bool renderWindowInPlace(DesignLine& line, const DesignWindow& window) {
    const std::optional<WrittenCall> call = findWindowCall(line.text);
    if (!call || call->variableForm != (window.useAny == 1)) return false;
    const std::string& text = line.text;
    const std::vector<CallArguments::Span>& spans = call->arguments.spans;
    const std::size_t written = call->count(text);
    std::vector<std::string> out(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) out[i] = text.substr(spans[i].begin, spans[i].end - spans[i].begin);

    const std::string flags = windowFlagsText(window.flagBits);
    const std::string wanted[] = {
        window.useAny == 1 ? std::string("#KX_Any") : window.constant,
        decimal(window.x),
        decimal(window.y),
        decimal(window.width),
        decimal(window.height),
        "\"" + window.title + "\"",
        trimBlanks(flags),
    };
    std::string appended;
    for (std::size_t n = 1; n <= 7; ++n) {
        const ArgumentRole role = argumentRole(GadgetKind::Window, n);
        const std::string& now = wanted[n - 1];
        if (n > written) {
            // Missing arguments read as 0 and as no title.
            std::size_t last = 0;
            for (std::size_t m = n; m <= 7; ++m)
                if (wanted[m - 1] != (m == 6 ? "\"\"" : "0")) last = m;
            for (std::size_t m = n; m <= last; ++m) {
                // Added to the author's line as an author writes it.
                const std::string argument = " " + wanted[m - 1];
                if (m <= spans.size())
                    out[m - 1] = argument;
                else
                    appended += "," + argument;
            }
            break;
        }
        if (line.writtenAsCode & fieldOfRole(role)) continue;
        if (n == 1 && call->variableForm) continue;  // #KX_Any: the name stands before the "="
        const std::string_view w = call->argument(text, n);
        if (role.of == ArgumentRole::Of::WindowFlags) {
            if (knownFlagBits(builtInFlags(), GadgetKind::Window, w) == window.flagBits) continue;
            // Written as the designer writes it, it takes the new flags the
            // same way; written otherwise, it keeps its own blanks.
            out[n - 1] = out[n - 1] == " " + windowFlagsText(knownFlagBits(builtInFlags(), GadgetKind::Window, w))
                             ? " " + flags
                             : respaced(out[n - 1], now);
            continue;
        }
        if (!sameCode(w, now)) out[n - 1] = respaced(out[n - 1], now);
    }

    std::string result;
    if (call->variableForm && !(line.writtenAsCode & PropertyField::Name) &&
        text.compare(call->nameBegin, call->nameEnd - call->nameBegin, window.constant) != 0)
        result = text.substr(0, call->nameBegin) + window.constant +
                 text.substr(call->nameEnd, spans.front().begin - call->nameEnd);
    else
        result = text.substr(0, spans.front().begin);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (i > 0) result += ',';
        result += out[i];
    }
    result += appended;
    result.append(text, call->arguments.close, std::string::npos);
    line.text = std::move(result);
    return true;
}

}  // namespace

bool renderWindowLine(DesignModel& model) {
    auto& lines = model.lines;
    if (!lines.hasCurrent()) return false;
    DesignLine& line = lines.currentItem();
    const std::size_t at = line.text.find("OpenWindow(");
    if (at == std::string::npos) return false;
    if (line.text.find(';') < at) return false;
    const DesignWindow* window = windowNumbered(model, line.windowLine);
    if (!window) window = windowNumbered(model, model.currentWindowNumber);
    if (!window) return false;
    // A line read from a file is only ever edited in place.
    if (line.keepsText) return renderWindowInPlace(line, *window);
    const std::string comment = trailingComment(line.text);
    if (window->useAny == 1)
        line.text = line.indent + declarationBefore(line.text) + window->constant + " = OpenWindow(#KX_Any" +
                    windowArguments(*window) + comment;
    else
        line.text = line.text.substr(0, at + 11) + window->constant + windowArguments(*window) + comment;
    return true;
}

}  // namespace fw
