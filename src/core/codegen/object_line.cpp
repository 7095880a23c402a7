#include "core/codegen/object_line.h"

#include <iterator>

#include "core/model/design_model.h"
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
        switch (argument) {
        case Argument::Caption: c += ", " + quoted(line.caption); break;
        case Argument::Expression: c += ", " + line.caption; break;
        case Argument::Callback: c += " ," + line.caption; break;
        case Argument::Image: c += ", " + imageArgument(line); break;
        case Argument::Flags:
        case Argument::KnownFlags: c += flagsText(line, model.catalog.flags); break;
        case Argument::Minimum: c += ", " + decimal(line.minimum); break;
        case Argument::Maximum: c += ", " + decimal(line.maximum); break;
        case Argument::Third: c += ", " + decimal(line.third); break;
        case Argument::SplitFirst: c += ", " + line.splitFirst; break;
        case Argument::SplitSecond: c += ", " + line.splitSecond; break;
        case Argument::ColumnTitle: c += ", " + quoted(column ? column->caption : std::string()); break;
        case Argument::ColumnWidth: c += ", " + decimal(column ? column->width : 0); break;
        case Argument::Colour: c += ", " + rgbText(line.fontColor); break;
        case Argument::DateValue: c += ", Date()"; break;
        }
    }
    c += ')';
    code = std::move(c);
    return true;
}

std::size_t indexOf(DesignModel& model, DesignModel::LineIter it) {
    return std::size_t(std::distance(model.lines.begin(), it));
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
    if (owner == model.lines.end() || owner->kind != GadgetKind::ListIcon) return;
    owner->caption = line.caption;
    // The ListIcon is rendered as if it were current, so anything that looks
    // at the current line sees the object being rendered.
    CurrentGuard<DesignLine> keep(model.lines);
    model.lines.setCurrent(owner);
    if (renderLine(model, *owner, toolkit) && listener)
        listener->recordTextChanged(*owner, [&] { return indexOf(model, owner); });
}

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
    text.pop_back();
    return text;
}

std::string rgbText(uint32_t fontColor) {
    return "RGB(" + decimal(fontColor & 255) + ", " + decimal((fontColor >> 8) & 255) + ", " +
           decimal((fontColor >> 16) & 255) + ")";
}

std::string imageArgument(const DesignLine& line) {
    if (line.caption.empty()) return "0";
    if (line.includeBinary == 1) return "ImageID(Image" + decimal(line.maximum) + ")";
    return "LoadImage(" + decimal(line.maximum) + ", " + quoted(line.caption) + ")";
}

}  // namespace fw
