#include "core/files/line_splitter.h"

namespace fw {

std::vector<std::string_view> splitSourceLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(bytes.substr(start, i - start));
        // CR LF is one terminator; every other terminator byte stands alone.
        i += (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2u : 1u;
        start = i;
    }
    if (start < n) lines.push_back(bytes.substr(start));
    return lines;
}

}  // namespace fw
