// The program's built-in pictures: button faces of the toolbar and the gadget
// toolbox, and the tooltip title icons. They are compiled in from PNG files
// drawn at two sizes; the double-size file is used on high-density screens.
#pragma once

#include <QPalette>
#include <QPixmap>
#include <QString>

namespace fw::gui {

// The three faces of one button.
struct ToolButtonPictures {
    QPixmap normal;
    QPixmap hover;
    QPixmap pressed;
};

// `name` is a resource path without ".png" (":/art/toolbar/run-normal").
// A null pixmap when it is not built in.
QPixmap artPixmap(const QString& name, qreal devicePixelRatio);

// `set` is "toolbox" or "toolbar", `symbol` the drawing's file stem.
ToolButtonPictures toolButtonPictures(const QString& set, const QString& symbol, qreal devicePixelRatio);

// A dark desktop theme: its windows are darker than their text.
inline bool isDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// The pictures are drawn for a light desktop: a pale face, dark strokes.
// Under a dark theme they are drawn again in the palette's colours, each
// pixel's lightness carried from that range onto the palette's own, from
// the button text's (the strokes) to the button's (the face), its hue,
// saturation and opacity kept, so that a green hover border stays green and
// a white gadget turns dark with light strokes. Under a light theme they
// are returned as they are.
QPixmap inPaletteColours(const QPixmap& picture, const QPalette& palette);
ToolButtonPictures inPaletteColours(const ToolButtonPictures& pictures, const QPalette& palette);

}  // namespace fw::gui
