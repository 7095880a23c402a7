#include "core/codegen/object_line.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "core/codegen/written_call.h"
#include "core/model/design_model.h"
#include "core/model/property_field.h"
#include "core/codegen/argument_text.h"
#include "core/model/kind_table.h"
#include "core/model/source_line.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

namespace {

std::string quoted(std::string_view text) {
    std::string q;
    q.reserve(text.size() + 2);
    q += '"';
    q += text;
    q += '"';
    return q;
}

// "x, y, width, height" relative to the object's container.
std::string boxArguments(const DesignModel& model, const DesignLine& line, ToolkitServices& toolkit) {
    // The record's position is not relative to the container, so the container's offset is taken
    // off: x 110 in a container with offset 100 is written as 10. Width and height need no such
    // step.
    const Offset o = containerOffset(model, line.parentId, toolkit);
    std::string b;
    b += decimal(int(line.x) - o.x);
    b += ", ";
    b += decimal(int(line.y) - o.y);
    b += ", ";
    b += decimal(line.width);
    b += ", ";
    b += decimal(line.height);
    return b;
}

}  // namespace

std::string argumentText(const DesignModel& model, const DesignLine& line, Argument argument,
                         const DesignLine* column) {
    switch (argument) {
    case Argument::Caption: return quoted(line.caption);
    case Argument::Expression:
    case Argument::Callback: return line.caption;
    case Argument::Image: return imageArgument(line);
    case Argument::Flags:
    case Argument::KnownFlags: {
        std::string flags = flagsText(line, model.catalog.flags);
        return flags.empty() ? flags : flags.substr(2);
    }
    case Argument::Minimum: return decimal(line.minimum);
    case Argument::Maximum: return decimal(line.maximum);
    case Argument::Third: return decimal(line.third);
    case Argument::SplitFirst: return line.splitFirst;
    case Argument::SplitSecond: return line.splitSecond;
    case Argument::ColumnTitle: return quoted(column ? column->caption : std::string());
    case Argument::ColumnWidth: return decimal(column ? column->width : 0);
    case Argument::Colour: return rgbText(line.fontColor);
    case Argument::DateValue: return "Date()";
    }
    return {};
}

namespace {

// A column points to its ListIcon by holding the ListIcon's containerId as its parentId. Id 0 is
// turned away first, because it would match a first column that has no parent.
const DesignLine* firstColumnOf(const DesignModel& model, const DesignLine& listIcon) {
    if (listIcon.containerId == 0) return nullptr;
    for (const DesignLine& l : model.lines)
        if (l.kind == GadgetKind::ListIconColumn && l.firstColumn && l.parentId == listIcon.containerId) return &l;
    return nullptr;
}

// The line's code without its comment, or nothing for kinds that have no
// creation form.
bool buildCode(const DesignModel& model, DesignLine& line, ToolkitServices& toolkit, std::string& code) {
    const GadgetKind kind = line.kind;
    const KindInfo* info = findKind(kind);
    if (!info) return false;

    if (info->shape == LineShape::PanelItem) {
        code = line.indent + std::string(info->command) + line.constant + ", " + decimal(line.x) + ", " + quoted(line.caption) +
               ")";
        return true;
    }
    if (info->shape == LineShape::Column) {
        code = line.indent + std::string(info->command) + nameOf(model, line.parentId) + ", " + decimal(line.x) + ", " +
               quoted(line.caption) + ", " + decimal(line.width) + ")";
        return true;
    }

    if (info->shape != LineShape::Gadget) return false;
    const std::string_view command = info->command;

    if (info->minimumHeight != 0 && line.height < info->minimumHeight) line.height = info->minimumHeight;
    if (info->thirdInsteadOfZero != 0 && line.third == 0) line.third = info->thirdInsteadOfZero;
    if (kind == GadgetKind::ScrollArea) {
        // Reading a line stops at its first empty argument, so a scroll area
        // written without an inner size (as drawn, or as a hand-written line
        // left it) would lose its step and flags when opened, and the call
        // would not compile. It takes the inner size its preview shows:
        // twice its own.
        if (line.splitFirst.empty()) line.splitFirst = decimal(2 * line.width);
        if (line.splitSecond.empty()) line.splitSecond = decimal(2 * line.height);
    }

    const bool any = line.useAny == 1;
    std::string c = line.indent;
    if (any) c += trimBlanks(line.constant) + " = ";
    c += command;
    c += any ? std::string("#KX_Any") : line.constant;
    c += ", ";
    c += boxArguments(model, line, toolkit);

    const DesignLine* column = kind == GadgetKind::ListIcon ? firstColumnOf(model, line) : nullptr;
    for (const Argument argument : info->arguments) {
        const std::string text = argumentText(model, line, argument, column);
        switch (argument) {
        case Argument::Callback: c += " ," + text; break;
        case Argument::Flags:
        case Argument::KnownFlags:
            if (!text.empty()) c += ", " + text;
            break;
        default: c += ", " + text; break;
        }
    }
    c += ')';
    code = std::move(c);
    return true;
}

// Counts from the start of the list, so the cost grows with the position. Callers wrap it in a
// lambda, and the walk happens only if the listener asks for the index.
std::size_t indexOf(DesignModel& model, DesignModel::LineIter it) {
    return std::size_t(std::distance(model.lines.begin(), it));
}

// The text an argument of a line holds when nothing is written there: what
// the reader takes a missing argument for.
std::string_view missingArgumentText(const ArgumentRole& role) {
    using Of = ArgumentRole::Of;
    if (role.of != Of::Meaning) return "0";
    switch (role.meaning) {
    case Argument::Caption:
    case Argument::ColumnTitle: return "\"\"";
    case Argument::Image:
    case Argument::Minimum:
    case Argument::Maximum:
    case Argument::Third:
    case Argument::ColumnWidth: return "0";
    case Argument::Colour: return "RGB(0, 0, 0)";
    case Argument::DateValue: return "Date()";
    case Argument::Expression:
    case Argument::Callback:
    case Argument::Flags:
    case Argument::KnownFlags:
    case Argument::SplitFirst:
    case Argument::SplitSecond: return "";
    }
    return "";
}

// Rewrites, in the text of a line read from a file, the arguments whose
// value the record no longer holds, each in the form the designer writes
// it; every other byte stays. An argument written as code stays as it is,
// whatever the record holds: the door does not ask for such changes. False,
// and nothing changes, when the text holds no closed call of the kind.
bool renderInPlace(DesignModel& model, DesignLine& line, ToolkitServices& toolkit) {
    using Of = ArgumentRole::Of;
    const KindInfo* info = findKind(line.kind);
    const std::size_t positions = argumentPositions(line.kind);
    if (!info || positions == 0) return false;
    const std::optional<WrittenCall> call = findObjectCall(line.text, commandName(line.kind), true);
    if (!call) return false;
    // A call that goes on past the line keeps every argument but its name:
    // a renamed panel or ListIcon is still named on the lines of its tabs
    // and columns, and a renamed object on its own line.
    const bool open = !call->arguments.closed;

    // A height the line writes as code stays what reading gives for it.
    if (info->minimumHeight != 0 && line.height < info->minimumHeight && !(line.writtenAsCode & PropertyField::Height))
        line.height = info->minimumHeight;
    if (info->thirdInsteadOfZero != 0 && line.third == 0) line.third = info->thirdInsteadOfZero;
    // A flag argument written as "0" goes once a flag is set.
    if (line.extraFlags == "0" && line.flagBits != 0 && !(line.writtenAsCode & PropertyField::Flags))
        line.extraFlags.clear();

    const std::string& text = line.text;
    const bool gadget = info->shape == LineShape::Gadget;
    const bool any = gadget && line.useAny == 1;
    const Offset offset = gadget ? containerOffset(model, line.parentId, toolkit) : Offset{};
    const DesignLine* column = line.kind == GadgetKind::ListIcon ? firstColumnOf(model, line) : nullptr;
    auto wanted = [&](const ArgumentRole& role) -> std::string {
        switch (role.of) {
        case Of::Name:
            if (info->shape == LineShape::Column) return nameOf(model, line.parentId);
            return any ? std::string("#KX_Any") : line.constant;
        case Of::X: return decimal(int(line.x) - offset.x);
        case Of::Y: return decimal(int(line.y) - offset.y);
        case Of::Width: return decimal(line.width);
        case Of::Height: return decimal(line.height);
        case Of::Index: return decimal(line.x);
        case Of::Meaning: return argumentText(model, line, role.meaning, column);
        default: return {};
        }
    };
    auto differs = [&](std::string_view written, const ArgumentRole& role, const std::string& now) {
        if (role.of == Of::Meaning && role.meaning == Argument::Flags) {
            const DecodedFlags read = decodeFlags(model.catalog.flags, line.kind, written);
            return read.bits != line.flagBits || read.extra != line.extraFlags;
        }
        if (role.of == Of::Meaning && role.meaning == Argument::KnownFlags)
            return knownFlagBits(model.catalog.flags, line.kind, written) != line.flagBits;
        // What the reader never reads back is never rewritten.
        if (role.of == Of::Meaning && role.meaning == Argument::DateValue) return false;
        return !sameCode(written, now);
    };

    const std::vector<CallArguments::Span>& spans = call->arguments.spans;
    const std::size_t written = call->count(text);
    std::vector<std::string> out(spans.size());
    std::vector<bool> dropped(spans.size(), false);
    for (std::size_t i = 0; i < spans.size(); ++i) out[i] = text.substr(spans[i].begin, spans[i].end - spans[i].begin);

    // Arguments the call lacks are written when the record holds more than
    // their absence reads as, with the ones before them.
    std::size_t lastNeeded = 0;
    for (std::size_t n = written + 1; n <= positions; ++n) {
        const ArgumentRole role = argumentRole(line.kind, n);
        if (line.writtenAsCode & fieldOfRole(role)) break;
        if (wanted(role) != missingArgumentText(role)) lastNeeded = n;
    }
    if (open) lastNeeded = 0;
    std::string appended;
    for (std::size_t n = 1; n <= std::max(positions, spans.size()); ++n) {
        const ArgumentRole role = argumentRole(line.kind, n);
        if (role.of == Of::Beyond || (open && role.of != Of::Name)) continue;
        if (n > written) {
            if (n > lastNeeded) break;
            std::string now = wanted(role);
            if (now.empty()) now = "0";
            if (n <= spans.size()) {
                if (blankTrimmed(out[n - 1]).empty()) out[n - 1] = (n == 1 ? "" : " ") + now;
            } else {
                appended += ", " + now;
            }
            continue;
        }
        // A gadget's name and form are the call's head, below.
        if (gadget && role.of == Of::Name) continue;
        if (line.writtenAsCode & fieldOfRole(role)) continue;
        const std::string now = wanted(role);
        if (role.of == Of::Meaning && role.meaning == Argument::Callback) {
            // A callback is the rest of the call, commas and all, as the
            // reader takes it: the new one stands in place of all of it.
            const std::string_view rest = blankTrimmed(
                std::string_view(text).substr(spans[n - 1].begin, call->arguments.close - spans[n - 1].begin));
            if (sameCode(rest, now)) continue;
            out[n - 1] = respaced(out[n - 1], now);
            for (std::size_t later = n; later < spans.size(); ++later) dropped[later] = true;
            continue;
        }
        const std::string_view w = call->argument(text, n);
        if (!differs(w, role, now)) continue;
        if (now.empty()) {
            // Flags no longer set: the argument goes when it is the last,
            // unless what stands before it is written as code: as the last
            // argument a caption expression would take the call's closing
            // parenthesis, and the line would read as no object.
            if (n == spans.size() && !(n > 1 && (line.writtenAsCode & fieldOfRole(argumentRole(line.kind, n - 1)))))
                dropped[n - 1] = true;
            else {
                out[n - 1] = respaced(out[n - 1], "0");
                // Read back, a written 0 is a flag term of its own, which
                // the next flag set replaces.
                if (role.of == Of::Meaning && role.meaning == Argument::Flags) line.extraFlags = "0";
            }
        } else {
            out[n - 1] = respaced(out[n - 1], now);
        }
    }

    // The call's head: the variable the object is assigned to, or its
    // constant as the first argument.
    std::string head = text.substr(0, spans.front().begin);
    const bool nameFixed = (line.writtenAsCode & PropertyField::Name) != 0;
    const std::string name = trimBlanks(line.constant);
    if (gadget && call->variableForm != any && !open) {
        const std::size_t lead = std::min(text.find_first_not_of(" \t"), call->commandBegin);
        head = text.substr(0, lead);
        if (any) head += name + " = ";
        head += text.substr(call->commandBegin, spans.front().begin - call->commandBegin);
        out[0] = respaced(out[0], any ? std::string("#KX_Any") : line.constant);
    } else if (gadget && any && !nameFixed &&
               text.compare(call->nameBegin, call->nameEnd - call->nameBegin, name) != 0) {
        head = text.substr(0, call->nameBegin) + name + text.substr(call->nameEnd, spans.front().begin - call->nameEnd);
    } else if (gadget && !any && !nameFixed && call->argument(text, 1) != line.constant) {
        out[0] = respaced(out[0], line.constant);
    }

    std::string result = std::move(head);
    std::size_t last = spans.size();
    while (last > 0 && dropped[last - 1]) --last;
    for (std::size_t i = 0; i < last; ++i) {
        if (i > 0) result += ',';
        result += out[i];
    }
    result += appended;
    result.append(text, call->arguments.close, std::string::npos);
    // Everything around the call, its indentation and any blanks after it
    // included, stays as its author wrote it.
    line.text = std::move(result);
    return true;
}

// Renders one line; true when its text was rebuilt.
bool renderLine(DesignModel& model, DesignLine& line, ToolkitServices& toolkit) {
    if (line.isObject != 1) return false;
    const std::string comment = trailingComment(line.text);
    if (line.kind == GadgetKind::ListIconColumn && line.firstColumn) {
        // Folded into the ListIcon's own command; only its comment remains,
        // at the line's indentation like every other line.
        line.text = line.indent + comment;
        return true;
    }
    // A line read from a file is only ever edited in place: one whose call
    // cannot be taken apart keeps its text (its fields are all written as
    // code, so the door asks for no change of them).
    if (line.keepsText) return renderInPlace(model, line, toolkit);
    std::string code;
    if (!buildCode(model, line, toolkit, code)) return false;
    line.text = std::move(code) + comment;
    return true;
}

}  // namespace

std::string objectLineCode(const DesignModel& model, const DesignLine& line, ToolkitServices& toolkit) {
    if (line.isObject != 1) return {};
    DesignLine copy = line;  // the corrections on the way stay in the copy
    std::string code;
    if (!buildCode(model, copy, toolkit, code)) return {};
    return code;
}

void renderObjectLine(DesignModel& model, ToolkitServices& toolkit, ModelListener* listener) {
    if (!model.lines.hasCurrent()) return;
    const DesignModel::LineIter current = model.lines.current();
    DesignLine& line = *current;
    if (!renderLine(model, line, toolkit)) return;
    if (listener) listener->recordTextChanged(line, [&] { return indexOf(model, current); });

    if (line.kind != GadgetKind::ListIconColumn || !line.firstColumn) return;
    const DesignModel::LineIter owner = findContainerIter(model, line.parentId);
    // Without a ListIcon as owner the work ends here, with the column's own line already rendered
    // and announced.
    if (owner == model.lines.end() || owner->kind != GadgetKind::ListIcon) return;
    owner->caption = line.caption;
    // The ListIcon is rendered as if it were current, so anything that looks
    // at the current line sees the object being rendered.
    CurrentGuard<DesignLine> keep(model.lines);
    model.lines.setCurrent(owner);
    if (renderLine(model, *owner, toolkit) && listener)
        listener->recordTextChanged(*owner, [&] { return indexOf(model, owner); });
}

// With rows #A and #B set and extraFlags "#C" the result is ", #A | #B | #C"; with extraFlags
// alone it is ", #C".
std::string flagsText(const DesignLine& line, const FlagTable& flags) {
    std::string joined;
    for (const FlagRow* row : flags.rowsSetIn(line.kind, line.flagBits)) {
        if (!joined.empty()) joined += " | ";
        joined += row->constant;
    }
    if (!joined.empty() && !line.extraFlags.empty()) return ", " + joined + " | " + line.extraFlags;
    if (!joined.empty()) return ", " + joined;
    if (!line.extraFlags.empty()) return ", " + line.extraFlags;
    return {};
}

std::string windowFlagsText(uint32_t flagBits) {
    // Only the program's own window rows: rows the flag constants file adds
    // are not written on an open line. Composite rows count only when all of
    // their bits are set.
    std::string text;
    for (const FlagRow* row : builtInFlags().rowsSetIn(GadgetKind::Window, flagBits)) {
        text += ' ';
        text += row->constant;
        text += " |";
    }
    if (text.empty()) return "0";
    // Each row adds " #A |", so only the last bar has to go: " #A | #B |" becomes " #A | #B ",
    // with the blank at the end kept.
    text.pop_back();
    return text;
}

// Red sits in the lowest byte: 0x00FF8040 gives "RGB(64, 128, 255)". Bits above the third byte are
// ignored.
std::string rgbText(uint32_t fontColor) {
    return "RGB(" + decimal(fontColor & 255) + ", " + decimal((fontColor >> 8) & 255) + ", " +
           decimal((fontColor >> 16) & 255) + ")";
}

// Here caption holds the file name and maximum the image number: "a.bmp" with 3 gives LoadImage(3,
// "a.bmp"), or ImageID(Image3) when embedded. The empty name is tested first, so it gives "0" even
// for an embedded image.
std::string imageArgument(const DesignLine& line) {
    if (line.caption.empty()) return "0";
    if (line.includeBinary == 1) return "ImageID(Image" + decimal(line.maximum) + ")";
    return "LoadImage(" + decimal(line.maximum) + ", " + quoted(line.caption) + ")";
}

}  // namespace fw
