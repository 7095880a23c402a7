// The file requester that chooses a picture for an image object.
#pragma once

#include <string>

namespace fw::gui {

// "Image (*.bmp,*.png,*.jpg,*.ico)" files, no title; the chosen file name
// in the project's 8-bit text, "" when cancelled.
std::string requestImageFile(const std::string& suggestion);

}  // namespace fw::gui
