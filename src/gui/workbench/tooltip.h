// Tooltips of the designer's own widgets, in the two styles the user can
// choose between: a balloon (a styled tip with an optional title and icon,
// wrapped to a narrow width) or the plain system tip.
#pragma once

#include <QString>

class QFont;
class QWidget;

namespace fw::gui {

enum class ToolTipStyle { Balloon, Plain };
// The icon beside a balloon's title, numbered as the callers store it.
enum class TipIcon { None = 0, Information = 1, Warning = 2, Error = 3 };

constexpr int kBalloonMaximumWidth = 180;

// What the widget's tooltip becomes. Empty text removes the tooltip.
void attachTooltip(QWidget* widget, const QString& text, const QString& title, TipIcon icon, ToolTipStyle style);

// The tip texts themselves, for widgets that show them elsewhere.
// The plain style turns every tab into a blank; title and icon are not used.
QString plainToolTip(const QString& text);
// Rich text: ampersands and angle brackets show as they are, lines break at
// blanks so that none is wider than kBalloonMaximumWidth in `font`.
QString balloonToolTip(const QString& text, const QString& title, TipIcon icon, const QFont& font);

}  // namespace fw::gui
