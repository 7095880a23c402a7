// The designer's own forms read back into the model they were written from.
#include <gtest/gtest.h>

#include <string>

#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/model/design_model.h"
#include "core/files/source_reader.h"
#include "core/text.h"
#include "support/model_compare.h"
#include "support/reader_fixtures.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

// Every creation form the renderer writes reads back into fields from which
// the renderer writes the same line again.
TEST(SourceReader, WriterFormsRenderBackUnchanged) {
    DesignModel m;
    test::RecordingToolkit tk;
    tk.tabStripHeight = 23;
    readProjectSource(m, test::readerFixture("writer-forms.kx"), tk);
    int objects = 0;
    for (auto it = m.lines.begin(); it != m.lines.end(); ++it) {
        if (!it->isObject || it->firstColumn) continue;
        ++objects;
        const std::string original = it->text;
        m.lines.setCurrent(it);
        renderObjectLine(m, tk);
        EXPECT_EQ(it->text, original) << "kind " << code(it->kind);
    }
    EXPECT_EQ(objects, 44);
}

// Read, indent as the Code Viewer does, write: the same bytes; reading those
// gives the same model again.
TEST(SourceReader, GeneratedFileSurvivesReadAndWrite) {
    const std::string bytes = test::readerFixture("writer-forms.kx");
    test::RecordingToolkit tk;
    DesignModel first;
    readProjectSource(first, bytes, tk);
    reindent(first);
    EXPECT_EQ(fileBody(first), bytes);
    DesignModel second;
    readProjectSource(second, fileBody(first), tk);
    reindent(second);
    EXPECT_EQ(test::modelDifference(first, second), "");
}


TEST(ModelDifference, NamesTheFirstDifferingLineAndField) {
    test::RecordingToolkit tk;
    DesignModel a;
    readProjectSource(a, test::readerFixture("nesting.kx"), tk);
    DesignModel b;
    readProjectSource(b, test::readerFixture("nesting.kx"), tk);
    EXPECT_EQ(test::modelDifference(a, b), "");
    for (DesignLine& l : b.lines)
        if (l.constant == "#Button_1") l.y += 1;
    EXPECT_EQ(test::modelDifference(a, b),
              "line 7 [    ButtonGadget(#Button_1, 1, 2, 80, 24, \"In flat box\")]: field y expected 65, got 66");
}


}  // namespace
}  // namespace fw
