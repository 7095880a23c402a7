// Every sample project's golden file reads back into the model the designer
// built when it wrote the file, and writing that model gives the file again.
#include <gtest/gtest.h>

#include <string>

#include "core/codegen/source_file.h"
#include "core/files/source_reader.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/previews_built.h"
#include "support/recording_toolkit.h"
#include "support/sample_projects.h"

namespace fw {
namespace {

TEST(GoldenReadBack, GoldenFilesReadBackIntoTheBuiltModel) {
    for (const test::SampleProject& sample : test::sampleProjects()) {
        SCOPED_TRACE(sample.golden);
        auto built = sample.make();
        built->save();
        const std::string path = std::string(FW_GOLDEN_DIR) + "/codegen/" + sample.golden;
        const auto bytes = test::readBytes(path);
        ASSERT_TRUE(bytes.has_value());

        DesignModel read;
        test::RecordingToolkit toolkit;
        toolkit.tabStripHeight = built->toolkit.tabStripHeight;
        toolkit.pictures = built->toolkit.pictures;
        read.options.eventProcedures = built->model.options.eventProcedures;
        openProject(read, path, toolkit, toolkit);
        // Opening a project ends with the Code Viewer's refresh, which
        // re-indents; saving then writes the very bytes that were read.
        reindent(read);
        test::markPreviewsBuilt(read);
        EXPECT_EQ(test::modelDifference(built->model, read), "");
        EXPECT_EQ(fileBody(read), *bytes);
    }
}

}  // namespace
}  // namespace fw
