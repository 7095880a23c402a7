// Byte-for-byte comparison with a golden file under FW_GOLDEN_DIR.
// FW_UPDATE_GOLDEN=1 rewrites the golden file instead (review the diff).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fw::test {

// The line with CR, LF and tabs shown, for messages.
inline std::string visibleLine(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// An update run succeeds without comparing anything; otherwise equal bytes pass, and a mismatch is
// narrowed down to one line for the message.
inline ::testing::AssertionResult matchesGolden(const std::string& relativePath, const std::string& actual) {
    const std::filesystem::path path = std::filesystem::path(FW_GOLDEN_DIR) / relativePath;
    const char* update = std::getenv("FW_UPDATE_GOLDEN");
    // The null test comes first because getenv returns null for an unset variable, which must not
    // reach std::string.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    // Binary mode keeps CR LF pairs as they are on platforms that would translate them.
    std::ifstream in(path, std::ios::binary);
    if (!in) return ::testing::AssertionFailure() << "no golden file " << path;
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (expected == actual) return ::testing::AssertionSuccess();

    // Report the first line (ended by LF) that differs.
    std::size_t line = 1, start = 0;
    while (true) {
        std::size_t endE = expected.find('\n', start), endA = actual.find('\n', start);
        std::string e = expected.substr(start, endE == std::string::npos ? std::string::npos : endE - start + 1);
        std::string a = actual.substr(start, endA == std::string::npos ? std::string::npos : endA - start + 1);
        if (e != a || endE == std::string::npos || endA == std::string::npos)
            return ::testing::AssertionFailure() << relativePath << ": first difference in line " << line
                                                 << "\n  expected: " << visibleLine(e)
                                                 << "\n  actual:   " << visibleLine(a);
        start = endE + 1;
        ++line;
    }
}

}  // namespace fw::test
