/*
 * Builds a small dialog of fixed size from a painted banner, a read-only text and one button. The
 * children are placed by hand in pixels, without a layout, so moving or resizing one means
 * checking the others. The text is filled in first and centred afterwards.
 */
#include "gui/workbench/about_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QPlainTextEdit>

#include "core/files/language_text.h"
#include "core/version.h"
#include "gui/ui_text.h"

namespace fw::gui {

namespace {

// The banner: the program's icon and name on a calm gradient.
QPixmap banner() {
    QPixmap picture(300, 100);
    QPainter painter(&picture);
    QLinearGradient fill(0, 0, 300, 100);
    fill.setColorAt(0, QColor(0x2b, 0x4a, 0x6f));
    fill.setColorAt(1, QColor(0x6f, 0x9c, 0xc8));
    painter.fillRect(picture.rect(), fill);
    // The 48-pixel icon has 26 pixels above and below it in the 100-pixel banner; the texts start
    // to its right.
    painter.drawPixmap(QRect(16, 26, 48, 48), QPixmap(QStringLiteral(":/icons/formwright-48.png")));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(76, 18, 220, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Formwright"));
    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(78, 56, 220, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Window layouts for Korvex"));
    return picture;
}

// Each newline starts a new paragraph in the text field, so the lines are broken by hand to fit
// its width and are centred one by one.
constexpr const char* kCredits =
    "A designer of window layouts for Korvex programs.\n"
    "Draw the gadgets, shape them on the grid, and the source\n"
    "that opens your windows is written as you go.\n"
    "\n"
    "Free software under the GNU General Public License,\n"
    "version 3 or any later version (GPL-3.0-or-later),\n"
    "with no warranty.\n"
    "\n"
    "Built with Qt.\n"
    "Thanks to everyone who reported a problem or tried an early build.";

}  // namespace

AboutDialog::AboutDialog(const LanguageText& texts, QWidget* parent) : QDialog(parent) {
    setWindowTitle(uiText(texts, TextId::AboutTitle));
    // Nothing would follow a resize, as every child has absolute coordinates.
    setFixedSize(405, 335);

    auto* picture = new QLabel(this);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setPixmap(banner());
    // The label is larger than the picture by the frame on each side, or the frame would cover its
    // edges. With a frame 1 pixel wide it is 302 by 102, and centring puts it at x = (405 - 302) /
    // 2 = 51.
    picture->setGeometry(10, 12, 300 + 2 * picture->frameWidth(), 100 + 2 * picture->frameWidth());
    // The banner is as wide as the text below it when centred over it.
    picture->move((width() - picture->width()) / 2, 12);

    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    // Ends at y = 292, ten pixels above the button, which itself ends at 327 of the 335.
    m_text->setGeometry(10, 118, 385, 174);
    m_text->setPlainText(QString::fromLatin1(kVersionText.data(), int(kVersionText.size())) + QLatin1Char('\n') +
                         QString::fromUtf8(kCredits));
    // Every paragraph centred.
    QTextCursor cursor(m_text->document());
    // A block format reaches only the paragraphs in the selection; without this just the one
    // holding the cursor would be centred. It must follow setPlainText, which replaces the whole
    // document.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);

    auto* ok = new QPushButton(uiText(texts, TextId::AboutOk), this);
    ok->setGeometry(140, 302, 120, 25);
    ok->setDefault(true);
    ok->setObjectName(QStringLiteral("ok"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString AboutDialog::shownText() const { return m_text->toPlainText(); }

}  // namespace fw::gui
