/*
 * Loads the button faces from the compiled-in PNGs, falling back to the plain file when the
 * double-size one does not load.
 */
#include "gui/workbench/art.h"

namespace fw::gui {

QPixmap artPixmap(const QString& name, qreal devicePixelRatio) {
    QPixmap pixmap;
    if (devicePixelRatio > 1.0 && pixmap.load(name + QStringLiteral("@2x.png"))) {
        // The ratio is the file's scale, not the screen's: at 1.5 a 32-pixel @2x picture still
        // counts as 16 wide.
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
    }
    pixmap.load(name + QStringLiteral(".png"));
    return pixmap;
}

ToolButtonPictures toolButtonPictures(const QString& set, const QString& symbol, qreal devicePixelRatio) {
    const QString base = QStringLiteral(":/art/%1/%2-").arg(set, symbol);
    return ToolButtonPictures{
        artPixmap(base + QStringLiteral("normal"), devicePixelRatio),
        artPixmap(base + QStringLiteral("hover"), devicePixelRatio),
        artPixmap(base + QStringLiteral("pressed"), devicePixelRatio),
    };
}

}  // namespace fw::gui
