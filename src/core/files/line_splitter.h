// Cutting the bytes of a source file into lines.
#pragma once

#include <string_view>
#include <vector>

namespace fw {

// The lines of a file, without their terminators. A line ends at CR LF, at a
// lone CR or at a lone LF; any other byte, a zero byte too, belongs to its
// line and is written back with it. The last line needs no terminator,
// and a terminator at the very end starts no further (empty) line. The views
// point into `bytes`.
std::vector<std::string_view> splitSourceLines(std::string_view bytes);

}  // namespace fw
