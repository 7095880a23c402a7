/*
 * Cuts program text into coloured pieces and pushes them to a sink in text order. The work goes in
 * steps: each takes a word with the blanks around it, picks its colour from the word and the
 * character that ends it, then usually sends that character, or the token it opens, as a second
 * piece. Two facts pass from one step to the next, whether a line has just begun and which
 * separator came last, and they decide labels, fields and type suffixes. Apart from keyword letter
 * case and the dropped control bytes 1 to 3, the pieces joined together give back the text.
 */
#include "core/codegen/viewer/tokenizer.h"

#include <array>
#include <cstring>

#include "core/codegen/viewer/keyword_table.h"

namespace fw {

namespace {

// Digits belong to the set, so a number is first read as a word and told apart later by its
// characters.
constexpr std::array<bool, 256> makeIdentifierTable() {
    std::array<bool, 256> t{};
    for (std::size_t c = '0'; c <= '9'; ++c) t[c] = true;
    for (std::size_t c = 'A'; c <= 'Z'; ++c) t[c] = true;
    for (std::size_t c = 'a'; c <= 'z'; ++c) t[c] = true;
    t['_'] = true;
    return t;
}
constexpr std::array<bool, 256> IdentifierTable = makeIdentifierTable();

inline bool ident(char c) { return IdentifierTable[static_cast<unsigned char>(c)]; }
inline bool blank(char c) { return c == ' ' || c == '\t'; }
inline bool lineBreakChar(char c) { return c == '\r' || c == '\n'; }
// Exactly one letter in either case: "l" is a suffix, "long" is not and is coloured as a structure
// name.
inline bool isTypeSuffix(std::string_view w) {
    if (w.size() != 1) return false;
    switch (w[0]) {
    case 'B': case 'b': case 'W': case 'w': case 'L': case 'l':
    case 'F': case 'f': case 'S': case 's':
        return true;
    default:
        return false;
    }
}

// What ends the word of a step.
enum class SeparatorKind { None, LineBreak, End, Char };

class Tokenizer {
public:
    Tokenizer(std::string_view text, TokenSink& sink) : m_text(text), m_sink(sink) {}

    // Ends because each step moves m_pos forward: where there is neither blank nor word, the step
    // takes a line break or a separator character. A new path through step must keep this up, or
    // the loop would stand still.
    void run() {
        const std::size_t n = m_text.size();
        bool atLineStart = true;
        char previousSeparator = 0;  // 0: none, a line break or the end
        while (m_pos < n) {
            bool brokeLine = false;
            char separator = step(atLineStart, previousSeparator, brokeLine);
            previousSeparator = separator;
            atLineStart = brokeLine;
        }
    }

private:
    // Position after a line break starting at p; a CR LF or LF CR pair is one break.
    std::size_t afterLineBreak(std::size_t p) const {
        // Two equal characters are two breaks, so LF LF counts twice. The RTF writer pairs CR and
        // LF only inside one piece, so a pair must never be divided between two pieces or the
        // viewer would show an extra line.
        char first = m_text[p++];
        if (p < m_text.size() && lineBreakChar(m_text[p]) && m_text[p] != first) ++p;
        return p;
    }

    // Position after the rest of the line, its line break included.
    std::size_t throughLineEnd(std::size_t p, bool& brokeLine) const {
        const std::size_t n = m_text.size();
        while (p < n && !lineBreakChar(m_text[p])) ++p;
        if (p < n) {
            // The break is swallowed with the comment, so it must be reported here; otherwise a
            // label on the following line would not be seen as standing at a line start.
            brokeLine = true;
            return afterLineBreak(p);
        }
        return p;
    }

    // Position after a quoted run opened at p: through the closing quote on
    // the same line, or through the line break when the line ends first.
    std::size_t throughQuote(std::size_t p, char quote, bool& brokeLine) const {
        const std::size_t n = m_text.size();
        // Steps over the opening quote, which would otherwise be taken for the closing one. There
        // is no escape character: the next equal quote ends the run.
        ++p;
        while (p < n && m_text[p] != quote && !lineBreakChar(m_text[p])) ++p;
        if (p >= n) return p;
        if (m_text[p] == quote) return p + 1;
        brokeLine = true;
        return afterLineBreak(p);
    }

    // With dollars set, a "$" counts as part of the name, so "@Name$" stays one pointer piece.
    std::size_t identifierRun(std::size_t p, bool dollars) const {
        const std::size_t n = m_text.size();
        while (p < n && (ident(m_text[p]) || (dollars && m_text[p] == '$'))) ++p;
        return p;
    }

    // A "*" at p followed by a name: a pointer when what stands before it on
    // the line cannot end an operand.
    bool starIsPointer(std::size_t p) const {
        // Walks back from the star to the nearest character that decides. In "a * *b" the second
        // star meets the first one and is a pointer; in "a *b" it meets the word "a", which can
        // end an operand, so it multiplies. Blanks are passed over, and reaching the line or text
        // start means pointer.
        while (p > 0) {
            char c = m_text[--p];
            if (lineBreakChar(c)) return true;
            switch (c) {
            case '(': case ':': case '[': case ',': case '*': case '=': case '+': case '-':
            case '/': case '@': case '&': case '|': case '!': case '~': case '<': case '>':
            case '\\':
                return true;
            case ')': case ']': case '.':
                return false;
            default:
                break;
            }
            if (ident(c)) {
                std::size_t end = p + 1;
                while (p > 0 && ident(m_text[p - 1])) --p;
                // A keyword cannot end an operand, so a star after one starts a pointer. A number
                // is a word here too and makes the star an operator.
                return isKeyword(m_text.substr(p, end - p));
            }
        }
        return true;
    }

    void emit(std::size_t from, std::size_t to, ColourClass colour) {
        m_sink.piece(m_text.substr(from, to - from), colour, false);
    }

    // Keywords are shown in their canonical case: the piece is the token
    // with the word's letters replaced (same length, only the case differs).
    void emitKeyword(std::size_t from, std::size_t to, std::size_t wordStart, std::string_view canonical) {
        // The copy needs canonical to be as long as the word. If the table spells a keyword "If",
        // the token "  if " goes out as "  If ", blanks kept. The buffer is reused by the next
        // keyword, so a sink must not keep the view.
        m_scratch.assign(m_text.data() + from, to - from);
        std::memcpy(m_scratch.data() + (wordStart - from), canonical.data(), canonical.size());
        m_sink.piece(m_scratch, ColourClass::Keyword, true);
    }

    // One step: a word with its blanks, then the character that ends it.
    // Returns the step's separator character (0 for none, a line break or
    // the end).
    char step(bool atLineStart, char previousSeparator, bool& brokeLine) {
        const std::size_t n = m_text.size();
        const std::size_t start = m_pos;
        std::size_t p = m_pos;
        while (p < n && blank(m_text[p])) ++p;
        const std::size_t wordStart = p;
        p = identifierRun(p, false);
        const std::string_view word = m_text.substr(wordStart, p - wordStart);
        const std::size_t wordEnd = p;
        while (p < n && blank(m_text[p])) ++p;
        const bool blanksAfterWord = p != wordEnd;

        SeparatorKind kind;
        char sep = 0;
        if (p >= n) {
            kind = SeparatorKind::End;
        } else if (ident(m_text[p])) {
            // Reached only when blanks part two words, since the run above takes every identifier
            // character.
            kind = SeparatorKind::None;
        } else if (lineBreakChar(m_text[p])) {
            kind = SeparatorKind::LineBreak;
            p = afterLineBreak(p);
            brokeLine = true;
        } else {
            kind = SeparatorKind::Char;
            sep = m_text[p];
        }

        // The word's class; some rules take the separator into the token.
        bool separatorTaken = false;
        ColourClass colour = ColourClass::Normal;
        std::string_view canonical = canonicalKeyword(word);
        // Keywords are tested first and never take the separator along: a keyword before ":" at a
        // line start stays a keyword, and the colon follows as its own piece.
        if (!canonical.empty()) {
            emitKeyword(start, p, wordStart, canonical);
        } else {
            if (sep == ':' && atLineStart && !word.empty()) {
                colour = ColourClass::Label;
                separatorTaken = true;
            } else if (sep == '(' && !word.empty() && previousSeparator != '.') {
                colour = ColourClass::FunctionCall;
            } else if (word.find_first_not_of("0123456789") == std::string_view::npos) {
                // An empty word lands here as well, since the search finds no other character; the
                // piece then holds just blanks or nothing. The test comes before those on
                // previousSeparator so that "3.14" gives "3." and "14", both numbers.
                colour = ColourClass::Number;
                separatorTaken = sep == '.';
            } else if (sep == '$' && !blanksAfterWord) {
                colour = ColourClass::Normal;
                // Only a "$" touching the word belongs to its name; after a blank it is left for
                // the hexadecimal case below.
                separatorTaken = true;
            } else if (previousSeparator == '\\' || sep == '\\') {
                // Colours both sides of the backslash: in "rec\field" the first word sees it as
                // its own separator, the second as the previous one.
                colour = ColourClass::Structure;
            } else if (previousSeparator == '.') {
                colour = isTypeSuffix(word) ? ColourClass::Normal : ColourClass::Structure;
            } else if (sep == '.') {
                // Looks past the dot without consuming anything. In "Sum.l(" the bracket after "l"
                // makes "Sum" a call, and the next step colours "l" as a plain suffix; "x.l" alone
                // stays normal, while in "p.Point" both names are structure.
                std::size_t nameEnd = identifierRun(p + 1, false);
                std::string_view next = m_text.substr(p + 1, nameEnd - (p + 1));
                if (nameEnd < n && m_text[nameEnd] == '(')
                    colour = ColourClass::FunctionCall;
                else if (isTypeSuffix(next))
                    colour = ColourClass::Normal;
                else
                    colour = ColourClass::Structure;
            }
            if (separatorTaken) ++p;
            emit(start, p, colour);
        }
        m_pos = p;
        // A line break is already inside the word's piece and a taken separator has been sent, so
        // only an untaken character goes on to the switch.
        if (kind != SeparatorKind::Char || separatorTaken) return sep;

        // The separator character on its own.
        const std::size_t from = p;
        switch (sep) {
        case '!':
            if (atLineStart) {
                p = throughLineEnd(p, brokeLine);
                colour = ColourClass::Assembler;
            } else {
                ++p;
                colour = ColourClass::Operator;
            }
            break;
        case '"':
            p = throughQuote(p, '"', brokeLine);
            colour = ColourClass::String;
            break;
        case ';':
            p = throughLineEnd(p, brokeLine);
            colour = ColourClass::Comment;
            break;
        case '#':
            p = identifierRun(p + 1, false);
            colour = ColourClass::Constant;
            break;
        case '\'':
            p = throughQuote(p, '\'', brokeLine);
            colour = ColourClass::Constant;
            break;
        case '$':
            // Only digits and capital A to F extend the number, so "$FF" is one piece.
            ++p;
            while (p < n && ((m_text[p] >= '0' && m_text[p] <= '9') || (m_text[p] >= 'A' && m_text[p] <= 'F'))) ++p;
            colour = ColourClass::Number;
            break;
        case '%':
            ++p;
            // The sign opens a binary number only when 0 or 1 follows directly: "%101" is one
            // number, while in "a % b" it is an operator.
            if (p < n && (m_text[p] == '0' || m_text[p] == '1')) {
                while (p < n && (m_text[p] == '0' || m_text[p] == '1')) ++p;
                colour = ColourClass::Number;
            } else {
                colour = ColourClass::Operator;
            }
            break;
        case '@':
        case '?':
            p = identifierRun(p + 1, true);
            colour = ColourClass::Pointer;
            break;
        case '*':
            // The name must touch the star, so "a * b" is settled here without the walk back.
            if (p + 1 < n && ident(m_text[p + 1]) && starIsPointer(p)) {
                p = identifierRun(p + 1, true);
                colour = ColourClass::Pointer;
            } else {
                ++p;
                colour = ColourClass::Operator;
            }
            break;
        case '=': case '+': case '-': case '/': case '&': case '|': case '~': case '<': case '>':
            ++p;
            colour = ColourClass::Operator;
            break;
        case '(': case ')': case '[': case ']': case '.': case ',': case ':': case '\\':
            ++p;
            colour = ColourClass::Separator;
            break;
        default:
            ++p;
            // The cast matters where char is signed: bytes from 128 up would be negative and
            // vanish with the control bytes. They go out one at a time as normal text instead.
            if (static_cast<unsigned char>(sep) <= 3) {
                // Control bytes 1 to 3 have no colour of their own and are not shown.
                m_pos = p;
                return sep;
            }
            colour = ColourClass::Normal;
            break;
        }
        emit(from, p, colour);
        m_pos = p;
        return sep;
    }

    std::string_view m_text;
    TokenSink& m_sink;
    std::size_t m_pos = 0;
    std::string m_scratch;
};

}  // namespace

void tokenize(std::string_view text, TokenSink& sink) {
    // Text ends at the first zero byte, as a C string does. This also keeps a separator of 0 free
    // to mean "none" between steps.
    std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos) text = text.substr(0, zero);
    Tokenizer(text, sink).run();
}

// Without a default case a compiler can warn when an enumerator is missing; a value outside the
// enumeration gives "?".
std::string_view colourClassName(ColourClass c) {
    switch (c) {
    case ColourClass::Placeholder: return "placeholder";
    case ColourClass::Normal: return "normal";
    case ColourClass::Keyword: return "keyword";
    case ColourClass::Comment: return "comment";
    case ColourClass::Constant: return "constant";
    case ColourClass::String: return "string";
    case ColourClass::FunctionCall: return "call";
    case ColourClass::Assembler: return "asm";
    case ColourClass::Operator: return "operator";
    case ColourClass::Structure: return "structure";
    case ColourClass::Number: return "number";
    case ColourClass::Pointer: return "pointer";
    case ColourClass::Separator: return "separator";
    case ColourClass::Label: return "label";
    }
    return "?";
}

}  // namespace fw
