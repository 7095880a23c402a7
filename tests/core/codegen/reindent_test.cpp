#include <gtest/gtest.h>

#include "core/codegen/source_file.h"
#include "support/line_texts.h"

namespace fw {
namespace {

using Texts = std::vector<std::string>;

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
        l.optionLine = std::string_view(t).find("; ") != std::string_view::npos || !*t ? 1 : 0;
        m.lines.append(l);
    }
    reindent(m);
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
    EXPECT_EQ(reindented({"End", " ; IDE Options = by hand", "Procedure A()", "; IDE Options = inside", "EndProcedure"}),
              (Texts{"End", " ; IDE Options = by hand", "Procedure A()", "  ; IDE Options = inside", "EndProcedure"}));
}

TEST(Reindent, IsStableOnItsOwnOutput) {
    const Texts input{"Procedure P()", "If a", "Select b", "Case 1", "x", "EndSelect", "EndIf", "EndProcedure"};
    const Texts once = reindented(input);
    EXPECT_EQ(reindented(once), once);
}

}  // namespace
}  // namespace fw
