// A toolkit that answers as a designer without pictures or a user would:
// nothing loads, every question is cancelled, nothing is recorded. For
// tests and fuzzers that feed the core large or hostile files and only look
// at what comes out.
#pragma once

#include <optional>
#include <string>

#include "core/toolkit.h"

namespace fw::test {

class QuietToolkit : public ToolkitServices {
public:
    int panelTabStripHeight() override { return 22; }
    int panelCurrentPage(int32_t) override { return 0; }
    uint8_t objectTreeItemState(int) override { return 0; }
    Picture loadPicture(const std::string&) override { return {}; }
    void releasePicture(int32_t) override {}
    Picture placeholderPicture() override { return Picture{1, 16, 16}; }
    int64_t fileSize(const std::string&) override { return -1; }
    Answer ask(Question, const std::string&) override { return Answer::Cancel; }
    std::string requestFile(Question, const std::string&) override { return {}; }
    std::string requestFolder(Question, const std::string&) override { return {}; }
    std::optional<FontChoice> requestFont(const FontChoice&) override { return std::nullopt; }
};

}  // namespace fw::test
