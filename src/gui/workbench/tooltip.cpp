/*
 * Builds tooltip texts and attaches them to widgets. attachTooltip() picks the style: plain text
 * with its tabs replaced, or rich text that balloonToolTip() puts together from an optional
 * heading and lines wrapped by measured width.
 */
#include "gui/workbench/tooltip.h"

#include <QFontMetrics>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace fw::gui {

namespace {

QString iconPath(TipIcon icon) {
    switch (icon) {
    case TipIcon::Information: return QStringLiteral(":/art/tips/info.png");
    case TipIcon::Warning: return QStringLiteral(":/art/tips/warning.png");
    case TipIcon::Error: return QStringLiteral(":/art/tips/error.png");
    case TipIcon::None: break;
    }
    return {};
}

// Breaks one paragraph at blanks so that no line is wider than the balloon.
// A single word wider than that keeps a line of its own.
QStringList wrapParagraph(const QString& paragraph, const QFontMetrics& metrics) {
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > kBalloonMaximumWidth) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    // Added even when empty, so a blank line in the text survives and the caller's lines.last()
    // has a line to extend.
    lines << line;
    return lines;
}

}  // namespace

QString plainToolTip(const QString& text) {
    QString tip = text;
    tip.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return tip;
}

QString balloonToolTip(const QString& text, const QString& title, TipIcon icon, const QFont& font) {
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A tab separates a command from its shortcut: keep them apart by a
        // wider gap than a blank, on one line.
        QStringList parts = paragraph.split(QLatin1Char('\t'));
        // Escaping follows wrapping, so an ampersand is measured as one character, not as its
        // entity.
        for (const QString& part : wrapParagraph(parts.takeFirst(), metrics)) lines << part.toHtmlEscaped();
        for (const QString& rest : parts) lines.last() += QStringLiteral("&nbsp;&nbsp;&nbsp;") + rest.toHtmlEscaped();
    }
    QString html = QStringLiteral("<qt>");
    // The icon belongs to the heading: without a title it is not shown.
    if (!title.isEmpty()) {
        const QString path = iconPath(icon);
        if (!path.isEmpty()) html += QStringLiteral("<img src=\"%1\" width=\"16\" height=\"16\">&nbsp;").arg(path);
        html += QStringLiteral("<b>%1</b><br>").arg(title.toHtmlEscaped());
    }
    // The pre setting stops Qt from wrapping again, leaving the breaks chosen above.
    html += QStringLiteral("<span style=\"white-space:pre\">%1</span></qt>").arg(lines.join(QStringLiteral("<br>")));
    return html;
}

void attachTooltip(QWidget* widget, const QString& text, const QString& title, TipIcon icon, ToolTipStyle style) {
    if (!widget) return;
    // Empty text clears the tip even when a title is given.
    if (text.isEmpty()) {
        widget->setToolTip(QString());
        return;
    }
    widget->setToolTip(style == ToolTipStyle::Plain ? plainToolTip(text)
                                                    : balloonToolTip(text, title, icon, QToolTip::font()));
}

}  // namespace fw::gui
