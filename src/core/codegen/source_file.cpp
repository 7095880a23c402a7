// The file body, the options block at its end, and the procedure of each
// design window.
#include "core/codegen/source_file.h"

#include "core/codegen/line_text.h"
#include "core/codegen/object_line.h"
#include "core/model/source_line.h"
#include "core/text.h"
#include "core/version.h"

namespace fw {

using linetext::plainLine;

// ---------------------------------------------------------------- file body

namespace {
bool isWritten(const DesignLine& line) {
    return line.kind != GadgetKind::GadgetListEnd && line.firstColumn != 1;
}
}  // namespace

std::string fileBody(const DesignModel& model) {
    // One walk only: on a large project the walk over the list costs more
    // than growing the text now and then, so the room is guessed, not summed.
    constexpr std::size_t kRoomPerLine = 64;
    std::string out;
    out.reserve(model.lines.size() * kRoomPerLine);
    const std::size_t last = model.lines.size() - 1;
    std::size_t index = 0;
    bool endsOpen = false;  // the last line written has no line break yet
    bool lastWrittenEmpty = false;
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it) {
        linetext::prefetchAhead(model.lines, it);
        const DesignLine& line = *it;
        if (isWritten(line)) {
            out += line.text;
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

void writeIdeOptions(DesignModel& model) {
    auto& lines = model.lines;
    CurrentGuard<DesignLine> guard(lines);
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
        for (DesignLine& line : lines) {
            if (line.optionLine != 1) continue;
            anyOptionLine = true;
            if (startsWith(line.text, prefix)) {
                line.text = written;
                rewritten = true;
            }
        }
        if (!anyOptionLine) {
            DesignLine heading = plainLine(std::string(kOptionsHeading) + " = " + std::string(kVersionText));
            heading.optionLine = 1;
            lines.append(std::move(heading));
        }
        if (!rewritten) {
            DesignLine line = plainLine(written);
            line.optionLine = 1;
            lines.append(std::move(line));
        }
    }
}

// ---------------------------------------------------------------- windows

int windowOrdinal(const DesignModel& model, int32_t windowNumber) {
    return windowNumber - (model.mdiLayout ? 20 : 1);
}

namespace {

// ", x, y, width, height, "title", flags" and the extra arguments.
std::string windowArguments(const DesignWindow& window) {
    std::string out = ", " + decimal(window.x) + ", " + decimal(window.y) + ", " + decimal(window.width) + ", " +
                      decimal(window.height) + ", \"" + window.title + "\", " + windowFlagsText(window.flagBits);
    if (!window.extraArgs.empty()) out += ", " + window.extraArgs;
    return out + ")";
}

DesignWindow* windowNumbered(DesignModel& model, int32_t number) {
    for (DesignWindow& w : model.windows)
        if (w.number == number) return &w;
    return nullptr;
}

}  // namespace

std::string newOpenWindowLine(const DesignWindow& window) {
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
    const std::string comment = trailingComment(line.text);
    if (window->useAny == 1)
        line.text = line.indent + window->constant + " = OpenWindow(#KX_Any" + windowArguments(*window) + comment;
    else
        line.text = line.text.substr(0, at + 11) + window->constant + windowArguments(*window) + comment;
    return true;
}

}  // namespace fw
