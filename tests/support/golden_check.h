// Byte-for-byte comparison of generated output with a golden file.
//
// FW_UPDATE_GOLDEN=1 in the environment rewrites the golden file instead;
// review the diff before committing it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fw::test {

inline std::optional<std::string> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

// Files in folder whose name ends in extension, sorted by name.
inline std::vector<std::filesystem::path> filesWithExtension(const std::filesystem::path& folder,
                                                             const std::string& extension) {
    std::vector<std::filesystem::path> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

namespace detail {

// Shows a byte string with control bytes visible.
inline std::string visible(const std::string& s) {
    std::string out;
    for (const char byte : s) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c < 32 || c >= 127) {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else out += char(c);
    }
    return out;
}

}  // namespace detail

// Compares two byte strings; on a mismatch the message, headed by `what`,
// names the first differing line (lines end at LF) and, for long lines, the
// byte where they part.
inline ::testing::AssertionResult sameBytes(const std::string& what, const std::string& expected,
                                            const std::string& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    const std::size_t newline = at == 0 ? std::string::npos : expected.rfind('\n', at - 1);
    const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
    const auto lineNumber =
        1 + std::size_t(std::count(expected.begin(), expected.begin() + std::ptrdiff_t(lineStart), '\n'));
    auto lineOf = [&](const std::string& s) {
        std::size_t end = s.find('\n', lineStart);
        std::size_t from = lineStart;
        // Long lines (a rich-text document is one line) are cut around the difference.
        if (at > from + 60) from = at - 60;
        std::size_t to = std::min(end == std::string::npos ? s.size() : end, from + 160);
        return from >= s.size() ? std::string() : s.substr(from, to - from);
    };
    return ::testing::AssertionFailure() << what << ": first difference in line " << lineNumber << ", byte " << at
                                         << "\n  expected: " << detail::visible(lineOf(expected))
                                         << "\n  actual:   " << detail::visible(lineOf(actual));
}

// Compares actual with the golden file at path, as sameBytes does.
inline ::testing::AssertionResult matchesGolden(const std::filesystem::path& path, const std::string& actual) {
    const char* update = std::getenv("FW_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (!writeBytes(path, actual)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    auto expected = readBytes(path);
    if (!expected) return ::testing::AssertionFailure() << "missing golden file " << path;
    ::testing::AssertionResult same = sameBytes(path.filename().string(), *expected, actual);
    if (!same) same << "\n(FW_UPDATE_GOLDEN=1 rewrites the golden file)";
    return same;
}

}  // namespace fw::test
