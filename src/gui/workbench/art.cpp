/*
 * Loads the compiled-in button and icon pictures by name and screen density, and recolours them
 * for a dark palette. toolButtonPictures builds three file names and loads each through artPixmap;
 * its result can then go through inPaletteColours, which treats the three faces one by one. No
 * state is kept here between calls.
 */
#include "gui/workbench/art.h"

#include <QColor>
#include <QImage>

namespace fw::gui {

QPixmap artPixmap(const QString& name, qreal devicePixelRatio) {
    QPixmap pixmap;
    // A ratio of 1.25 already takes the double-size file. Where there is none, the load fails and
    // the plain file below is tried.
    if (devicePixelRatio > 1.0 && pixmap.load(name + QStringLiteral("@2x.png"))) {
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

QPixmap inPaletteColours(const QPixmap& picture, const QPalette& palette) {
    if (!isDarkPalette(palette) || picture.isNull()) return picture;
    const qreal strokes = palette.color(QPalette::ButtonText).lightnessF();
    const qreal face = palette.color(QPalette::Button).lightnessF();
    // Unpremultiplied 32-bit pixels, so a row can be read as QRgb and a half-transparent pixel
    // gives its true colour.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            const QColor colour = QColor::fromRgba(row[x]).toHsl();
            // With strokes at 0.9 and face at 0.2, black becomes 0.9, white 0.2 and mid-grey 0.55.
            const qreal lightness = strokes + (face - strokes) * colour.lightnessF();
            row[x] = QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), float(lightness), colour.alphaF()).rgba();
        }
    }
    QPixmap drawn = QPixmap::fromImage(image);
    drawn.setDevicePixelRatio(picture.devicePixelRatio());
    return drawn;
}

ToolButtonPictures inPaletteColours(const ToolButtonPictures& pictures, const QPalette& palette) {
    return {inPaletteColours(pictures.normal, palette), inPaletteColours(pictures.hover, palette),
            inPaletteColours(pictures.pressed, palette)};
}

}  // namespace fw::gui
