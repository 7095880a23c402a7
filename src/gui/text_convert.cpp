#include "gui/text_convert.h"

#include "core/encoding.h"

namespace fw::gui {

QString toQString(std::string_view bytes) {
    return QString::fromStdString(cp1252ToUtf8(bytes));
}

std::string fromQString(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

}  // namespace fw::gui
