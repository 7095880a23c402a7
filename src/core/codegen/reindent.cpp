// The re-indenter: every line gets two blanks per block level. It looks at
// the first word of each line only, so it runs in one pass without keeping
// more than the level and the increase the previous line asked for.
#include <array>
#include <cassert>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "core/codegen/line_text.h"
#include "core/codegen/source_file.h"
#include "core/text.h"

namespace fw {

namespace {

enum class Word {
    Other,
    Opens,        // a procedure, data section or enumeration: level 0, body one deeper
    Closes,       // its end: level 0
    Block,        // If, For, Repeat...: one deeper unless closed on the same line
    Select,       // Select: its Case lines one deeper, their statements two
    BlockEnd,     // EndIf, Next...: one up
    SelectEnd,    // EndSelect: two up
    Branch,       // Else, Case...: one up for the line itself, one down after it
};

struct Keyword {
    std::string_view word;
    Word role;
};

constexpr std::array kKeywords{
    Keyword{"procedure", Word::Opens},        Keyword{"procedure.b", Word::Opens},
    Keyword{"procedure.w", Word::Opens},      Keyword{"procedure.l", Word::Opens},
    Keyword{"procedure.s", Word::Opens},      Keyword{"procedure$", Word::Opens},
    Keyword{"datasection", Word::Opens},      Keyword{"enumeration", Word::Opens},
    Keyword{"endprocedure", Word::Closes},    Keyword{"enddatasection", Word::Closes},
    Keyword{"endenumeration", Word::Closes},  Keyword{"foreach", Word::Block},
    Keyword{"if", Word::Block},               Keyword{"select", Word::Select},
    Keyword{"for", Word::Block},              Keyword{"repeat", Word::Block},
    Keyword{"while", Word::Block},            Keyword{"structure", Word::Block},
    Keyword{"compilerif", Word::Block},       Keyword{"opensubmenu", Word::Block},
    Keyword{"endif", Word::BlockEnd},         Keyword{"endstructure", Word::BlockEnd},
    Keyword{"return", Word::BlockEnd},        Keyword{"next", Word::BlockEnd},
    Keyword{"until", Word::BlockEnd},         Keyword{"wend", Word::BlockEnd},
    Keyword{"forever", Word::BlockEnd},       Keyword{"compilerendif", Word::BlockEnd},
    Keyword{"endselect", Word::SelectEnd},    Keyword{"elseif", Word::Branch},
    Keyword{"else", Word::Branch},            Keyword{"case", Word::Branch},
    Keyword{"compilerelse", Word::Branch},    Keyword{"default", Word::Branch},
};
constexpr std::size_t kLongestKeyword = 14;

// Lower-cases an ASCII word into the buffer; false when it is longer than
// any keyword.
bool lowerWord(std::string_view word, std::array<char, kLongestKeyword>& buffer, std::string_view& out) {
    if (word.size() > kLongestKeyword) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        buffer[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    out = std::string_view(buffer.data(), word.size());
    return true;
}

Word classify(std::string_view firstWord) {
    std::array<char, kLongestKeyword> buffer{};
    std::string_view lower;
    if (!lowerWord(firstWord, buffer, lower)) return Word::Other;
    for (const Keyword& k : kKeywords)
        if (k.word == lower) return k.role;
    return Word::Other;
}

// Only a ":" standing alone separates statements; "::" belongs to a name
// ("App::Ready()").
bool separatesStatements(std::string_view t, std::size_t i) {
    return t[i] == ':' && (i == 0 || t[i - 1] != ':') && (i + 1 == t.size() || t[i + 1] != ':');
}

// A block keyword opens a block unless a statement separator outside double
// quotes comes before the comment: then the block is opened and closed on
// this line.
bool opensOnItsOwn(std::string_view t) {
    bool inString = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"') {
            inString = !inString;
        } else if (!inString) {
            if (separatesStatements(t, i)) return false;
            if (c == ';') return true;
        }
    }
    return true;
}

bool isClosingStatement(std::string_view token) {
    std::array<char, kLongestKeyword> buffer{};
    std::string_view lower;
    if (!lowerWord(blankTrimmed(token), buffer, lower)) return false;
    return lower == "endif" || lower == "endstructure" || lower == "next" || lower == "until";
}

// The block level carried from one line to the next: the level of the line
// before and the increase it asked for.
struct IndentState {
    int level = 0;
    int pending = 0;
};

// Takes one line (its text without blanks) into the state: afterwards
// state.level is the line's own level.
void advance(IndentState& state, std::string_view t) {
    int& level = state.level;
    int& pending = state.pending;
    level += pending;
    pending = 0;
    if (t.empty() || t.front() != ';') {
        const std::string_view word = t.substr(0, t.find(' '));
        switch (classify(word)) {
        case Word::Opens:
            level = 0;
            pending = 1;
            break;
        case Word::Closes:
            level = 0;
            break;
        case Word::Block:
            if (opensOnItsOwn(t)) pending = 1;
            break;
        case Word::Select:
            if (opensOnItsOwn(t)) pending = 2;
            break;
        case Word::BlockEnd:
            level -= 1;
            break;
        case Word::SelectEnd:
            level -= 2;
            break;
        case Word::Branch:
            level -= 1;
            pending = 1;
            break;
        case Word::Other: {
            // A label ("Name:") starts a level-0 block; a statement list
            // ending in EndIf, Next... closes a block on its own line.
            bool inString = false;
            std::size_t tokenStart = 0;
            for (std::size_t i = 0; i <= t.size(); ++i) {
                const char c = i < t.size() ? t[i] : ';';
                if (c == '"') {
                    inString = !inString;
                } else if (!inString && i < t.size() && separatesStatements(t, i)) {
                    if (tokenStart == 0 && i + 1 == t.size()) {
                        level = 0;
                        pending = 1;
                        break;
                    }
                    tokenStart = i + 1;
                } else if (!inString && c == ';') {
                    if (level > 0 && isClosingStatement(t.substr(tokenStart, i - tokenStart))) level -= 1;
                    break;
                }
            }
            break;
        }
        }
    }
    if (level < 0) level = 0;
}

// Opening takes every line from the options heading to the end of the file
// as the options block, so a line the designer put below a line of that
// block (an object drawn into a window that stands below the heading, a new
// window's block after a procedure end there) is one of its lines: it
// stands at the margin, as the next opening will read it. Returns whether
// the line belongs to the block.
bool joinsOptionsBlock(DesignLine& line, bool belowOptions) {
    if (belowOptions) line.optionLine = 1;
    return line.optionLine != 0;
}

// Gives the line the indentation of its level. Returns whether the line
// already stood so, with nothing to rewrite.
bool applyLevel(DesignLine& line, std::string_view t, int level) {
    // The options block that ends the file is no code of any block: it
    // stays at the left margin, where opening recognises its heading and
    // saving finds its option lines, even below a block that hand-written
    // code above it left open.
    const std::size_t width = line.optionLine ? 0 : std::size_t(2 * level);
    // An options heading that is indented is no heading; moved to the
    // margin it would become one, and the next opening would take every
    // line below it for the options block. Such a line keeps its blanks.
    if (width == 0 && !line.optionLine && startsWith(t, kOptionsHeading) && t.data() != line.text.data())
        return true;
    bool same = true;
    if (line.indent.size() != width || line.indent.find_first_not_of(' ') != std::string::npos) {
        line.indent.assign(width, ' ');
        same = false;
    }
    // Rewrite only when the text is not already the indentation and t.
    if (!(line.text.size() == width + t.size() && t.data() == line.text.data() + width)) {
        std::string text;
        text.reserve(width + t.size());
        text.assign(width, ' ');
        text.append(t);
        line.text = std::move(text);
        same = false;
    }
    return same;
}

// Whether a line's indentation tells the level it was given: it stands as
// the re-indenter leaves a line, and neither the options block nor a
// heading that may have kept blanks of its own makes an exception of it.
bool showsItsLevel(const DesignLine& line) {
    if (line.optionLine) return false;
    const std::string_view t = blankTrimmed(line.text);
    if (startsWith(t, kOptionsHeading)) return false;
    const std::string& indent = line.indent;
    return indent.size() % 2 == 0 && indent.find_first_not_of(' ') == std::string::npos &&
           line.text.size() == indent.size() + t.size() && t.data() == line.text.data() + indent.size();
}

#ifndef NDEBUG
// Whether every line stands as a whole re-indent would leave it.
bool standsReindented(const DesignModel& model) {
    IndentState state;
    for (const DesignLine& line : model.lines) {
        DesignLine copy;
        copy.text = line.text;
        copy.indent = line.indent;
        copy.optionLine = line.optionLine;
        const std::string_view t = blankTrimmed(copy.text);
        advance(state, t);
        applyLevel(copy, t, state.level);
        if (copy.text != line.text || copy.indent != line.indent) return false;
    }
    return true;
}
#endif

}  // namespace

void reindent(DesignModel& model, std::vector<const DesignLine*>* rewritten) {
    IndentState state;
    auto& lines = model.lines;
    bool belowOptions = false;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        linetext::prefetchAhead(lines, it);
        DesignLine& line = *it;
        belowOptions = joinsOptionsBlock(line, belowOptions);
        std::string_view t = blankTrimmed(line.text);
        advance(state, t);
        if (!applyLevel(line, t, state.level) && rewritten) rewritten->push_back(&line);
    }
    // Every line now stands at its level: nothing logged needs another look.
    lines.takeTouched();
}

void reindentChanged(DesignModel& model, std::vector<const DesignLine*>* rewritten) {
    auto& lines = model.lines;
    if (lines.touchedAll()) {
        reindent(model, rewritten);
        return;
    }
    // Every line the log does not name kept the level the last re-indent
    // gave it, and the level a line passes on depends on its own level and
    // text alone. So each logged line is re-indented from the nearest line
    // above it that is not logged and shows its level, down to the first
    // line past it that is not logged and already stood at the level it
    // gets: from there on nothing differs from before.
    const std::vector<DesignModel::LineIter> touched = lines.takeTouched();
    std::unordered_set<const DesignLine*> pending;
    pending.reserve(touched.size());
    for (auto it : touched) pending.insert(&*it);
    for (auto from : touched) {
        if (!pending.count(&*from)) continue;  // reached from a line above it
        auto it = from;
        IndentState state;
        while (it != lines.begin()) {
            auto above = std::prev(it);
            if (!pending.count(&*above) && showsItsLevel(*above)) {
                // The level it shows, and what it asks of the next line.
                advance(state, blankTrimmed(above->text));
                state.level = int(above->indent.size() / 2);
                break;
            }
            it = above;
        }
        // The line the walk starts below shows its level, so it is no line
        // of the options block.
        bool belowOptions = false;
        for (; it != lines.end(); ++it) {
            DesignLine& line = *it;
            belowOptions = joinsOptionsBlock(line, belowOptions);
            const bool logged = pending.erase(&line) != 0;
            const bool stoodAtLevel = !logged && showsItsLevel(line);
            const std::string_view t = blankTrimmed(line.text);
            advance(state, t);
            const bool same = applyLevel(line, t, state.level);
            if (same && stoodAtLevel) break;
            if (!same && rewritten) rewritten->push_back(&line);
        }
    }
    assert(standsReindented(model) && "a line was rewritten without the list's log naming it");
}

}  // namespace fw
