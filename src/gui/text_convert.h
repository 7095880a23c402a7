// The one crossing between the model's bytes (Windows-1252) and Qt's text.
// Widgets show QString; the model keeps every byte as read, so text goes
// through these two functions at the widget boundary and nowhere else.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace fw::gui {

QString toQString(std::string_view bytes);
// Characters the code page cannot hold become "?".
std::string fromQString(const QString& text);

}  // namespace fw::gui
