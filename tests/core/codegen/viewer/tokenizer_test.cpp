/*
 * Checks how source text is split into coloured pieces for the viewer, and how words are matched
 * to their keyword spelling. Most of it is a table: each row gives a text and the listing expected
 * for it, so a change in colour, cut or spacing shows as a changed string. Blanks belong to a
 * neighbouring piece instead of forming their own, which is why the expected strings carry spaces
 * inside the quotes. Two further tests join the pieces back into the text and look words up
 * directly, without the listing helper.
 */
#include <gtest/gtest.h>

#include "core/codegen/viewer/keyword_table.h"
#include "core/codegen/viewer/tokenizer.h"
#include "support/token_listing.h"

namespace fw {
namespace {

using test::tokenLine;

// One row of the table. The text is a std::string and not a C string, because one situation holds
// a zero byte in the middle and needs an explicit length to keep the bytes after it.
struct Case {
    const char* situation;
    std::string text;
    // The whole listing on one line, in text order, so the cuts are checked as well as the
    // colours. For "x = %1012" it ends in number"%101" number"2": the binary number stops at the
    // first digit that is not 0 or 1, and the 2 starts a new piece.
    std::string tokens;
};

// GoogleTest finds this overload through the namespace of Case and uses it to print the parameter.
// Without it a test listing would show the raw bytes of the struct instead of the situation.
void PrintTo(const Case& c, std::ostream* os) { *os << c.situation; }

class TokenizerCases : public ::testing::TestWithParam<Case> {};

TEST_P(TokenizerCases, ColoursEachPiece) {
    const Case& c = GetParam();
    // The situation is added to the message because the generated test names carry just an index
    // by default.
    EXPECT_EQ(tokenLine(c.text), c.tokens) << c.situation;
}

// Empty pieces (a step that finds no word before its separator) are part of
// what the viewer receives, so the listings show them as number"".
INSTANTIATE_TEST_SUITE_P(
    Viewer, TokenizerCases,
    ::testing::Values(
        Case{"if-line-with-comment", "If a = 1 ; note",
             R"~(keyword*"If " normal"a " operator"=" number" 1 " comment"; note")~"},
        Case{"keyword-canonical-case", "  Endif\r\nendprocedure\r\nFOREVER",
             R"~(keyword*"  EndIf\r\n" keyword*"EndProcedure\r\n" keyword*"ForEver")~"},
        Case{"keyword-before-call-bracket", "if(x)",
             R"~(keyword*"If" separator"(" normal"x" separator")")~"},
        Case{"label-at-line-start", "Image1:\r\n  IncludeBinary \"a.png\"",
             R"~(label"Image1:" number"\r\n" keyword*"  IncludeBinary " string"\"a.png\"")~"},
        Case{"indented-label", "  Skip:",
             R"~(label"  Skip:")~"},
        Case{"label-name-later-on-line", "Goto Skip : Skip:",
             R"~(keyword*"Goto " normal"Skip " separator":" normal" Skip" separator":")~"},
        Case{"label-on-second-line", "x\nDone:",
             R"~(normal"x\n" label"Done:")~"},
        Case{"kx-any-in-object-line", "Button_0 = ButtonGadget(#KX_Any, 10, 24, \"Save; all\")",
             R"~(normal"Button_0 " operator"=" call" ButtonGadget" separator"(" number"" constant"#KX_Any" )~"
             R"~(number"" separator"," number" 10" separator"," number" 24" separator"," number" " )~"
             R"~(string"\"Save; all\"" number"" separator")")~"},
        Case{"string-open-at-line-end", "s = \"abc\r\nx",
             R"~(normal"s " operator"=" number" " string"\"abc\r\n" normal"x")~"},
        Case{"character-constant", "c = 'A'",
             R"~(normal"c " operator"=" number" " constant"'A'")~"},
        Case{"percent-then-blank-is-operator", "a % b",
             R"~(normal"a " operator"%" normal" b")~"},
        Case{"percent-binary-number", "x = %1012",
             R"~(normal"x " operator"=" number" " number"%101" number"2")~"},
        Case{"dollar-capital-hex", "$FF0A",
             R"~(number"" number"$FF0A")~"},
        Case{"dollar-lower-case-hex-stops", "$ff",
             R"~(number"" number"$" normal"ff")~"},
        Case{"string-variable-dollar", "a$ = b $",
             R"~(normal"a$" number" " operator"=" normal" b " number"$")~"},
        Case{"decimal-point", "1.5",
             R"~(number"1." number"5")~"},
        Case{"pointer-at-line-start", "*p\\x = 1",
             R"~(number"" pointer"*p" number"" separator"\\" structure"x " operator"=" number" 1")~"},
        Case{"pointer-at-start-of-later-line", "x\r\n  *p = 1",
             R"~(normal"x\r\n" number"  " pointer"*p" number" " operator"=" number" 1")~"},
        Case{"star-between-names", "a*b",
             R"~(normal"a" operator"*" normal"b")~"},
        Case{"star-before-blank", "a * b",
             R"~(normal"a " operator"*" normal" b")~"},
        Case{"star-after-bracket", "(a)*b",
             R"~(number"" separator"(" normal"a" separator")" number"" operator"*" normal"b")~"},
        Case{"star-after-comma", "f(a, *b$)",
             R"~(call"f" separator"(" normal"a" separator"," number" " pointer"*b$" number"" separator")")~"},
        Case{"star-after-keyword", "ProcedureReturn *p",
             R"~(keyword*"ProcedureReturn " pointer"*p")~"},
        Case{"address-and-label-address", "@Proc ?Image1",
             R"~(number"" pointer"@Proc" number" " pointer"?Image1")~"},
        Case{"type-suffix-and-structure", "a.l = p.Point\\x",
             R"~(normal"a" separator"." normal"l " operator"=" structure" p" separator"." )~"
             R"~(structure"Point" separator"\\" structure"x")~"},
        Case{"method-call-after-dot", "obj.Run()",
             R"~(call"obj" separator"." structure"Run" separator"(" number"" separator")")~"},
        Case{"procedure-type-suffix", "Procedure.s Name()",
             R"~(keyword*"Procedure" separator"." normal"s " call"Name" separator"(" number"" separator")")~"},
        Case{"assembler-line", "!mov eax, 1\r\nx",
             R"~(number"" asm"!mov eax, 1\r\n" normal"x")~"},
        Case{"exclamation-inside-line", "x = a ! b",
             R"~(normal"x " operator"=" normal" a " operator"!" normal" b")~"},
        Case{"braces-and-backslash", "{a}\\",
             R"~(number"" normal"{" normal"a" normal"}" number"" separator"\\")~"},
        Case{"tab-is-blank", "\tIf\tx",
             R"~(keyword*"\tIf\t" normal"x")~"},
        Case{"high-bytes-are-text", "x\xE4y = 1",
             R"~(normal"x" normal"\xE4" normal"y " operator"=" number" 1")~"},
        Case{"control-bytes-dropped", std::string("a\x01" "b", 3),
             R"~(normal"a" normal"b")~"},
        Case{"zero-byte-ends-text", std::string("a\0b", 3),
             R"~(normal"a")~"},
        Case{"lf-cr-pair-is-one-break", "a\n\rb",
             R"~(normal"a\n\r" normal"b")~"}));

// Apart from keyword case nothing may be changed, lost or doubled, so the pieces laid end to end
// must rebuild the input. The table rows are short; this text mixes a string holding ";{}", a
// comment ending in a backslash, a pointer, both number prefixes and line breaks.
TEST(Tokenizer, PiecesGiveTheTextBackApartFromKeywordCase) {
    const std::string text =
        "Procedure Open_Window_0()\r\n  if OpenWindow(#Window_0, 5, 5, 400, 200, \"T;{}\") ; c\\\r\n"
        "    *p.l = @x * 2 + %101 - $1F\r\n  endIf\r\nEndProcedure";
    // Collects the text and ignores colour and weight, so a failure here is about bytes and not
    // about colouring.
    struct Joiner : TokenSink {
        std::string text;
        // Appending is enough because the pieces must arrive in text order; a swapped pair would
        // show in the final comparison.
        void piece(std::string_view t, ColourClass, bool) override { text += t; }
    } joiner;
    tokenize(text, joiner);
    // A keyword and its canonical form have the same length, so the sizes must match even though
    // the case differs. Checking this first tells a lost or doubled byte apart from a wrong
    // spelling.
    ASSERT_EQ(joiner.text.size(), text.size());
    EXPECT_NE(joiner.text, text);  // "if" and "endIf" come back in canonical case
    std::string expected = text;
    // The search includes the following word to pin the right place, but just the two letters of
    // "if" are replaced. The replacement is as long as what it replaces, so later positions do not
    // move.
    expected.replace(expected.find("if OpenWindow"), 2, "If");
    expected.replace(expected.find("endIf"), 5, "EndIf");
    EXPECT_EQ(joiner.text, expected);
}

// The lookup ignores case and answers with the table's spelling; an empty answer means the word is
// no keyword.
TEST(KeywordTable, MatchesAnyCaseAndOnlyWholeKeywords) {
    // Pins the size of the table, so adding or removing a keyword has to be followed by a change
    // here.
    EXPECT_EQ(keywords().size(), 72u);
    EXPECT_EQ(canonicalKeyword("endstructureunion"), "EndStructureUnion");
    EXPECT_EQ(canonicalKeyword("XINCLUDEFILE"), "XIncludeFile");
    EXPECT_EQ(canonicalKeyword("If"), "If");
    // One letter too many and, below, one too few: neither a word that begins with a keyword nor
    // the beginning of a keyword counts as a match.
    EXPECT_TRUE(canonicalKeyword("Iff").empty());
    EXPECT_TRUE(canonicalKeyword("I").empty());
    EXPECT_TRUE(canonicalKeyword("OpenWindow").empty());
    EXPECT_TRUE(canonicalKeyword("").empty());
    // The table's own spelling has to be a fixed point of the lookup. This covers each entry,
    // where the lines above are samples.
    for (std::string_view k : keywords()) EXPECT_EQ(canonicalKeyword(k), k);
}

}  // namespace
}  // namespace fw
