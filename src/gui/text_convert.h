// Where the project's 8-bit text (Windows-1252) meets Qt's strings. Every
// widget takes and gives text through this pair, so the model never holds
// anything but the bytes of the file. Each byte is one character of the
// QString, so positions carry over unchanged.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace fw::gui {

QString toQString(std::string_view text);
// Characters the code page cannot hold become "?".
std::string fromQString(const QString& text);

}  // namespace fw::gui
