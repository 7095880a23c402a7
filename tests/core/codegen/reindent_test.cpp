/*
 * Checks how reindent indents the lines of a design, and that reindentChanged, which works from
 * the edits the line list logged, comes to the same result. Three sorts of lines are told apart:
 * the designer's own, indented by block level; those read from a file, marked keepsText, which
 * keep their text; and those of the options block, marked optionLine, which stay at the margin. A
 * line holds its indentation twice, as the start of text and in indent, and the two must agree.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "core/codegen/source_file.h"
#include "support/line_texts.h"

namespace fw {
namespace {

using Texts = std::vector<std::string>;

// Runs the texts through reindent as lines of the designer's, with neither keepsText nor
// optionLine set, and returns the new texts in the same order.
Texts reindented(const Texts& input) {
    DesignModel m;
    for (const std::string& t : input) {
        DesignLine l;
        l.text = t;
        m.lines.append(l);
    }
    reindent(m);
    Texts out;
    for (const DesignLine& l : m.lines) {
        // Comparing the start of the text with indent catches a pass that updates one and forgets
        // the other. A text shorter than its indent fails here too, as substr then returns fewer
        // characters.
        EXPECT_EQ(l.text.substr(0, l.indent.size()), l.indent) << "text starts with its indent";
        out.push_back(l.text);
    }
    return out;
}

struct Case {
    const char* situation;
    Texts input;
    Texts expected;
};

TEST(Reindent, GivesEachLineItsBlockLevel) {
    // Each level is two blanks. Select opens two levels, one for Case and one for its statements:
    // in the first case Select stands at 2 blanks, Case at 4 and "a = 1" at 6. A line that ends a
    // block already stands at the outer level, even if a statement precedes the closing word, as
    // in "b = 1 : EndIf". A colon separates statements only outside strings, comments and double
    // colons, and Procedure starts again from level zero whatever was left open.
    const Case cases[] = {
        {"select-two-levels-deep",
         {"Repeat", "Event = WaitWindowEvent()", "Select Event", "Case 1", "a = 1", "Case 2", "Default", "b = 2",
          "EndSelect", "Until Event = 0"},
         {"Repeat", "  Event = WaitWindowEvent()", "  Select Event", "    Case 1", "      a = 1", "    Case 2",
          "    Default", "      b = 2", "  EndSelect", "Until Event = 0"}},
        {"label-at-level-zero",
         {"DataSection", "Image1:", "IncludeBinary \"a.png\"", "Image2:", "IncludeBinary \"b.png\"",
          "EndDataSection"},
         {"DataSection", "Image1:", "  IncludeBinary \"a.png\"", "Image2:", "  IncludeBinary \"b.png\"",
          "EndDataSection"}},
        {"label-inside-procedure", {"Procedure P()", "x = 1", "Again:", "y = 2", "EndProcedure"},
         {"Procedure P()", "  x = 1", "Again:", "  y = 2", "EndProcedure"}},
        {"empty-lines-take-their-level", {"Procedure P()", "", "  ", "EndProcedure", ""},
         {"Procedure P()", "  ", "  ", "EndProcedure", ""}},
        {"block-closed-on-one-line", {"If a : b = 1 : EndIf", "c = 2"}, {"If a : b = 1 : EndIf", "c = 2"}},
        {"colon-inside-string-opens", {"If a = \"x:y\"", "b = 1", "EndIf"}, {"If a = \"x:y\"", "  b = 1", "EndIf"}},
        {"colon-in-comment-opens", {"If a ; note: here", "b = 1", "EndIf"}, {"If a ; note: here", "  b = 1", "EndIf"}},
        {"statement-then-endif-closes", {"If a", "b = 1 : EndIf", "c = 2"}, {"If a", "b = 1 : EndIf", "c = 2"}},
        {"statement-then-next-closes", {"For i = 1 To 3", "x + i : Next", "y"}, {"For i = 1 To 3", "x + i : Next", "y"}},
        {"comment-keeps-level", {"If a", "; note", "EndIf", "; after"}, {"If a", "  ; note", "EndIf", "; after"}},
        {"else-and-elseif", {"If a", "x", "ElseIf b", "y", "Else", "z", "EndIf"},
         {"If a", "  x", "ElseIf b", "  y", "Else", "  z", "EndIf"}},
        {"keywords-any-case", {"procedure p()", "IF a", "x", "endif", "ENDPROCEDURE"},
         {"procedure p()", "  IF a", "    x", "  endif", "ENDPROCEDURE"}},
        {"typed-procedure", {"Procedure.l F()", "ProcedureReturn 1", "EndProcedure"},
         {"Procedure.l F()", "  ProcedureReturn 1", "EndProcedure"}},
        {"proceduredll-opens-nothing", {"ProcedureDLL Cb(g)", "", "EndProcedure"}, {"ProcedureDLL Cb(g)", "", "EndProcedure"}},
        {"assignment-opens-nothing", {"W = OpenWindow(#KX_Any, 0, 0, 9, 9, \"\", 0)", "x"},
         {"W = OpenWindow(#KX_Any, 0, 0, 9, 9, \"\", 0)", "x"}},
        {"compiler-blocks", {"CompilerIf #A", "InitX()", "CompilerElse", "InitY()", "CompilerEndif"},
         {"CompilerIf #A", "  InitX()", "CompilerElse", "  InitY()", "CompilerEndif"}},
        {"structure-and-enumeration", {"Structure S", "a.l", "EndStructure", "Enumeration", "#A", "EndEnumeration"},
         {"Structure S", "  a.l", "EndStructure", "Enumeration", "  #A", "EndEnumeration"}},
        {"level-never-negative", {"EndIf", "EndSelect", "x"}, {"EndIf", "EndSelect", "x"}},
        {"blanks-go-tabs-stay", {"   If a   ", "\tx", "EndIf  "}, {"If a", "  \tx", "EndIf"}},
        {"procedure-resets-level", {"If a", "Procedure P()", "x", "EndProcedure"},
         {"If a", "Procedure P()", "  x", "EndProcedure"}},
        {"double-colon-belongs-to-a-name",
         {"Procedure P()", "If App::Ready()", "x", "EndIf", "y", "EndProcedure"},
         {"Procedure P()", "  If App::Ready()", "    x", "  EndIf", "  y", "EndProcedure"}},
        {"double-colon-in-a-statement-list", {"If a", "App::Close() : EndIf", "c"},
         {"If a", "App::Close() : EndIf", "c"}},
        {"double-colon-is-no-label", {"Procedure P()", "App::", "x", "EndProcedure"},
         {"Procedure P()", "  App::", "  x", "EndProcedure"}},
    };
    for (const Case& c : cases) EXPECT_EQ(reindented(c.input), c.expected) << c.situation;
}

// Hand-written code may leave a block open at the end of the file; the
// options block below it stays at the margin, where it is recognised.
TEST(Reindent, OptionsBlockStaysAtTheMarginBelowAnOpenBlock) {
    DesignModel m;
    for (const char* t : {"Quit:", "End", "  ; IDE Options = Korvex Formwright", "  ; FW_UseKX_Any = 1", ""}) {
        DesignLine l;
        l.text = t;
        // The conditional covers the whole || expression: a text with "; " in it or an empty text
        // is an option line, so the final empty line counts as part of the block while "Quit:" and
        // "End" do not.
        l.optionLine = std::string_view(t).find("; ") != std::string_view::npos || !*t ? 1 : 0;
        m.lines.append(l);
    }
    reindent(m);
    // The label leaves a level open, which puts "End" at two blanks. The option lines came in with
    // two blanks and lose them, because they are marked as options and not because of their
    // wording.
    EXPECT_EQ(test::lineTexts(m), (Texts{"Quit:", "  End", "; IDE Options = Korvex Formwright", "; FW_UseKX_Any = 1", ""}));
    for (const DesignLine& l : m.lines) {
        if (l.optionLine) {
            EXPECT_EQ(l.indent, "");
        }
    }
}

// An indented options heading is no heading; re-indenting must not move it
// to the margin, where the next opening would read it as one.
TEST(Reindent, IndentedOptionsHeadingKeepsItsBlanks) {
    // None of these lines is marked as an option line. The first heading is at level zero, where
    // its single blank would normally be stripped; the one inside the procedure moves away from
    // the margin like any comment.
    EXPECT_EQ(reindented({"End", " ; IDE Options = by hand", "Procedure A()", "; IDE Options = inside", "EndProcedure"}),
              (Texts{"End", " ; IDE Options = by hand", "Procedure A()", "  ; IDE Options = inside", "EndProcedure"}));
}

// Lines read from the file ("=" before the text) keep every byte; a line of
// the designer's takes the indentation of the nearest read line above it,
// deeper or shallower by the levels between them: a tab a level below tabs,
// two blanks otherwise.
TEST(Reindent, ALineOfTheDesignersFollowsTheAuthorsIndentation) {
    // In the first case "y = 2" has the level of the line read above it and copies its 8 blanks.
    // In the second, "If b" is one level below a line with one tab and gets two tabs, and "x" gets
    // three. In the last, each EndIf takes two blanks off the 4 read until the margin is reached;
    // the surplus EndIf leaves no debt, so "y" under the later "If a" still gets two.
    const Case cases[] = {
        {"four-blanks-same-level", {"=Procedure P()", "=    If a", "=        x = 1   ", "y = 2", "=    EndIf"},
         {"Procedure P()", "    If a", "        x = 1   ", "        y = 2", "    EndIf"}},
        {"tabs-deeper-and-back", {"=Procedure P()", "=\tIf a", "If b", "x", "EndIf", "=\tEndIf"},
         {"Procedure P()", "\tIf a", "\t\tIf b", "\t\t\tx", "\t\tEndIf", "\tEndIf"}},
        {"shallower-than-the-anchor", {"=Procedure P()", "=      x = 1", "EndProcedure", "Procedure Q()", "y"},
         {"Procedure P()", "      x = 1", "EndProcedure", "Procedure Q()", "  y"}},
        {"read-lines-at-odd-levels-stay", {"=  If a", "=x", "=     EndIf", "z"}, {"  If a", "x", "     EndIf", "     z"}},
        {"no-deeper-than-the-margin-below-an-anchor", {"=    x", "EndIf", "EndIf", "EndIf", "If a", "y"},
         {"    x", "  EndIf", "EndIf", "EndIf", "If a", "  y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        DesignModel m;
        for (const std::string& t : c.input) {
            DesignLine l;
            // The "=" is a mark of this table and is cut off before the text enters the model.
            l.keepsText = t.starts_with('=') ? 1 : 0;
            l.text = l.keepsText ? t.substr(1) : t;
            m.lines.append(l);
        }
        reindent(m);
        EXPECT_EQ(test::lineTexts(m), c.expected);
    }
}

TEST(Reindent, IsStableOnItsOwnOutput) {
    const Texts input{"Procedure P()", "If a", "Select b", "Case 1", "x", "EndSelect", "EndIf", "EndProcedure"};
    const Texts once = reindented(input);
    // The second pass gets lines that already carry their blanks and must replace them, not add to
    // them: "  If a" has to stay at two blanks and not grow to four.
    EXPECT_EQ(reindented(once), once);
}

// Lines inserted, removed and rewritten at random over a file of nested
// blocks, labels, comments, an indented options heading and the options
// block, some of them read from a file with blanks of their own: after
// each handful of edits, re-indenting from what the list logged leaves every
// line as re-indenting the whole list does.
TEST(Reindent, FromTheLoggedLinesGivesWhatTheWholeListGives) {
    // Words are drawn without regard to pairing, so blocks are left open and closing words turn up
    // without an opening one. That is the state in which a partial pass could most easily lose the
    // level.
    const char* const words[] = {"Procedure A()", "EndProcedure", "If a", "If a : b : EndIf", "EndIf",
                                 "Select x", "Case 1", "Default", "EndSelect", "For i = 1 To 3", "Next",
                                 "Repeat", "Until b", "While c", "Wend", "Else", "Label:", "Return",
                                 "x = 1", "x = 1 : EndIf", "; a note", "", "DataSection", "EndDataSection",
                                 "Enumeration", "  #Name", "EndEnumeration", " ; IDE Options = by hand"};
    constexpr int kWords = int(sizeof words / sizeof *words);
    // Fixed seeds let a failure be repeated with the same standard library; the distribution may
    // draw other numbers with another one.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // Returns 0 to n - 1, so n must be at least 1.
        auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
        DesignModel m;
        for (int i = 0; i < 60; ++i) {
            DesignLine l;
            l.text = words[pick(kWords)];
            // Half the seeds open a file: its lines are read, with blanks
            // of their own, and keep them.
            if (seed % 2 == 0 && pick(2) == 0) {
                l.text = std::string(std::size_t(pick(4)), ' ') + l.text;
                l.keepsText = 1;
            }
            m.lines.append(l);
        }
        for (const char* t : {"; IDE Options = Korvex Formwright", "; FW_UseKX_Any = 1"}) {
            DesignLine l;
            l.text = t;
            l.optionLine = 1;
            m.lines.append(l);
        }
        // The whole list is brought in order once, so that from here on only the logged edits can
        // put a line out of place.
        reindent(m);
        for (int round = 0; round < 300; ++round) {
            for (int edits = 1 + pick(3); edits > 0; --edits) {
                // Only the code above the options block is edited.
                const int code = int(m.lines.size()) - 2;
                // One position more than there are code lines: the extra one is the first option
                // line, where a line may be inserted above it but nothing may be erased or
                // rewritten.
                auto at = std::next(m.lines.begin(), pick(code + 1));
                const int what = pick(3);
                // Below ten code lines every edit inserts, which keeps random erasing from
                // emptying the list.
                if (what == 0 || code < 10) {
                    DesignLine l;
                    // Texts come with any blanks, as operations write them.
                    l.text = std::string(std::size_t(pick(3) * 2), ' ') + words[pick(kWords)];
                    m.lines.insert(at, l);
                } else if (what == 1 && at != std::prev(m.lines.end(), 2)) {
                    // If the position is the first option line, neither this branch nor the next
                    // one applies and the edit does nothing.
                    m.lines.erase(at);
                } else if (at != std::prev(m.lines.end(), 2)) {
                    at->text = words[pick(kWords)];
                    // Writing through the iterator goes past the list, so touch has to report the
                    // line. Without it, reindentChanged would have no record of this edit.
                    m.lines.touch(at);
                }
            }
            reindentChanged(m);
            // The full pass runs on a copy. Applied to m itself it would repair a mistake of the
            // partial pass each round, and errors that build up over several rounds would stay
            // hidden.
            DesignModel whole = m;
            reindent(whole);
            ASSERT_EQ(test::lineTexts(m), test::lineTexts(whole)) << "round " << round;
            // Walking both lists up to the end of m is sound because the texts were just found
            // equal, and with them the number of lines. The indents are compared as well, since
            // equal texts can still hide a stale indent.
            for (auto a = m.lines.begin(), b = whole.lines.begin(); a != m.lines.end(); ++a, ++b)
                ASSERT_EQ(a->indent, b->indent) << "round " << round << ": " << a->text;
        }
    }
}

}  // namespace
}  // namespace fw
