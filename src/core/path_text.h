// A path is not text. It is the file system's bytes, on this platform the
// UTF-8 name the user sees, and it goes to fopen exactly as the requester or
// the command line gave it. Only two things ever turn it into text:
// - writing it into Korvex source (a picture's file name), where it must be
//   Windows-1252, and only when that code page holds every character of it;
// - naming it in a message, where any byte string must show as something.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view bytes);

// The path as Windows-1252 source text; nothing when a character of it has
// no byte in that code page or the bytes are no UTF-8 name, since the line
// would then name a file that does not exist.
std::optional<std::string> pathAsSourceText(std::string_view path);

// The file system name that source text names (the reverse of the above).
std::string sourceTextAsPath(std::string_view text);

// The path as UTF-8 for a message: a UTF-8 name as it is; any other bytes
// (a name an older program wrote in an 8-bit code page) read as
// Windows-1252, so that each shows as a character rather than vanishing.
std::string pathAsUtf8(std::string_view path);

}  // namespace fw
