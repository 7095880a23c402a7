#include "core/project/object_decoder.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/project/argument_text.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

using K = GadgetKind;

namespace {

// Positions and sizes go into 16-bit fields, where a cast would turn 40000 into -25536; the check
// against these limits refuses such a call first.
constexpr int64_t kShortLeast = INT16_MIN, kShortMost = INT16_MAX;
constexpr int64_t kIntLeast = INT32_MIN, kIntMost = INT32_MAX;

struct Meaning {
    Argument argument;
    std::size_t part;  // within an argument that spans several
};

// What argument n (6 onwards) of a kind's creation call holds.
std::optional<Meaning> meaningOf(GadgetKind kind, std::size_t n) {
    // Adds up the widths in the kind's list, starting at argument 6. With a meaning one argument
    // wide followed by one three wide, n = 8 passes the first (6) and falls in the second (7 to 9)
    // as part 1. An n past the end of the list gives no value.
    std::size_t position = 6;
    for (const Argument meaning : creationArguments(kind)) {
        const std::size_t width = argumentWidth(meaning);
        if (n < position + width) return Meaning{meaning, n - position};
        position += width;
    }
    return std::nullopt;
}

// A caption written as a variable or an expression that the texts cannot
// answer: as the last argument it would keep the call's closing parenthesis.
bool keepsCallEnd(const std::string& argument, const std::vector<std::string>& texts) {
    // When decodeCaption hands title$) back unchanged, the bracket that ends the call would become
    // part of the caption. An argument with a quote anywhere in it does not count.
    return argument.find('"') == std::string::npos && !argument.empty() && argument.back() == ')' &&
           decodeCaption(argument, texts) == argument;
}

// A string opened in a caption argument and never closed runs to the end of
// the line, over the call's end and any comment, the lock marker included:
// the designer writes no such caption, and could not write the line back.
bool closesItsStrings(std::string_view argument) {
    return std::count(argument.begin(), argument.end(), '"') % 2 == 0;
}

}  // namespace

namespace {

// The text of the call's arguments, its comment left out.
std::string argumentText(std::string_view working, std::size_t entry, CallForm form) {
    const std::string_view name = commandTable()[entry];
    const std::string_view cut =
        form == CallForm::Constant ? working.substr(std::min(working.size(), name.size() + 1)) : working;
    return std::string(codeText(cut));
}

// The first argument of the call whose argument text and its fields are
// given.
std::string nameArgument(const std::string& text, const std::vector<std::string_view>& fields, CallForm form) {
    if (form == CallForm::Variable) return declaredName(stringField(text, 1, '='));
    return fields.empty() ? std::string() : trimBlanks(fields.front());
}

}  // namespace

std::string callName(std::string_view working, std::size_t entry, CallForm form) {
    const std::string text = argumentText(working, entry, form);
    return nameArgument(text, splitArguments(text), form);
}

struct ObjectDecoder::Call {
    DesignModel::LineIter line;
    GadgetKind kind;
    LineShape shape = LineShape::None;
    CallForm form;
    std::string name;               // the first argument
    std::size_t argumentCount = 0;  // comma fields of the call text
    std::string imageNumberText;    // number of a LoadImage( argument, pulled out before decoding
    DesignModel::LineIter firstColumn;
    bool hasFirstColumn = false;
    Offset corner;                  // window coordinates of the parent's inside
    bool isLast(std::size_t n) const { return n == argumentCount; }
};

ObjectDecoder::ObjectDecoder(DesignModel& model, ToolkitServices& toolkit,
                             const std::vector<std::string_view>& sourceLines)
    : m_model(model), m_toolkit(toolkit), m_sourceLines(sourceLines) {
    // Lines already in the model count too: new container numbers continue above the largest in
    // use, and earlier panels and ListIcons can be found by name. In an empty model the first
    // number given out is 1, which leaves 0 for the window.
    for (const DesignLine& line : model.lines) {
        m_largestContainer = std::max(m_largestContainer, line.containerId);
        m_containers.add(line);
        noteOwner(line);
    }
}

void ObjectDecoder::noteOwner(const DesignLine& line) {
    if (line.constant.empty() || !line.isObject) return;
    // A repeated name moves the entry on to the newer line, but the map keeps its first key, a
    // view of the older line's constant. That older text must therefore stay in place as well.
    if (line.kind == K::Panel) m_lastPanelByName[std::string_view(line.constant)] = &line;
    if (line.kind == K::ListIcon) m_lastListIconByName[std::string_view(line.constant)] = &line;
}

const DesignLine* ObjectDecoder::ownerNamed(const std::string& name, GadgetKind kind) const {
    const auto& owners = kind == K::Panel ? m_lastPanelByName : m_lastListIconByName;
    auto it = owners.find(name);
    return it == owners.end() ? nullptr : it->second;
}

int32_t ObjectDecoder::allocateContainer(DesignLine& line) {
    line.containerId = ++m_largestContainer;
    m_containers.add(line);
    return line.containerId;
}

void ObjectDecoder::decode(DesignModel::LineIter it, std::size_t entry, CallForm form, std::string_view working) {
    Call call;
    call.line = it;
    call.kind = commandKind(entry);
    call.form = form;
    call.shape = lineShape(call.kind);
    if (call.shape == LineShape::CloseList) {
        closeGadgetList(*it);
        return;
    }

    // Only the code carries arguments: a comment behind the call, commas and
    // all, must not turn into flags or captions.
    std::string text = argumentText(working, entry, form);
    std::vector<std::string_view> fields = splitArguments(text);
    call.name = nameArgument(text, fields, form);

    // An image loaded inside the call: its number is taken apart and the
    // loading call removed, so that the file name becomes argument 6.
    if (fields.size() >= 6) {
        const std::string sixth(fields[5]);
        const std::string trimmed = trimBlanks(sixth);
        if (startsWith(trimmed, "LoadImage")) {
            std::size_t open = trimmed.find('(');
            if (open != std::string::npos) call.imageNumberText = stringField(trimmed.substr(open + 1), 1, '(');
            text = replaceAll(text, sixth + ",", "");
            fields = splitArguments(text);
        }
    }
    call.argumentCount = fields.size();
    if (!takesFieldsAsWritten(call, fields)) return;

    for (std::size_t n = 1;; ++n) {
        std::string argument;
        if (n == 1) {
            argument = call.name;
        } else if (n <= fields.size()) {
            const std::optional<Meaning> meaning = call.shape == LineShape::Gadget ? meaningOf(call.kind, n) : std::nullopt;
            if (meaning && meaning->argument == Argument::Callback) {
                // A callback is the rest of the call, commas and all: the
                // designer writes it as it stands.
                argument = trimBlanks(std::string_view(text).substr(std::size_t(fields[n - 1].data() - text.data())));
                call.argumentCount = n;
            } else {
                argument = trimBlanks(fields[n - 1]);
            }
        }
        if (argument.empty()) break;
        if (!decodeArgument(call, n, argument)) break;
        const DesignLine& line = *call.line;
        if (line.isObject && (hasGadgetList(line.kind) || lineShape(line.kind) == LineShape::PanelItem))
            m_currentParent = line.containerId;
    }
    // A line that stops before the first column's title still gets its first
    // column, untitled and 0 wide: rendering the line writes both, and the
    // file must then read back as the same objects.
    if (call.kind == GadgetKind::ListIcon && call.line->isObject && !call.hasFirstColumn) addFirstColumn(call, {});
}

void ObjectDecoder::addFirstColumn(Call& call, std::string title) {
    // The first column lives in the ListIcon's own call; the model keeps it
    // as a column line of its own that is never written.
    DesignLine& line = *call.line;
    DesignLine column;
    column.kind = GadgetKind::ListIconColumn;
    column.windowNumber = line.windowNumber;
    column.isObject = 1;
    column.parentId = line.containerId;
    column.x = 1;
    column.caption = std::move(title);
    column.traits = traitsOf(GadgetKind::ListIconColumn);
    column.firstColumn = 1;
    column.viewerNote = std::string(kFirstColumnViewerNote);
    // Rendering keeps the ListIcon's caption equal to its first column's.
    line.caption = column.caption;
    call.firstColumn = m_model.lines.insert(std::next(call.line), std::move(column));
    call.hasFirstColumn = true;
}

// Checks each argument that decoding will take (up to the first empty one)
// against what the designer writes in that place.
bool ObjectDecoder::takesFieldsAsWritten(const Call& call, const std::vector<std::string_view>& fields) const {
    const auto& texts = m_model.baseLanguageTexts;
    for (std::size_t n = 1;; ++n) {
        std::string argument;
        if (n == 1)
            argument = call.name;
        else if (n <= fields.size())
            argument = trimBlanks(fields[n - 1]);
        // A Splitter names both its children: a line that stops before them
        // cannot be written back as it was read.
        if (argument.empty()) return !(call.kind == GadgetKind::Splitter && n <= 7);
        const bool last = call.isLast(n);
        bool fits = true;
        switch (call.shape) {
        case LineShape::Column:
            if (n == 2 || n == 4) fits = isPlainInteger(argument, kShortLeast, kShortMost, last);
            if (n == 3) fits = closesItsStrings(argument);
            break;
        case LineShape::PanelItem:
            if (n == 2) fits = isPlainInteger(argument, kShortLeast, kShortMost, last);
            if (n == 3) fits = closesItsStrings(argument) && !(last && keepsCallEnd(argument, texts));
            break;
        default:
            if (n == 1) {
                fits = isName(argument);
            } else if (n <= 5) {
                fits = isPlainInteger(argument, kShortLeast, kShortMost, last);
            } else if (const std::optional<Meaning> meaning = meaningOf(call.kind, n)) {
                switch (meaning->argument) {
                case Argument::Minimum:
                case Argument::Maximum:
                case Argument::Third: fits = isPlainInteger(argument, kIntLeast, kIntMost, last); break;
                case Argument::ColumnWidth: fits = isPlainInteger(argument, kShortLeast, kShortMost, last); break;
                case Argument::Caption:
                    fits = closesItsStrings(argument) && !(last && keepsCallEnd(argument, texts));
                    break;
                case Argument::SplitFirst:
                case Argument::SplitSecond:
                    // A Splitter's children by name, both of them (a
                    // ScrollArea keeps its inner size here as any text).
                    if (call.kind == GadgetKind::Splitter) {
                        std::string_view child = argument;
                        if (last && !child.empty() && child.back() == ')') child.remove_suffix(1);
                        fits = isName(blankTrimmed(child)) && !(last && meaning->argument == Argument::SplitFirst);
                    }
                    break;
                default: break;
                }
            }
            break;
        }
        if (!fits) return false;
    }
}

bool ObjectDecoder::decodeArgument(Call& call, std::size_t n, const std::string& argument) {
    switch (call.shape) {
    case LineShape::Column: return decodeColumn(call, n, argument);
    case LineShape::PanelItem: return decodeTab(call, n, argument);
    case LineShape::Gadget: return decodeCommon(call, n, argument);
    case LineShape::None:
    case LineShape::Window:
    case LineShape::CloseList: return false;  // never in the command table's object entries
    }
    return false;
}

bool ObjectDecoder::decodeCommon(Call& call, std::size_t n, const std::string& argument) {
    DesignLine& line = *call.line;
    switch (n) {
    case 1:
        line.kind = call.kind;
        line.windowNumber = m_model.currentWindowNumber;
        line.parentId = m_currentParent;
        line.constant = argument;
        line.isObject = 1;
        line.hidden = 0;
        if (call.form == CallForm::Variable) line.useAny = 1;
        if (ownsContainerNumber(call.kind)) allocateContainer(line);
        if (const KindInfo* info = findKind(call.kind)) {
            line.traits = info->traitsWhileDrawn;
            // A panel shows its first page until the user picks another.
            if (info->defaults.firstTab) line.activeTab = 1;
        }
        if (showsPicture(call.kind)) line.maximum = readNumber(call.imageNumberText);
        noteOwner(line);
        // A call that stops before its position stands at its parent's
        // corner: the place rendering writes for it, and the one moving the
        // parent moves it from.
        call.corner = containerOffset(m_containers, line.parentId, m_toolkit);
        line.x = int16_t(call.corner.x);
        line.y = int16_t(call.corner.y);
        return true;
    case 2:
        line.relX = int16_t(readNumber(argument));
        line.x = int16_t(line.relX + call.corner.x);
        return true;
    case 3:
        line.relY = int16_t(readNumber(argument));
        line.y = int16_t(line.relY + call.corner.y);
        return true;
    case 4: line.width = int16_t(readNumber(argument)); return true;
    case 5: line.height = int16_t(readNumber(argument)); return true;
    default: decodeKindArgument(call, n, argument); return true;
    }
}

void ObjectDecoder::applyFlags(DesignLine& line, const std::string& argument) {
    DecodedFlags flags = decodeFlags(m_model.catalog.flags, line.kind, argument);
    line.flagBits = flags.bits;
    line.extraFlags = std::move(flags.extra);
}

void ObjectDecoder::decodeKindArgument(Call& call, std::size_t n, const std::string& argument) {
    // Arguments 6 onwards hold what the kind's creation call writes there.
    if (const std::optional<Meaning> meaning = meaningOf(call.kind, n))
        decodeMeaning(call, meaning->argument, meaning->part, n, argument);
}

void ObjectDecoder::decodeMeaning(Call& call, Argument meaning, std::size_t part, std::size_t n,
                                  const std::string& argument) {
    DesignLine& line = *call.line;
    const auto& texts = m_model.baseLanguageTexts;
    switch (meaning) {
    case Argument::Caption: line.caption = decodeCaption(argument, texts); break;
    case Argument::Expression: {
        // As the last argument the expression still carries the call's
        // closing parenthesis.
        std::string_view expression = argument;
        if (call.isLast(n)) expression.remove_suffix(1);
        line.caption = decodeCaption(expression, texts);
        break;
    }
    case Argument::Callback: {
        // The designer writes the callback as it stands and then closes the
        // call: taking that one parenthesis off gives back any callback,
        // also one the user is still typing ("@Editor", "@Editor(").
        std::string callback = trimBlanks(codeText(argument));
        if (call.isLast(n) && !callback.empty() && callback.back() == ')')
            callback.pop_back();
        else
            callback = replaceAll(callback, "))", ")");
        line.caption = trimBlanks(callback);
        break;
    }
    case Argument::Image: decodeImage(line, argument); break;
    case Argument::Flags: applyFlags(line, argument); break;
    case Argument::KnownFlags: line.flagBits = knownFlagBits(m_model.catalog.flags, line.kind, argument); break;
    case Argument::Minimum: line.minimum = readNumber(argument); break;
    case Argument::Maximum: line.maximum = readNumber(argument); break;
    case Argument::Third: line.third = readNumber(argument); break;
    case Argument::SplitFirst: line.splitFirst = argument; break;
    case Argument::SplitSecond:
        line.splitSecond = argument;
        if (call.isLast(n) && !line.splitSecond.empty() && line.splitSecond.back() == ')') line.splitSecond.pop_back();
        break;
    case Argument::ColumnTitle:
        addFirstColumn(call, decodeCaption(argument, texts));
        break;
    case Argument::ColumnWidth:
        if (call.hasFirstColumn) call.firstColumn->width = int16_t(readNumber(argument));
        break;
    case Argument::Colour:
        // RGB(red, green, blue) spreads over three arguments.
        if (part == 0) {
            const std::size_t rgb = argument.find("RGB(");
            const std::string_view red = rgb == std::string::npos ? std::string_view(argument)
                                                                   : std::string_view(argument).substr(rgb + 4);
            line.fontColor = uint32_t(readNumber(red));
        } else {
            line.fontColor += uint32_t(readNumber(argument)) * (part == 1 ? 256u : 65536u);
        }
        break;
    case Argument::DateValue: break;  // always "Date()"
    }
}

void ObjectDecoder::decodeImage(DesignLine& line, const std::string& argument) {
    if (startsWith(argument, "ImageID")) {
        // ImageID(Image12): the image is embedded under the label Image12.
        std::size_t open = argument.find('(');
        std::string label = open == std::string::npos ? std::string() : stringField(argument.substr(open + 1), 1, '(');
        label = label.substr(0, label.find(')'));
        line.caption = includedFileOf(label);
        // Drops characters from the front until the rest reads as a number other than 0, so
        // Image12 gives 12.
        std::string_view digits = label;
        while (!digits.empty() && readNumber(digits) == 0) digits.remove_prefix(1);
        line.maximum = readNumber(digits);
        line.includeBinary = 1;
    } else if (startsWith(argument, "\"")) {
        line.caption = quotedText(argument);
        line.includeBinary = 0;
    } else {
        return;  // "0": no image
    }
    // A label with no file behind it leaves the caption empty, and then no picture is loaded.
    if (!line.caption.empty()) line.minimum = m_toolkit.loadPicture(line.caption).id;
}

const std::string& ObjectDecoder::includedFileOf(const std::string& label) {
    if (!m_labelsIndexed) {
        // One walk over the file's lines: every "label:" line is matched
        // with the next line that holds anything but blanks; when that line includes a
        // binary file, the label names it. Later finds replace earlier ones.
        m_labelsIndexed = true;
        std::vector<std::string> pending;
        for (std::string_view text : m_sourceLines) {
            const std::string trimmed = trimBlanks(text);
            if (trimmed.empty()) continue;
            // The waiting label is matched before this line's own colon is looked at, so a line is
            // never paired with itself. With Image12: followed by a blank line and IncludeBinary
            // "a.bmp", the label waits over the blank line and is then stored with a.bmp.
            if (!pending.empty()) {
                if (startsWith(trimmed, "IncludeBinary")) {
                    const std::string file = quotedText(trimmed);
                    for (std::string& p : pending) m_includedFiles[std::move(p)] = file;
                }
                pending.clear();
            }
            std::size_t colon = trimmed.find(':');
            if (colon != std::string::npos) pending.push_back(trimmed.substr(0, colon));
        }
    }
    static const std::string none;
    auto it = m_includedFiles.find(label);
    return it == m_includedFiles.end() ? none : it->second;
}

bool ObjectDecoder::decodeColumn(Call& call, std::size_t n, const std::string& argument) {
    DesignLine& line = *call.line;
    switch (n) {
    case 1: {
        // Looked up before any field is written, so a column without a known ListIcon leaves its
        // line untouched. The parent comes from this owner and not from m_currentParent, so the
        // column call may stand inside another container.
        const DesignLine* owner = ownerNamed(argument, K::ListIcon);
        if (!owner) return false;
        line.kind = K::ListIconColumn;
        line.windowNumber = m_model.currentWindowNumber;
        line.isObject = 1;
        line.parentId = owner->containerId;
        line.containerId = 0;
        line.traits = traitsOf(K::ListIconColumn);
        return true;
    }
    case 2: line.x = int16_t(readNumber(argument)); return true;
    case 3: line.caption = decodeCaption(argument, m_model.baseLanguageTexts); return true;
    case 4: line.width = int16_t(readNumber(argument)); return true;
    default: return true;
    }
}

bool ObjectDecoder::decodeTab(Call& call, std::size_t n, const std::string& argument) {
    DesignLine& line = *call.line;
    switch (n) {
    case 1: {
        // Items of combo boxes, trees and lists stay plain text; only a
        // panel's item is a page of its own.
        const DesignLine* panel = ownerNamed(argument, K::Panel);
        if (!panel) return false;
        line.kind = K::PanelTab;
        line.windowNumber = m_model.currentWindowNumber;
        // The parent is the panel found by name, not the current parent, which may still be the
        // page before: pages of one panel stand side by side and do not nest.
        line.parentId = panel->containerId;
        line.constant = argument;
        // A tab carries its panel's name, and so its panel's form.
        line.useAny = panel->useAny;
        line.traits = traitsOf(K::PanelTab);
        line.isObject = 1;
        line.activeTab = 1;
        allocateContainer(line);
        return true;
    }
    case 2: line.x = int16_t(readNumber(argument)); return true;
    case 3: line.caption = decodeCaption(argument, m_model.baseLanguageTexts); return true;
    default: return true;
    }
}

void ObjectDecoder::closeGadgetList(DesignLine& line) {
    line.kind = K::CloseGadgetList;
    line.windowNumber = m_model.currentWindowNumber;
    line.isObject = 0;
    line.traits = traitsOf(K::CloseGadgetList);
    line.selected = 0;
    // With container 1, panel 2 inside it and page 3 open, closing records parent 2 and returns to
    // 1, because panel and page end together. Closing a plain container 1 records parent 1 and
    // returns to that container's own parent. When no container is found, the note has no name
    // after its prefix and the nesting goes back to 0.
    const DesignLine* closed = m_containers.find(m_currentParent);
    line.viewerNote = std::string(kCloseGadgetListNotePrefix) + (closed ? closed->constant : std::string());
    if (closed && closed->kind == K::PanelTab) {
        // The last page closes the whole panel.
        line.parentId = closed->parentId;
        const DesignLine* panel = m_containers.find(closed->parentId);
        m_currentParent = panel ? panel->parentId : 0;
    } else {
        line.parentId = m_currentParent;
        m_currentParent = closed ? closed->parentId : 0;
    }
}

}  // namespace fw
