/*
 * Takes apart the call on a source line and decides which arguments an edit could rewrite without
 * loss. The find functions store offsets in a WrittenCall, taken from what codeText returns but
 * later applied to the full text, so that part has to start where the text starts. argumentRole
 * turns a position into a meaning and fieldOfRole turns that into a field bit. The checks then
 * compare what is written with the form the record or the designer would give, and collect the
 * bits of the fields that differ.
 */
#include "core/codegen/written_call.h"

#include "core/codegen/object_line.h"
#include "core/model/property_field.h"
#include "core/text.h"

namespace fw {

namespace {

namespace F = PropertyField;
using Of = ArgumentRole::Of;

// Limits for a window's position and size, passed to isPlainInteger: 32767 lies inside them, 32768
// outside.
constexpr int64_t kShortLeast = INT16_MIN, kShortMost = INT16_MAX;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmedSpan(std::string_view text, const CallArguments::Span& span) {
    std::string_view s = text.substr(span.begin, span.end - span.begin);
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The variable's name within the text before the "=": the reader takes that
// text without the blanks around it and without a "Global" keyword.
void locateVariable(std::string_view text, std::size_t assignment, WrittenCall& call) {
    std::size_t begin = 0, end = assignment;
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    const std::string name = declaredName(text.substr(begin, end - begin));
    // The name is taken to be the tail of the trimmed text: for "Global win" and the name "win",
    // begin moves to three characters before end. When declaredName gives nothing, the whole
    // trimmed text stays.
    if (!name.empty() && end - begin >= name.size()) begin = end - name.size();
    call.nameBegin = begin;
    call.nameEnd = end;
}

// A caption written as the designer writes one: a text between two double
// quotes and nothing else.
bool isQuotedText(std::string_view w) {
    // The first quote after the opening one has to be the last character. "a"+"b" also begins and
    // ends with a quote, but the search stops at index 2, not 6, so it counts as code.
    return w.size() >= 2 && w.front() == '"' && w.back() == '"' && w.find('"', 1) == w.size() - 1;
}

}  // namespace

std::string_view commandName(GadgetKind kind) {
    std::string_view command = sourceCommand(kind);
    if (!command.empty() && command.back() == '(') command.remove_suffix(1);
    return command;
}

std::size_t WrittenCall::count(std::string_view text) const {
    // Spans holding 1, 2, nothing and 4 give 2, though there are four of them; fieldsPastTheCall
    // detects a hole by that difference.
    std::size_t n = 0;
    while (n < arguments.spans.size() && !trimmedSpan(text, arguments.spans[n]).empty()) ++n;
    return n;
}

std::string_view WrittenCall::argument(std::string_view text, std::size_t n) const {
    if (n == 0 || n > arguments.spans.size()) return {};
    return trimmedSpan(text, arguments.spans[n - 1]);
}

std::optional<WrittenCall> findObjectCall(std::string_view text, std::string_view command, bool open) {
    const std::string_view code = codeText(text);
    WrittenCall call;
    std::size_t lead = 0;
    while (lead < code.size() && isBlank(code[lead])) ++lead;
    if (startsWith(code.substr(lead), command)) {
        call.commandBegin = lead;
    } else {
        const std::size_t at = findAssignedCall(code, command);
        if (at == std::string_view::npos) return std::nullopt;
        call.variableForm = true;
        call.commandBegin = at;
        locateVariable(code, findOutsideQuotes(code, '='), call);
    }
    const std::size_t parenthesis = call.commandBegin + command.size();
    // The parenthesis has to follow the command at once. This turns down a longer name that merely
    // begins with the command, which the startsWith test above lets through.
    if (parenthesis >= code.size() || code[parenthesis] != '(') return std::nullopt;
    call.arguments = splitCall(code, parenthesis);
    // An unclosed call is reported only to callers that pass open, as writtenArgument does.
    if (!call.arguments.closed && !open) return std::nullopt;
    return call;
}

std::optional<WrittenCall> findWindowCall(std::string_view text) {
    const std::string_view code = codeText(text);
    constexpr std::string_view kCall = "OpenWindow(";
    const std::size_t at = code.find(kCall);
    if (at == std::string_view::npos) return std::nullopt;
    WrittenCall call;
    call.commandBegin = at;
    // Like the reader: the line assigns the window only when the call itself
    // is assigned.
    const std::size_t assignment =
        findAssignedCall(code, kCall) == std::string_view::npos ? std::string_view::npos : findOutsideQuotes(code, '=');
    if (assignment != std::string_view::npos) {
        call.variableForm = true;
        // The window's name is the text before the "=", as the reader takes
        // it: a "Global" declaring it stays in front.
        locateVariable(code, assignment, call);
    }
    call.arguments = splitCall(code, at + kCall.size() - 1);
    if (!call.arguments.closed) return std::nullopt;
    return call;
}

// A position the kind gives no meaning, 0 included, comes back as a default role, whose Of::Beyond
// maps to no field, so extra arguments never mark a field.
ArgumentRole argumentRole(GadgetKind kind, std::size_t n) {
    static constexpr Of kBox[] = {Of::Name, Of::X, Of::Y, Of::Width, Of::Height};
    switch (lineShape(kind)) {
    case LineShape::Window:
        if (n >= 1 && n <= 5) return {kBox[n - 1]};
        if (n == 6) return {Of::Title};
        if (n == 7) return {Of::WindowFlags};
        return {};
    case LineShape::PanelItem:
        if (n == 1) return {Of::Name};
        if (n == 2) return {Of::Index};
        if (n == 3) return {Of::Meaning, Argument::Caption};
        return {};
    case LineShape::Column:
        if (n == 1) return {Of::Name};
        if (n == 2) return {Of::Index};
        if (n == 3) return {Of::Meaning, Argument::Caption};
        if (n == 4) return {Of::Width};
        return {};
    case LineShape::Gadget: {
        if (n >= 1 && n <= 5) return {kBox[n - 1]};
        const std::span<const Argument> arguments = creationArguments(kind);
        // The name and the box take five positions, so position 6 is index 0. The test n >= 6
        // comes first because n - 6 would wrap around below that.
        if (n >= 6 && n - 6 < arguments.size()) return {Of::Meaning, arguments[n - 6]};
        return {};
    }
    case LineShape::None:
    case LineShape::CloseList: return {};
    }
    return {};
}

std::size_t argumentPositions(GadgetKind kind) {
    switch (lineShape(kind)) {
    case LineShape::Window: return 7;
    case LineShape::PanelItem: return 3;
    case LineShape::Column: return 4;
    case LineShape::Gadget: return 5 + creationArguments(kind).size();
    case LineShape::None:
    case LineShape::CloseList: return 0;
    }
    return 0;
}

namespace {

// The fields the reader could not take from the call: an empty argument
// ends the call for it, and what stands after it belongs to no field; a
// ListIcon without its first column's title has no column to write. Such
// fields cannot be written without giving the arguments after them another
// meaning.
uint32_t fieldsPastTheCall(GadgetKind kind, std::string_view text, const WrittenCall& call) {
    const std::size_t count = call.count(text);
    // A call that is merely short has no hole. With 1, 2, nothing and 4 the count is 2 against
    // four spans, so the fields of every position from 3 on are reported.
    const bool hole = count < call.arguments.spans.size();
    const bool noColumn = kind == GadgetKind::ListIcon && count < 6;
    if (!hole && !noColumn) return 0;
    uint32_t fields = 0;
    for (std::size_t n = count + 1; n <= argumentPositions(kind); ++n) fields |= fieldOfRole(argumentRole(kind, n));
    return fields;
}

}  // namespace

uint32_t fieldOfRole(const ArgumentRole& role) {
    switch (role.of) {
    case Of::Name: return F::Name;
    case Of::X: return F::X;
    case Of::Y: return F::Y;
    case Of::Width: return F::Width;
    case Of::Height: return F::Height;
    case Of::Title: return F::Text;
    case Of::WindowFlags: return F::Flags;
    case Of::Index:
    case Of::Beyond: return 0;
    case Of::Meaning:
        switch (role.meaning) {
        case Argument::Caption:
        case Argument::Expression:
        case Argument::Callback:
        case Argument::Image:
        case Argument::ColumnTitle: return F::Text;
        case Argument::Flags:
        case Argument::KnownFlags: return F::Flags;
        case Argument::Minimum: return F::Min;
        case Argument::Maximum: return F::Max;
        case Argument::Colour: return F::Font;  // chosen with the font
        case Argument::Third:
        case Argument::SplitFirst:
        case Argument::SplitSecond:
        case Argument::ColumnWidth:
        case Argument::DateValue: return 0;
        }
    }
    return 0;
}

std::string respaced(std::string_view span, std::string_view argument) {
    std::size_t lead = 0;
    while (lead < span.size() && isBlank(span[lead])) ++lead;
    // Stops at lead, so a span of blanks alone is not counted twice: two blanks and the argument
    // 25 give two blanks and 25, with nothing after.
    std::size_t trail = span.size();
    while (trail > lead && isBlank(span[trail - 1])) --trail;
    return std::string(span.substr(0, lead)) + std::string(argument) + std::string(span.substr(trail));
}

// Walks both texts in step, each with its own position and quote state. a + b equals a+b, while "a
// b" and "ab" differ because blanks count once a quote is open. 0 signals the end, so a zero byte
// within a text is passed on as 1.
bool sameCode(std::string_view a, std::string_view b) {
    auto next = [](std::string_view s, std::size_t& i, bool& inString) {
        while (i < s.size() && !inString && isBlank(s[i])) ++i;
        if (i == s.size()) return '\0';
        const char c = s[i++];
        if (c == '"') inString = !inString;
        return c == '\0' ? '\x01' : c;
    };
    std::size_t i = 0, j = 0;
    bool inA = false, inB = false;
    while (true) {
        const char x = next(a, i, inA), y = next(b, j, inB);
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

bool flagsAllKnown(std::string_view argument, GadgetKind kind, const FlagTable& flags) {
    argument = blankTrimmed(argument);
    if (argument == "0") return true;
    if (argument.empty()) return false;
    while (true) {
        const std::size_t bar = argument.find('|');
        std::string_view term = argument.substr(0, bar);
        while (!term.empty() && isBlank(term.front())) term.remove_prefix(1);
        while (!term.empty() && isBlank(term.back())) term.remove_suffix(1);
        bool known = false;
        // An empty term, as in A||B or after a last bar, is unknown: rows without a constant are
        // skipped, or they would match it.
        for (const FlagRow& row : flags.rows())
            if (row.kind == code(kind) && !row.constant.empty() && row.constant == term) known = true;
        if (!known) return false;
        if (bar == std::string_view::npos) return true;
        argument.remove_prefix(bar + 1);
    }
}

// Judges the arguments up to the first empty one, each by the form its meaning allows;
// fieldsPastTheCall adds what lies from a hole on. Meanings without a case of their own stay
// plain.
uint16_t fieldsWrittenAsCode(const DesignLine& decoded, std::string_view text, const WrittenCall& call,
                             const FlagTable& flags, const std::vector<std::string>& baseLanguageTexts) {
    uint32_t fields = 0;
    const std::size_t count = call.count(text);
    for (std::size_t n = 1; n <= count; ++n) {
        const ArgumentRole role = argumentRole(decoded.kind, n);
        // The name and the numbers of an object's line are plain, or the
        // reader would not have taken the line for an object.
        if (role.of != Of::Meaning) continue;
        const std::string_view w = call.argument(text, n);
        bool plain = true;
        switch (role.meaning) {
        case Argument::Caption:
        case Argument::ColumnTitle: plain = isQuotedText(w); break;
        case Argument::Expression: plain = decodeCaption(w, baseLanguageTexts) == w; break;
        // Here and for the colour the argument is built again from the record: if the two differ
        // in more than blanks, writing it from the record would change the code.
        case Argument::Image: plain = sameCode(imageArgument(decoded), w); break;
        case Argument::Flags:
        case Argument::KnownFlags: plain = flagsAllKnown(w, decoded.kind, flags); break;
        case Argument::Colour: plain = sameCode(rgbText(decoded.fontColor), w); break;
        default: break;
        }
        if (!plain) fields |= fieldOfRole(role);
    }
    return uint16_t(fields | fieldsPastTheCall(decoded.kind, text, call));
}

uint16_t windowFieldsWrittenAsCode(std::string_view text, const WrittenCall& call) {
    // An "=" after the call's name makes the reader take all the text
    // before it, the call's arguments among it, for the window's name: no
    // argument can change without changing that name too.
    if (call.variableForm && call.nameEnd > call.commandBegin) return allFieldsWrittenAsCode();
    uint32_t fields = 0;
    // In variable form the name stands before the "=", so the first argument is not judged;
    // otherwise that argument is the name. The loop below therefore starts at 2.
    if (call.variableForm ? !isName(text.substr(call.nameBegin, call.nameEnd - call.nameBegin))
                          : !isName(call.argument(text, 1)))
        fields |= F::Name;
    const std::size_t count = call.count(text);
    // 7 is the position of the flags, the last one argumentRole knows for a window; a further
    // window argument has to be added there, in argumentPositions and here.
    for (std::size_t n = 2; n <= 7; ++n) {
        const ArgumentRole role = argumentRole(GadgetKind::Window, n);
        const std::string_view w = call.argument(text, n);
        // A missing argument reads as nothing and is written when set.
        if (n > count) break;
        bool plain = true;
        switch (role.of) {
        case Of::X:
        case Of::Y:
        case Of::Width:
        case Of::Height: plain = isPlainInteger(w, kShortLeast, kShortMost, false); break;
        case Of::Title: plain = isQuotedText(w); break;
        // The open line writes the program's own window flags only.
        case Of::WindowFlags: plain = flagsAllKnown(w, GadgetKind::Window, builtInFlags()); break;
        default: break;
        }
        if (!plain) fields |= fieldOfRole(role);
    }
    return uint16_t(fields | fieldsPastTheCall(GadgetKind::Window, text, call));
}

uint16_t allFieldsWrittenAsCode() {
    // Has to cover each bit fieldOfRole can return, and those bits have to fit in 16, since the
    // masks are narrowed to uint16_t.
    return uint16_t(F::Name | F::Text | F::Geometry | F::Range | F::Flags | F::Font);
}

std::string writtenArgument(const DesignLine& line, uint32_t field) {
    const bool window = line.kind == GadgetKind::Window;
    const std::optional<WrittenCall> call =
        window ? findWindowCall(line.text) : findObjectCall(line.text, commandName(line.kind), true);
    if (!call) return {};
    if (field == PropertyField::Name && call->variableForm)
        return line.text.substr(call->nameBegin, call->nameEnd - call->nameBegin);
    // Runs over all spans and not just up to count(), so an argument after an empty one can still
    // be shown as written. The first position that maps to the field wins.
    for (std::size_t n = 1; n <= call->arguments.spans.size(); ++n)
        if (fieldOfRole(argumentRole(line.kind, n)) == field) return std::string(call->argument(line.text, n));
    return {};
}

}  // namespace fw
