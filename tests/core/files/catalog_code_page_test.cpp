/*
 * Checks how catalog texts get from their bytes to UTF-8 in two steps: the language's name picks a
 * code page, and the code page decodes the bytes. Tables of chosen cases cover both steps, a sweep
 * over all 256 byte values looks for gaps and repeats, and one string is read in both pages to
 * show that the choice matters.
 */
#include "core/files/catalog_code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fw {
namespace {

// The name is compared without regard to case but as a whole, so a trailing digit or a leading
// blank already makes it another language. Names that do not match, the empty one included, fall
// back to Windows-1252.
TEST(CatalogCodePage, OnlyGreekIsWrittenInTheGreekCodePage) {
    struct Case {
        const char* language;
        CodePage expected;
    };
    const Case cases[] = {
        {"Greek", CodePage::Windows1253},   {"GREEK", CodePage::Windows1253}, {"greek", CodePage::Windows1253},
        {"English", CodePage::Windows1252}, {"Deutsch", CodePage::Windows1252},
        {"Francais", CodePage::Windows1252}, {"Spanish", CodePage::Windows1252},
        {"Portuguese", CodePage::Windows1252}, {"Greek2", CodePage::Windows1252},
        {" Greek", CodePage::Windows1252},  {"", CodePage::Windows1252},
    };
    for (const Case& c : cases) EXPECT_EQ(catalogCodePage(c.language), c.expected) << '"' << c.language << '"';
}

TEST(CatalogCodePage, GreekBytesDecodeToTheirLetters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    // Most letters lie at a fixed distance of 0x2D0: 0xD1 gives 0x3A1 and 0xD3 gives 0x3A3, with
    // the undefined 0xD2 between them. Others break the pattern, such as 0xA2, which gives 0x386
    // and not 0x372, so arithmetic alone cannot replace a table.
    const Case cases[] = {
        {'A', "A"},          {'\t', "\t"},        {0xC1, "\u0391"},   // Alpha
        {0xE1, "\u03B1"},    {0xF2, "\u03C2"},    {0xF3, "\u03C3"},   // alpha, final sigma, sigma
        {0xD1, "\u03A1"},    {0xD3, "\u03A3"},    {0xD9, "\u03A9"},   // on both sides of the gap
        {0xC0, "\u0390"},    {0xE0, "\u03B0"},    {0xFE, "\u03CE"},   // iota and upsilon with both marks, omega with tonos
        {0xA2, "\u0386"},    {0xB8, "\u0388"},    {0xBF, "\u038F"},   // capitals with tonos
        {0xDC, "\u03AC"},    {0xA1, "\u0385"},    {0xB4, "\u0384"},
        {0x80, "\u20AC"},    {0x85, "\u2026"},    {0x92, "\u2019"},   {0xAF, "\u2015"},
        {0xA0, "\u00A0"},    {0xAB, "\u00AB"},    {0xBB, "\u00BB"},
        {0x81, "\uFFFD"},    {0x88, "\uFFFD"},    {0x9F, "\uFFFD"},   // undefined
        {0xAA, "\uFFFD"},    {0xD2, "\uFFFD"},    {0xFF, "\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalogTextToUtf8(std::string(1, char(c.byte)), CodePage::Windows1253), c.utf8)
            << "byte 0x" << std::hex << int(c.byte);
}

TEST(CatalogCodePage, EveryDefinedGreekByteIsADifferentCharacter) {
    std::set<std::string> seen;
    int undefined = 0;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b) {
        std::string decoded = catalogTextToUtf8(std::string(1, char(b)), CodePage::Windows1253);
        // Undefined bytes share one replacement character, so they are counted and left out before
        // the check for repeats, which the second of them would fail.
        if (decoded == "\uFFFD") {
            ++undefined;
            continue;
        }
        EXPECT_TRUE(seen.insert(decoded).second) << "byte 0x" << std::hex << b << " repeats a character";
    }
    // The code page leaves 17 of its 256 bytes without a character.
    EXPECT_EQ(undefined, 17);
}

TEST(CatalogCodePage, TheSameBytesReadDifferentlyInTheTwoPages) {
    const std::string bytes = "\xC5\xF0\xE9\xEB\xEF\xE3\xDE";  // "Επιλογή" in Windows-1253
    EXPECT_EQ(catalogTextToUtf8(bytes, CodePage::Windows1253), "Επιλογή");
    EXPECT_EQ(catalogTextToUtf8(bytes, CodePage::Windows1252), "ÅðéëïãÞ");
    // The escape ends at the n, which is no hex digit. The tab and the plain letters pass through
    // unchanged.
    EXPECT_EQ(catalogTextToUtf8("Edici\xF3n\tCtrl+E", CodePage::Windows1252), "Edición\tCtrl+E");
    EXPECT_EQ(catalogTextToUtf8("", CodePage::Windows1253), "");
}

}  // namespace
}  // namespace fw
