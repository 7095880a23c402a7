/*
 * Checks the JSON text made from a hand-built design model, then the Windows-1252 conversions its
 * texts depend on. The string converters are tested as a round trip, and the single-character ones
 * are then held to the same answers.
 */
#include "core/files/model_json.h"

#include <gtest/gtest.h>

#include "core/encoding.h"
#include "support/model_builder.h"

namespace fw {
namespace {

TEST(ModelJson, TextsBecomeUtf8AndAreEscaped) {
    DesignModel m;
    test::addWindow(m, 1, "#Window_0", "Caf\xe9 \x80 \"quoted\"\\");
    DesignLine l = test::object(GadgetKind::Button, 1, "#Button_0");
    l.caption = "tab\there\x01";
    l.x = -5;
    // Only the top bit is set, so a signed print would give -2147483648 instead of the 2147483648
    // expected below.
    l.flagBits = 0x80000000u;
    test::put(m, l);
    m.options.eventProcedures = 1;
    FontEntry arial;
    arial.name = "Arial";
    arial.size = 10;
    arial.style = 768;
    m.fonts.push_back(arial);
    std::string json = modelToJson(m);
    EXPECT_NE(json.find("\"title\":\"Caf\xc3\xa9 \xe2\x82\xac \\\"quoted\\\"\\\\\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"caption\":\"tab\\there\\u0001\""), std::string::npos);
    EXPECT_NE(json.find("\"x\":-5"), std::string::npos);
    EXPECT_NE(json.find("\"flagBits\":2147483648"), std::string::npos);
    EXPECT_NE(json.find("\"eventProcedures\":1"), std::string::npos);
    EXPECT_NE(json.find("{\"name\":\"Arial\",\"size\":10,\"style\":768}"), std::string::npos);
    // The quotes are part of the search, so this cannot match "hostWidget", which needs its own
    // check.
    EXPECT_EQ(json.find("\"widget\""), std::string::npos);
    EXPECT_EQ(json.find("\"hostWidget\""), std::string::npos);
}

TEST(Encoding, RoundTripOfEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += char(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(cp1252ToUtf8("\x80"), "\xe2\x82\xac");
    // Three UTF-8 bytes make one character, so one question mark comes back, not three.
    EXPECT_EQ(utf8ToCp1252("\xe4\xb8\xad"), "?");  // not in the code page
}

TEST(Encoding, OneCharacterAtATimeAgreesWithTheStrings) {
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const char16_t cp = cp1252CodePoint(static_cast<unsigned char>(b));
        EXPECT_EQ(cp1252Byte(cp), byte) << b;
        // The explicit length of 1 keeps byte 0 as a character; a plain C string would end there.
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(std::string_view(&byte, 1))), std::string(1, byte)) << b;
    }
    EXPECT_EQ(cp1252CodePoint(0x80), u'\u20AC');
    EXPECT_EQ(cp1252CodePoint(0x81), u'\u0081');  // undefined: the C1 control of the same value
    EXPECT_EQ(cp1252Byte(U'\u20AC'), '\x80');
    EXPECT_EQ(cp1252Byte(U'\u4E2D'), '?');
}

}  // namespace
}  // namespace fw
