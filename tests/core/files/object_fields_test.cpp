// Hand-written object lines: a line is made an object only when every field
// the reader takes reads as the designer writes it; otherwise it stays plain
// text, as any line the designer does not know does.
#include <gtest/gtest.h>

#include <string>

#include "core/codegen/argument_text.h"
#include "core/model/design_model.h"
#include "core/files/file_access.h"
#include "core/files/source_reader.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

TEST(ObjectFields, LinesWhoseFieldsDoNotReadAsWrittenStayPlainText) {
    const std::optional<std::string> bytes =
        readWholeFile(std::string(FW_FIXTURES_DIR) + "/reader/hand-written-fields.kx");
    ASSERT_TRUE(bytes);
    DesignModel m;
    test::RecordingToolkit tk;
    readProjectSource(m, *bytes, tk);

    struct Case {
        const char* situation;
        const char* fragment;  // of the line's text
        const char* constant;  // nullptr: the line stays plain text
    } cases[] = {
        {"global-declaration", "Global b", "b"},
        {"global-declaration-after-a-tab", "Global c", "c"},
        {"blank-before-the-parenthesis", "PanelGadget (1", nullptr},
        {"variable-path-as-last-argument", "dir$)", nullptr},
        {"width-as-a-sum", "322 + 322", nullptr},
        {"width-in-hexadecimal", "$40", nullptr},
        {"maximum-as-a-variable", "Top)", nullptr},
        {"width-beyond-16-bits", "70000", nullptr},
        {"typed-variable", "d.i =", nullptr},
        {"as-the-designer-writes-it", "#Button_3", "#Button_3"},
        {"variable-caption-before-flags", "Label$,", "#Button_4"},
        {"negative-minimum-and-blank-before-the-end", "#Spin_1", "#Spin_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const DesignLine* found = nullptr;
        for (const DesignLine& l : m.lines)
            if (l.text.find(c.fragment) != std::string::npos) found = &l;
        ASSERT_NE(found, nullptr);
        if (c.constant) {
            EXPECT_TRUE(found->isObject);
            EXPECT_EQ(found->constant, c.constant);
        } else {
            EXPECT_FALSE(found->isObject);
            EXPECT_EQ(found->kind, GadgetKind::Plain);
            EXPECT_EQ(found->constant, "");
        }
    }
    // What is taken is taken whole.
    int objects = 0;
    for (const DesignLine& l : m.lines) {
        if (!l.isObject) continue;
        ++objects;
        if (l.constant == "#Spin_1") {
            EXPECT_EQ(l.minimum, -5);
            EXPECT_EQ(l.maximum, 100);
        }
        if (l.constant == "#Button_4") {
            EXPECT_EQ(l.caption, "Label$");
        }
        if (l.constant == "b") {
            EXPECT_EQ(l.useAny, 1);
        }
    }
    EXPECT_EQ(objects, 5);
}

TEST(ObjectFields, NamesNumbersAndDeclarations) {
    struct Case {
        const char* text;
        bool name;
        bool shortNumber;      // isPlainInteger within 16 bits, not the last argument
        bool lastShortNumber;  // the same as the call's last argument
    } cases[] = {
        {"#Button_0", true, false, false}, {"Button_0", true, false, false}, {"#", false, false, false},
        {"(1", false, false, false},       {"b.i", false, false, false},    {"Kn\xF6pfe", true, false, false},
        {"12", true, true, true},          {"-32768", false, true, true},   {"32768", true, false, false},
        {"-", false, false, false},        {"1 + 2", false, false, false},  {"25)", false, false, true},
        {"25 )", false, false, true},      {"$19", false, false, false},    {"", false, false, false},
        {"99999999999999999999", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isName(c.text), c.name);
        EXPECT_EQ(isPlainInteger(c.text, INT16_MIN, INT16_MAX, false), c.shortNumber);
        EXPECT_EQ(isPlainInteger(c.text, INT16_MIN, INT16_MAX, true), c.lastShortNumber);
    }
    EXPECT_EQ(declaredName("Global b "), "b");
    EXPECT_EQ(declaredName("\tGlobal\tb"), "b");
    EXPECT_EQ(declaredName("Globalb"), "Globalb");
    EXPECT_EQ(declaredName("Global"), "Global");
}

TEST(ObjectFields, SplitterLinesWhoseChildrenAreNoNamesStayPlainText) {
    // A Splitter names its two children; a line that holds anything else
    // there cannot be written back as it was read.
    struct Case {
        const char* situation;
        std::string children;
        bool object;
    };
    const Case cases[] = {
        {"two-names", "#Button_0, #Button_1)", true},
        {"variables-and-flags", "a, b_2, #KX_Splitter_Vertical)", true},
        {"quote-in-a-child", "#Butdow 0\",  #KX_Window_SystemMenu )", false},
        {"zero-bytes-in-a-child", std::string("#Butto\0\0n_0, #Button_1)", 23), false},
        {"expression-as-a-child", "#Button_0, GetChild(1))", false},
        {"second-child-missing", "#Button_0 )", false},
        {"children-left-empty", ", , #KX_Splitter_Separator)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const std::string file = "Procedure Open_Window_0()\r\n"
                                 "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
                                 "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"A\")\r\n"
                                 "    ButtonGadget(#Button_1, 10, 40, 80, 24, \"B\")\r\n"
                                 "    SplitterGadget(#Splitter_0, 10, 10, 200, 100, " +
                                 c.children + "\r\n  Endif\r\nEndProcedure\r\n";
        DesignModel m;
        test::RecordingToolkit tk;
        readProjectSource(m, file, tk);
        const DesignLine* splitter = nullptr;
        for (const DesignLine& l : m.lines)
            if (l.text.find("SplitterGadget") != std::string::npos) splitter = &l;
        ASSERT_NE(splitter, nullptr);
        EXPECT_EQ(bool(splitter->isObject), c.object);
    }
}

TEST(ObjectFields, CaptionWithoutItsClosingQuoteStaysPlainText) {
    // Everything after an unclosed quote is inside the string, a comment and
    // the lock marker too: such a line cannot be written back as it was read.
    // A caption written as an expression or a callback alike.
    for (const char* call : {"StringGadget(#String_0", "CalendarGadget(#Calendar_0", "ScintillaGadget(#Editor_0"})
        for (const char* caption : {"\"Unclosed", "\"Unclosed ;=FW_Locked", "\"Closed\" + \"Again",
                                    "\"D, Date(), #KX_Calendar_Borderless)"}) {
            SCOPED_TRACE(std::string(call) + " " + caption);
            const std::string file = std::string("Procedure Open_Window_0()\r\n"
                                                 "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
                                                 "    ") +
                                     call + ", 5, 5, 90, 20, " + caption + "\r\n  Endif\r\nEndProcedure\r\n";
            DesignModel m;
            test::RecordingToolkit tk;
            readProjectSource(m, file, tk);
            for (const DesignLine& l : m.lines) {
                if (l.text.find(call) == std::string::npos) continue;
                EXPECT_FALSE(l.isObject);
            }
        }
}

}  // namespace
}  // namespace fw
