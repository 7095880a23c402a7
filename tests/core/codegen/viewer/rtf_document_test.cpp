#include <gtest/gtest.h>

#include "core/codegen/viewer/rtf_document.h"

namespace fw {
namespace {

// The colour table for the editor's default colours, index 1 first.
const std::string DefaultTable =
    "\\red255\\green255\\blue255;"  // placeholder
    "\\red0\\green0\\blue0;"        // normal text
    "\\red0\\green102\\blue102;"    // keywords 0x666600
    "\\red255\\green128\\blue0;"    // comments 0x0080FF
    "\\red255\\green0\\blue0;"      // constants 0x0000FF
    "\\red255\\green0\\blue128;"    // strings 0x8000FF
    "\\red0\\green128\\blue192;"    // calls 0xC08000
    "\\red146\\green75\\blue114;"   // assembler 0x724B92
    "\\red0\\green0\\blue255;"      // operators 0xFF0000
    "\\red0\\green0\\blue0;"        // structures
    "\\red0\\green0\\blue0;"        // numbers
    "\\red0\\green255\\blue0;"      // pointers 0x00FF00
    "\\red0\\green0\\blue0;"        // separators
    "\\red0\\green0\\blue0;";       // labels

std::string document(const std::string& pieces, int codePage = 1252) {
    return "{\\rtf1\\ansi\\ansicpg" + std::to_string(codePage) + "\\uc1 \\deff0{\\colortbl;" + DefaultTable +
           "}\\b0\\cf1 " + pieces + "}";
}

// One source text each, with the editor's colours (or a bold editor font)
// and the document it becomes.
TEST(RtfDocument, TextsBecomeTheirDocuments) {
    struct Case {
        const char* situation;
        std::string text;
        uint32_t fontStyle;
        std::string pieces;
    };
    const Case cases[] = {
        {"if-line-with-default-colours", "If a = 1 ; note", 0,
         "\\cf3\\b If \\cf1\\b0 \\cf2 a \\cf9 =\\cf11  1 \\cf4 ; note"},
        {"keyword-shown-in-canonical-case", "  endif", 0, "\\cf3\\b   EndIf\\cf1\\b0 "},
        {"bold-editor-font-stays-bold-after-keywords", "If x", ViewerColours::BoldStyle,
         "\\cf3\\b If \\cf1\\b \\cf2 x"},
        // Every byte is still there, each special one behind a backslash.
        {"braces-and-backslash-escaped", "s = \"{C:\\x}\" ; {\\}", 0,
         "\\cf2 s \\cf9 =\\cf11  \\cf6 \"\\{C:\\\\x\\}\"\\cf11  \\cf4 ; \\{\\\\\\}"},
        // CR LF and LF CR are single breaks; CR CR and LF LF are two.
        {"each-line-break-is-one-line-command", "a\r\nb\n\rc\n\nd\r\re", 0,
         "\\cf2 a\\line \\cf2 b\\line \\cf2 c\\line \\cf11 \\line \\cf2 d\\line \\cf11 \\line \\cf2 e"},
        {"high-bytes-pass-unchanged", "\"Gr\xF6\xDF" "e\"", 0, "\\cf11 \\cf6 \"Gr\xF6\xDF" "e\""},
        {"empty-text-is-header-and-closing-brace", "", 0, ""},
    };
    for (const Case& c : cases) {
        ViewerColours colours;
        if (c.fontStyle) colours.editorFontStyle = c.fontStyle;
        EXPECT_EQ(rtfDocument(c.text, colours), document(c.pieces)) << c.situation;
    }
}

TEST(RtfHeader, CodePageAndColourBytes) {
    EXPECT_EQ(rtfHeader(ViewerColours{}, 0), rtfHeader(ViewerColours{}, 1252));
    EXPECT_EQ(rtfDocument("", ViewerColours{}, 1250), document("", 1250));

    ViewerColours custom;
    custom.normalTextColor = 0x00030201;     // red 1, green 2, blue 3
    custom.labelColor = 0xFFFFFFFF;          // a negative setting keeps only its low three bytes
    custom.backgroundColor = 0x123456;       // the background is the widget's, not the document's
    const std::string header = rtfHeader(custom);
    EXPECT_NE(header.find("\\colortbl;\\red255\\green255\\blue255;\\red1\\green2\\blue3;"), std::string::npos);
    EXPECT_NE(header.find("\\red255\\green255\\blue255;}\\b0\\cf1 "), std::string::npos);
    EXPECT_EQ(header.find("\\red86\\green52\\blue18"), std::string::npos);
}

TEST(RtfDocument, WorstCaseTextFitsTheAdvertisedCapacity) {
    // Runs of the bytes that cost most: empty pieces before single separators,
    // escaped characters, lone line breaks and short bold keywords.
    const std::string patterns[] = {"\\", "{", "\n", "((", "If(", "\r\r", "a\\", "*", "%", std::string("\x01", 1)};
    for (const std::string& p : patterns) {
        std::string text;
        for (int i = 0; i < 200; ++i) text += p;
        const std::string doc = rtfDocument(text, ViewerColours{});
        EXPECT_LE(doc.size(), rtfCapacityFor(text.size()) + rtfHeader(ViewerColours{}).size()) << p;
        EXPECT_LE(doc.size() - rtfHeader(ViewerColours{}).size(), text.size() * 20) << p;
    }
}

}  // namespace
}  // namespace fw
