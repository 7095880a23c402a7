// Every sample project's golden file reads back into the model the designer
// built when it wrote the file, and writing that model gives the file again.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "core/codegen/source_file.h"
#include "core/model/kind_traits.h"
#include "core/project/source_reader.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/recording_toolkit.h"
#include "support/sample_projects.h"

namespace fw {
namespace {

// What building the previews does to the model, which the builder's objects
// had from the start: every object carries its kind's traits, and the two
// children of a Splitter (other than Splitters) are marked as such.
void markPreviewsBuilt(DesignModel& m) {
    std::unordered_map<std::string, DesignLine*> byName;
    for (DesignLine& l : m.lines) {
        if (!l.isObject) continue;
        l.traits = traitsOf(l.kind);
        byName.try_emplace(l.constant, &l);
    }
    for (const DesignLine& l : m.lines) {
        if (!l.isObject || l.kind != GadgetKind::Splitter) continue;
        for (const std::string& child : {l.splitFirst, l.splitSecond}) {
            auto it = byName.find(child);
            if (it != byName.end() && it->second->kind != GadgetKind::Splitter) it->second->splitChild = 1;
        }
    }
}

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
        markPreviewsBuilt(read);
        EXPECT_EQ(test::modelDifference(built->model, read), "");
        EXPECT_EQ(fileBody(read), *bytes);
    }
}

}  // namespace
}  // namespace fw
