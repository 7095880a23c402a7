// A picture file chosen with the requester becomes the file name of the
// project's LoadImage line, which is Windows-1252 source text. A path that
// code page cannot spell would make a line naming no file at all, so it is
// refused with a word instead:
//   ask(PictureNameRefused, message)   the message names the file
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/toolkit.h"

namespace fw {

// The source text for the chosen path, or nothing once the user was told
// why it cannot be used; `language` is the one the messages are shown in.
std::optional<std::string> chosenPictureName(std::string_view path, std::string_view language,
                                             ToolkitServices& toolkit);

}  // namespace fw
