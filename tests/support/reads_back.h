// What a core test checks after an edit through the door: the saved file
// reads back as the designer holds it and saves the same; and the fixture's
// bytes with the lines an edit is meant to rewrite, rewritten.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/design/project.h"
#include "support/model_compare.h"
#include "support/recording_toolkit.h"

namespace fw::test {

inline void expectReadsBackAsDesigned(Project& project, const std::string& what) {
    const std::string saved = project.fileBytes();
    RecordingToolkit again;
    Project reopened(again, again);
    reopened.openBytes(saved);
    EXPECT_EQ(reopened.fileBytes(), saved) << what;
    EXPECT_EQ(designDifference(project.model(), reopened.model()), "") << what;
}

using Rewrites = std::vector<std::pair<std::string, std::string>>;

// Each `from` replaced by its `to`, once, where it first stands.
inline std::string withTextsRewritten(std::string bytes, const Rewrites& changes) {
    for (const auto& [from, to] : changes) {
        const std::size_t at = bytes.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "the fixture has no " << from;
            continue;
        }
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

}  // namespace fw::test
