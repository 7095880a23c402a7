// The re-indenter: every line the designer writes gets two blanks per block
// level. It looks at the first word of each line only, so it runs in one
// pass without keeping more than the level and the increase the previous
// line asked for.
//
// A line read from a file keeps its indentation as its author wrote it
// (tabs, four blanks, a gadget list indented one deeper than its gadget):
// opening and saving must not rewrite a program's layout. Such a line is
// the anchor for the designer's lines below it: a new line takes the
// anchor's indentation, deeper or shallower by the levels between them, so
// a gadget drawn next to hand-indented ones stands in line with them.
#include <algorithm>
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

// The designer's lines are made of blanks and code: a tab in front of the
// code is part of it and stays after the indentation.
std::string_view spacesTrimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.substr(b, e - b);
}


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
    if (!lowerWord(spacesTrimmed(token), buffer, lower)) return false;
    return lower == "endif" || lower == "endstructure" || lower == "next" || lower == "until";
}

// The block level carried from one line to the next: the level of the line
// before and the increase it asked for.
//
// Below an anchor levels are counted from it (`anchored`): the anchor's own
// level is set to kAnchorLevel, so that whatever stands above it, the levels
// below come out the same. A level is never below `floor`, the level that
// stands at the left margin (0 from the top; below an anchor, as many levels
// under it as its indentation holds). A procedure, an enumeration or a label
// puts the level back to zero, counted from the margin again; `reset` says
// that the line just taken did so.
struct IndentState {
    int level = 0;
    int pending = 0;
    int floor = 0;
    bool anchored = false;
    bool reset = false;
};

constexpr int kAnchorLevel = 1 << 20;

// Takes one line (its text without blanks) into the state: afterwards
// state.level is the line's own level.
void advance(IndentState& state, std::string_view t) {
    int& level = state.level;
    int& pending = state.pending;
    level += pending;
    pending = 0;
    state.reset = false;
    if (t.empty() || t.front() != ';') {
        const std::string_view word = t.substr(0, t.find(' '));
        switch (classify(word)) {
        case Word::Opens:
            level = 0;
            pending = 1;
            state.floor = 0;
            state.reset = true;
            break;
        case Word::Closes:
            level = 0;
            state.floor = 0;
            state.reset = true;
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
                        state.floor = 0;
                        state.reset = true;
                        break;
                    }
                    tokenStart = i + 1;
                } else if (!inString && c == ';') {
                    if (level > state.floor && isClosingStatement(t.substr(tokenStart, i - tokenStart))) level -= 1;
                    break;
                }
            }
            break;
        }
        }
    }
    if (level < state.floor) level = state.floor;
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

// The blanks and tabs a line starts with.
std::string_view leadingWhitespace(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && (text[n] == ' ' || text[n] == '\t')) ++n;
    return text.substr(0, n);
}

// Whether the line is one the re-indenter leaves as it stands and takes as
// the measure for the lines below it: read from the file and not blank.
bool anchors(const DesignLine& line, std::string_view t) { return line.keepsText && !t.empty(); }

// A line of the designer's without its blanks and the indentation the
// re-indenter gave it, which may hold the tabs of the author's line above.
std::string_view designersCode(const DesignLine& line) {
    std::string_view text = line.text;
    if (!line.indent.empty() && text.starts_with(line.indent)) text.remove_prefix(line.indent.size());
    return spacesTrimmed(text);
}

// The text a line's level is read from: without its blanks, and for a line
// as its author wrote it also without the tabs before it.
std::string_view levelText(const DesignLine& line) {
    if (!line.keepsText) return designersCode(line);
    const std::string_view t = spacesTrimmed(line.text);
    return t.substr(leadingWhitespace(t).size());
}

// The indentation of the anchor, deeper or shallower by `levels`: a tab a
// level where the anchor is indented with tabs, two blanks otherwise.
std::string indentFrom(std::string_view anchor, int levels) {
    const bool tabs = !anchor.empty() && anchor.find_first_not_of('\t') == std::string_view::npos;
    std::string indent(anchor);
    if (levels >= 0) {
        indent.append(std::size_t(levels) * (tabs ? 1 : 2), tabs ? '\t' : ' ');
    } else {
        const std::size_t cut = std::size_t(-levels) * (tabs ? 1 : 2);
        indent.resize(cut < indent.size() ? indent.size() - cut : 0);
    }
    return indent;
}

// How many levels an anchor's indentation holds, as indentFrom takes them
// off: a tab each where it is all tabs, two characters each otherwise.
std::size_t levelsIn(std::string_view anchor) {
    const bool tabs = !anchor.empty() && anchor.find_first_not_of('\t') == std::string_view::npos;
    return tabs ? anchor.size() : anchor.size() / 2;
}

// Gives the line the indentation. Returns whether the line already stood
// so, with nothing to rewrite.
bool applyIndent(DesignLine& line, std::string_view t, std::string_view width) {
    // An options heading that is indented is no heading; moved to the
    // margin it would become one, and the next opening would take every
    // line below it for the options block. Such a line keeps its blanks.
    if (width.empty() && !line.optionLine && startsWith(t, kOptionsHeading) && t.data() != line.text.data())
        return true;
    bool same = true;
    if (line.indent != width) {
        line.indent.assign(width);
        same = false;
    }
    // Rewrite only when the text is not already the indentation and t.
    if (!(line.text.size() == width.size() + t.size() && t.data() == line.text.data() + width.size() &&
          std::string_view(line.text).substr(0, width.size()) == width)) {
        std::string text;
        text.reserve(width.size() + t.size());
        text.assign(width);
        text.append(t);
        line.text = std::move(text);
        same = false;
    }
    return same;
}

// One walk down the list, from the top or from a line whose state is
// known: each line's level, and the indentation it gets.
class Walk {
public:
    Walk() = default;
    // Starts below `line`, which stays as it is (see determinesBelow).
    explicit Walk(const DesignLine& line) {
        if (anchors(line, levelText(line))) {
            take(const_cast<DesignLine&>(line), false);
            return;
        }
        // A line of the designer's, standing at its level from the margin.
        advance(m_state, levelText(line));
        m_state.level = int(line.indent.size() / 2);
    }

    // Takes the line into the walk and, when `apply`, gives a line of the
    // designer's its indentation. Returns whether the line stood so already.
    bool take(DesignLine& line, bool apply) {
        const std::string_view t = levelText(line);
        advance(m_state, t);
        if (line.keepsText) {
            // `indent` holds the blanks, as on the designer's lines; the
            // anchor is all the whitespace the author put before the code.
            const std::string_view text = line.text;
            const std::string_view blanks = text.substr(0, std::min(text.find_first_not_of(' '), text.size()));
            if (apply && line.indent != blanks) line.indent.assign(blanks);
            if (anchors(line, t)) {
                m_state.anchored = true;
                m_state.level = kAnchorLevel;
                m_anchor = leadingWhitespace(text);
                m_state.floor = kAnchorLevel - int(levelsIn(m_anchor));
            }
            return true;
        }
        if (m_state.reset) {
            m_state.anchored = false;
            m_anchor.clear();
        }
        std::string width;
        if (!line.optionLine) {
            width = m_state.anchored ? indentFrom(m_anchor, m_state.level - kAnchorLevel)
                                     : std::string(std::size_t(2 * m_state.level), ' ');
        }
        if (!apply) return true;
        return applyIndent(line, designersCode(line), width);
    }

private:
    IndentState m_state;
    std::string m_anchor;
};

// Whether the state below this line follows from the line alone, so that a
// walk may start below it and end at it: a line as its author wrote it (the
// levels below are counted from it), a line of the designer's that puts the
// level back to zero, or one that stands at two blanks a level from the
// margin. Below an anchor of blanks the levels are counted from the anchor
// with the margin as their floor, which comes to the same as counting from
// the margin; only an anchor of blanks gives a line nothing but blanks, so a
// line of blanks tells which way its level is counted. A line at the margin
// does not: below an anchor of tabs it may stand there too.
bool determinesBelow(const DesignLine& line) {
    const std::string_view t = levelText(line);
    if (anchors(line, t)) return true;
    if (line.keepsText || line.optionLine || startsWith(t, kOptionsHeading)) return false;
    const std::string& indent = line.indent;
    if (indent.size() % 2 != 0 || indent.find_first_not_of(' ') != std::string::npos ||
        line.text.size() != indent.size() + t.size() || t.data() != line.text.data() + indent.size())
        return false;
    if (!indent.empty()) return true;
    IndentState probe;
    advance(probe, t);
    return probe.reset;
}


}  // namespace

bool standsReindented(const DesignModel& model) {
    Walk walk;
    for (const DesignLine& line : model.lines) {
        DesignLine copy;
        copy.text = line.text;
        copy.indent = line.indent;
        copy.optionLine = line.optionLine;
        copy.keepsText = line.keepsText;
        walk.take(copy, true);
        if (copy.text != line.text || copy.indent != line.indent) return false;
    }
    return true;
}

void reindent(DesignModel& model, std::vector<const DesignLine*>* rewritten) {
    Walk walk;
    auto& lines = model.lines;
    bool belowOptions = false;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        linetext::prefetchAhead(lines, it);
        DesignLine& line = *it;
        belowOptions = joinsOptionsBlock(line, belowOptions);
        if (!walk.take(line, true) && rewritten) rewritten->push_back(&line);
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
    // Every line the log does not name kept the indentation the last
    // re-indent gave it, and the indentation a line passes on depends on its
    // own text and the walk's state alone. So each logged line is re-indented
    // from the nearest line above it that is not logged and whose state
    // needs nothing above it (a line as its author wrote it, or a line that
    // starts a procedure, an enumeration or a label), down to the first line
    // past it that is not logged and already stood as it gets: from there on
    // nothing differs from before.
    const std::vector<DesignModel::LineIter> touched = lines.takeTouched();
    std::unordered_set<const DesignLine*> pending;
    pending.reserve(touched.size());
    for (auto it : touched) pending.insert(&*it);
    for (auto from : touched) {
        if (!pending.count(&*from)) continue;  // reached from a line above it
        auto it = from;
        Walk walk;
        while (it != lines.begin()) {
            auto above = std::prev(it);
            if (!pending.count(&*above) && determinesBelow(*above)) {
                walk = Walk(*above);
                break;
            }
            it = above;
        }
        // The line the walk starts below is no line of the options block
        // unless it stands in it: then so do the lines below.
        bool belowOptions = it != lines.begin() && std::prev(it)->optionLine != 0;
        // The lines between the start and the logged line only carry the
        // state down; past it, the first that stands as before ends the walk.
        bool past = false;
        for (; it != lines.end(); ++it) {
            DesignLine& line = *it;
            past = past || it == from;
            belowOptions = joinsOptionsBlock(line, belowOptions);
            const bool logged = pending.erase(&line) != 0;
            const bool same = walk.take(line, true);
            if (same && !logged && past && determinesBelow(line)) break;
            if (!same && rewritten) rewritten->push_back(&line);
        }
    }
    assert(standsReindented(model) && "a line was rewritten without the list's log naming it");
}

}  // namespace fw
