/*
 * Asks for one picture file, converting the suggestion from CP1252 for Qt and the chosen path back
 * again; cancelling gives an empty string.
 */
#include "gui/image_requester.h"

#include <QApplication>
#include <QFileDialog>

#include "core/encoding.h"

namespace fw::gui {

std::string requestImageFile(const std::string& suggestion) {
    const QString file = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QString(), QString::fromUtf8(cp1252ToUtf8(suggestion)),
        QStringLiteral("Image (*.bmp,*.png,*.jpg,*.ico) (*.bmp *.png *.jpg *.ico)"));
    return file.isEmpty() ? std::string() : utf8ToCp1252(file.toStdString());
}

}  // namespace fw::gui
