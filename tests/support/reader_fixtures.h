// The reader's fixture files and lookups of the lines a read file gave.
#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "core/model/design_model.h"
#include "support/golden_check.h"

namespace fw::test {

inline std::string readerFixturePath(const std::string& name) {
    return std::string(FW_FIXTURES_DIR) + "/reader/" + name;
}

// The fixture's bytes; fails the test when it cannot be read.
inline std::string readerFixture(const std::string& name) {
    std::optional<std::string> bytes = readBytes(readerFixturePath(name));
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or("");
}

// The first line whose text holds the fragment; fails the test when none does.
inline const DesignLine& lineWith(const DesignModel& m, const std::string& fragment) {
    for (const DesignLine& l : m.lines)
        if (l.text.find(fragment) != std::string::npos) return l;
    ADD_FAILURE() << "no line holds " << fragment;
    static const DesignLine none;
    return none;
}

// The line right after the first one holding the fragment.
inline const DesignLine& lineAfter(const DesignModel& m, const std::string& fragment) {
    for (auto it = m.lines.begin(); it != m.lines.end(); ++it)
        if (it->text.find(fragment) != std::string::npos && std::next(it) != m.lines.end()) return *std::next(it);
    ADD_FAILURE() << "nothing follows a line holding " << fragment;
    static const DesignLine none;
    return none;
}

}  // namespace fw::test
