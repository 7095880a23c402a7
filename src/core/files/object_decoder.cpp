#include "core/files/object_decoder.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/codegen/argument_text.h"
#include "core/codegen/written_call.h"
#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/model/property_field.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

using K = GadgetKind;

namespace {

constexpr int64_t kShortLeast = INT16_MIN, kShortMost = INT16_MAX;
constexpr int64_t kIntLeast = INT32_MIN, kIntMost = INT32_MAX;

struct Meaning {
    Argument argument;
    std::size_t part;  // within an argument that spans several comma fields
};

// What argument n (6 onwards) of a kind's creation call holds. Counted by
// the commas alone, a colour spans the three arguments of its RGB() call;
// counted as the language reads a call, every argument is one.
std::optional<Meaning> meaningOf(GadgetKind kind, std::size_t n, bool byCommas) {
    std::size_t position = 6;
    for (const Argument meaning : creationArguments(kind)) {
        const std::size_t width = byCommas ? argumentWidth(meaning) : 1;
        if (n < position + width) return Meaning{meaning, n - position};
        position += width;
    }
    return std::nullopt;
}

// A caption written as a variable or an expression that the texts cannot
// answer: as the last argument it would keep the call's closing parenthesis.
bool keepsCallEnd(const std::string& argument, const std::vector<std::string>& texts) {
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

// The text of the call's arguments. Only the code of the call's own
// statement carries them: a comment behind the call, or a further statement
// after a ":", commas and all, must not turn into flags or captions. `rest`,
// when given, takes the further statements from their ":" on ("" when there
// are none).
std::string argumentText(std::string_view working, std::size_t entry, CallForm form,
                         std::string_view* rest = nullptr) {
    const std::string_view name = commandTable()[entry];
    const std::string_view cut =
        form == CallForm::Constant ? working.substr(std::min(working.size(), name.size() + 1)) : working;
    const std::string_view code = codeText(cut);
    const std::size_t end = statementEnd(code);
    if (rest) *rest = end == std::string_view::npos ? std::string_view() : code.substr(end);
    return std::string(code.substr(0, end));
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
    DesignModel::LineIter firstColumn;
    bool hasFirstColumn = false;
    Offset corner;                  // window coordinates of the parent's inside
    bool isLast(std::size_t n) const { return n == argumentCount; }
};

ObjectDecoder::ObjectDecoder(DesignModel& model, ToolkitServices& toolkit,
                             const std::vector<std::string_view>& sourceLines)
    : m_model(model), m_toolkit(toolkit), m_sourceLines(sourceLines) {
    for (const DesignLine& line : model.lines) {
        m_largestContainer = std::max(m_largestContainer, line.containerId);
        m_containers.add(line);
        noteOwner(line);
    }
}

void ObjectDecoder::noteOwner(const DesignLine& line) {
    if (line.constant.empty() || !line.isObject) return;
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

    const std::string_view name = commandTable()[entry];
    // Whether the line is an object is told by its comma fields, as it
    // always was: the fields the designer writes must read as it writes
    // them. Only the code carries arguments: a comment behind the call,
    // commas and all, must not turn into flags or captions.
    std::string_view furtherStatements;
    const std::string text = argumentText(working, entry, form, &furtherStatements);
    {
        std::string withoutImage;
        std::vector<std::string_view> fields = splitArguments(text);
        call.name = nameArgument(text, fields, form);
        // An image loaded inside the call counts as one field: its number
        // is taken apart before the fields are looked at.
        if (fields.size() >= 6) {
            const std::string sixth(fields[5]);
            if (startsWith(trimBlanks(sixth), "LoadImage")) {
                withoutImage = replaceAll(text, sixth + ",", "");
                fields = splitArguments(withoutImage);
            }
        }
        call.argumentCount = fields.size();
        if (!takesFieldsAsWritten(call, fields)) return;
    }

    // The values are read from the call as the language reads it: a comma
    // inside a nested call or after the call's closing parenthesis (a ":"
    // and another statement) separates none of its arguments.
    const std::string_view code = codeText(working);
    std::size_t open = name.size();
    if (form == CallForm::Variable) {
        const std::size_t at = findAssignedCall(code, name);
        open = at == std::string_view::npos ? code.size() : at + name.size();
    }
    CallArguments arguments = splitCall(code, std::min(open, code.size()));
    for (std::size_t n = 1;; ++n) {
        std::string argument;
        const std::optional<Meaning> meaning = n >= 6 ? meaningOf(call.kind, n, false) : std::nullopt;
        if (n == 1) {
            argument = call.name;
        } else if (meaning && meaning->argument == Argument::Callback) {
            // A callback is the rest of the call as the designer writes it,
            // commas and parentheses and all (a user may be typing one):
            // only the call's own closing parenthesis is taken off, with
            // whatever bytes stand after it (no statement: that would
            // follow a ":").
            const std::vector<std::string_view> fields = splitArguments(text);
            if (n <= fields.size()) {
                argument = trimBlanks(std::string_view(text).substr(std::size_t(fields[n - 1].data() - text.data())));
                if (const std::size_t close = argument.rfind(')'); close != std::string::npos) argument.resize(close);
                argument = trimBlanks(argument);
            }
        } else if (n <= arguments.spans.size()) {
            argument = trimBlanks(code.substr(arguments.spans[n - 1].begin,
                                              arguments.spans[n - 1].end - arguments.spans[n - 1].begin));
        }
        if (argument.empty()) break;
        if (!decodeArgument(call, n, argument)) break;
        const DesignLine& line = *call.line;
        if (line.isObject && !line.listClosedOnItsLine &&
            (hasGadgetList(line.kind) || lineShape(line.kind) == LineShape::PanelItem))
            m_currentParent = line.containerId;
    }
    if (call.line->isObject && !furtherStatements.empty()) closeListsOnTheLine(*call.line, furtherStatements);
    // A line that stops before the first column's title still gets its first
    // column, untitled and 0 wide: rendering the line writes both, and the
    // file must then read back as the same objects.
    if (call.kind == GadgetKind::ListIcon && call.line->isObject && !call.hasFirstColumn) addFirstColumn(call, {});

    DesignLine& line = *it;
    if (!line.isObject) return;
    // A call that the reader took apart without its parenthesis is not
    // edited; one that does not close on the line (it may go on on the
    // next) only takes another name.
    if (open >= code.size() || code[open] != '(') {
        line.writtenAsCode = allFieldsWrittenAsCode();
        return;
    }
    // A statement separator inside the parentheses cuts the fields the line
    // was taken for an object by short of the call the language reads
    // ("1:0" passes for the number 1): written over, the call would take in
    // what stood after the separator, and the line might read back as no
    // object at all. It is kept as written.
    if (const std::size_t cut = statementEnd(code); cut != std::string_view::npos && cut > open && cut < arguments.close) {
        line.writtenAsCode = allFieldsWrittenAsCode();
        return;
    }
    if (!arguments.closed) {
        line.writtenAsCode = uint16_t((allFieldsWrittenAsCode() | PropertyField::Any) & ~PropertyField::Name);
        return;
    }
    // What the fields cannot hold of an argument stays as written.
    WrittenCall written;
    written.arguments = std::move(arguments);
    line.writtenAsCode = fieldsWrittenAsCode(line, code, written, m_model.catalog.flags, m_model.baseLanguageTexts);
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
            } else if (const std::optional<Meaning> meaning = meaningOf(call.kind, n, true)) {
                switch (meaning->argument) {
                case Argument::Minimum:
                case Argument::Maximum:
                case Argument::Third: fits = isPlainInteger(argument, kIntLeast, kIntMost, last); break;
                case Argument::ColumnWidth: fits = isPlainInteger(argument, kShortLeast, kShortMost, last); break;
                case Argument::Caption:
                    fits = closesItsStrings(argument) && !(last && keepsCallEnd(argument, texts));
                    break;
                // An expression or a callback is code: a string it opens
                // and never closes runs over the rest of the line too.
                case Argument::Expression:
                case Argument::Callback: fits = closesItsStrings(argument); break;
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
    if (const std::optional<Meaning> meaning = meaningOf(call.kind, n, false))
        decodeMeaning(call, meaning->argument, argument);
}

void ObjectDecoder::decodeMeaning(Call& call, Argument meaning, const std::string& argument) {
    DesignLine& line = *call.line;
    const auto& texts = m_model.baseLanguageTexts;
    switch (meaning) {
    case Argument::Caption: line.caption = decodeCaption(argument, texts); break;
    case Argument::Expression: line.caption = decodeCaption(argument, texts); break;
    case Argument::Callback: line.caption = argument; break;
    case Argument::Image: decodeImage(line, argument); break;
    case Argument::Flags: applyFlags(line, argument); break;
    case Argument::KnownFlags: line.flagBits = knownFlagBits(m_model.catalog.flags, line.kind, argument); break;
    case Argument::Minimum: line.minimum = readNumber(argument); break;
    case Argument::Maximum: line.maximum = readNumber(argument); break;
    case Argument::Third: line.third = readNumber(argument); break;
    case Argument::SplitFirst: line.splitFirst = argument; break;
    case Argument::SplitSecond: line.splitSecond = argument; break;
    case Argument::ColumnTitle:
        addFirstColumn(call, decodeCaption(argument, texts));
        break;
    case Argument::ColumnWidth:
        if (call.hasFirstColumn) call.firstColumn->width = int16_t(readNumber(argument));
        break;
    case Argument::Colour: {
        // RGB(red, green, blue); anything else is read as one number.
        const std::size_t rgb = argument.find("RGB(");
        if (rgb == std::string::npos) {
            line.fontColor = uint32_t(readNumber(argument));
            break;
        }
        const CallArguments channels = splitCall(argument, rgb + 3);
        line.fontColor = 0;
        for (std::size_t i = 0; i < channels.spans.size() && i < 3; ++i) {
            const CallArguments::Span s = channels.spans[i];
            line.fontColor += uint32_t(readNumber(std::string_view(argument).substr(s.begin, s.end - s.begin)))
                              << (8 * i);
        }
        break;
    }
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
        std::string_view digits = label;
        while (!digits.empty() && readNumber(digits) == 0) digits.remove_prefix(1);
        line.maximum = readNumber(digits);
        line.includeBinary = 1;
    } else if (startsWith(argument, "LoadImage")) {
        // LoadImage(3, "file"): loaded by name under the number.
        const std::size_t open = argument.find('(');
        if (open == std::string::npos) return;
        const CallArguments inner = splitCall(argument, open);
        auto innerArgument = [&](std::size_t i) {
            if (i >= inner.spans.size()) return std::string();
            const CallArguments::Span span = inner.spans[i];
            return trimBlanks(std::string_view(argument).substr(span.begin, span.end - span.begin));
        };
        line.maximum = readNumber(innerArgument(0));
        const std::string file = innerArgument(1);
        if (!startsWith(file, "\"")) return;  // a name held by a variable: no file to show
        line.caption = quotedText(file);
        line.includeBinary = 0;
    } else if (startsWith(argument, "\"")) {
        line.caption = quotedText(argument);
        line.includeBinary = 0;
    } else {
        return;  // "0": no image
    }
    if (!line.caption.empty()) line.pictureId() = m_toolkit.loadPicture(line.caption).id;
}

const std::string& ObjectDecoder::includedFileOf(const std::string& label) {
    if (!m_labelsIndexed) {
        // One walk over the file's lines: every "label:" line is matched
        // with the next line that holds anything but blanks; when that line includes a
        // binary file, the label names it. Later finds replace earlier ones.
        m_labelsIndexed = true;
        std::vector<std::string> pending;
        for (std::string_view text : m_sourceLines) {
            // A label and its data are what they are with tabs before them too.
            const std::string_view trimmed = blankTrimmed(text);
            if (trimmed.empty()) continue;
            if (!pending.empty()) {
                if (startsWith(trimmed, "IncludeBinary")) {
                    const std::string file = quotedText(trimmed);
                    for (std::string& p : pending) m_includedFiles[std::move(p)] = file;
                }
                pending.clear();
            }
            std::size_t colon = trimmed.find(':');
            if (colon != std::string::npos) pending.emplace_back(trimmed.substr(0, colon));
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
        line.parentId = panel->containerId;
        line.constant = argument;
        // A tab carries its panel's name, and so its panel's form.
        line.useAny = panel->useAny;
        line.traits = traitsOf(K::PanelTab);
        line.isObject = 1;
        line.activeTab = 1;
        // A tab added to a panel whose list is closed already opens none.
        line.listClosedOnItsLine = panel->listClosedOnItsLine;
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
    const DesignLine* closed = m_containers.find(m_currentParent);
    line.viewerNote = std::string(kCloseGadgetListNotePrefix) + (closed ? closed->constant : std::string());
    line.parentId = closeCurrentList();
}

int32_t ObjectDecoder::closeCurrentList() {
    const DesignLine* closed = m_containers.find(m_currentParent);
    if (closed && closed->kind == K::PanelTab) {
        // The last page closes the whole panel.
        const DesignLine* panel = m_containers.find(closed->parentId);
        m_currentParent = panel ? panel->parentId : 0;
        return closed->parentId;
    }
    const int32_t was = m_currentParent;
    m_currentParent = closed ? closed->parentId : 0;
    return was;
}

void ObjectDecoder::closeListsOnTheLine(DesignLine& line, std::string_view rest) {
    // "ContainerGadget(...) : CloseGadgetList()": the statements after the
    // call close lists as lines of their own would, so the container holds
    // nothing and what follows stands where the program puts it.
    while (!rest.empty()) {
        rest.remove_prefix(1);  // the ":"
        const std::size_t next = statementEnd(rest);
        const std::string_view statement = blankTrimmed(rest.substr(0, next));
        if (startsWith(statement, sourceCommand(K::CloseGadgetList))) {
            if (line.containerId != 0 && m_currentParent == line.containerId) {
                line.listClosedOnItsLine = 1;
            } else if (const DesignLine* closed = m_containers.find(m_currentParent)) {
                // A child's line closes its parent's list (for a page, the
                // whole panel): a line added to that list could only go
                // below the close, outside it, so the list takes no more.
                // The index holds the lines of the model being read.
                const_cast<DesignLine*>(closed)->listClosedOnItsLine = 1;
                if (closed->kind == K::PanelTab)
                    if (const DesignLine* panel = m_containers.find(closed->parentId))
                        const_cast<DesignLine*>(panel)->listClosedOnItsLine = 1;
            }
            closeCurrentList();
        }
        if (next == std::string_view::npos) break;
        rest.remove_prefix(next);
    }
}

}  // namespace fw
