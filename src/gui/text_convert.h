// Where the project's 8-bit text (Windows-1252) meets Qt's strings. Every
// widget takes and gives text through this pair, so the model never holds
// anything but the bytes of the file. Each byte is one character of the
// QString, so positions carry over unchanged.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace fw::gui {

QString toQString(std::string_view text);

// Qt lays out every character of a text before it shows any of it: a line
// or a caption of megabytes (a file no designer wrote) would take seconds
// and hundreds of megabytes to show, though no screen shows more than a few
// hundred characters of one line. Texts shown are cut at this length and end
// in a mark ("..." as one character).
inline constexpr std::size_t kLongestShownText = 16384;
QString shownText(std::string_view text);
// Characters the code page cannot hold become "?".
std::string fromQString(const QString& text);

// Paths are the other kind of string: the file system's bytes, which Qt
// reads and writes as the local 8-bit encoding (UTF-8 here). A path shown or
// handed to a requester, a process or an image reader goes through this
// pair, never through the code page of the project's text.
QString pathToQString(std::string_view path);
std::string pathFromQString(const QString& path);
// A path as a message or a title shows it: a UTF-8 name as it is, the bytes
// of an older 8-bit name each as its Windows-1252 character.
QString shownPath(std::string_view path);

}  // namespace fw::gui
