// The program's built-in pictures: button faces of the toolbar and the gadget
// toolbox, and the tooltip title icons. They are compiled in from PNG files
// drawn at two sizes; the double-size file is used on high-density screens.
#pragma once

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

}  // namespace fw::gui
