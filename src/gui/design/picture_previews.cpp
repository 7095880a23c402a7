// Pictures: the kinds that show an image, their own or the placeholder.
#include <QLabel>
#include <QPushButton>

#include "gui/design/preview_kinds.h"

namespace fw::gui {

namespace {

constexpr uint32_t kImageBorder = builtInFlag(GadgetKind::Image, "#KX_Image_Border");

}  // namespace

QWidget* makeButtonImage(PreviewRequest& r) {
    auto* button = new QPushButton(r.parent);
    const QPixmap picture = r.factory.pictureOf(r.line.pictureId());
    button->setIcon(QIcon(picture));
    // The icon is given the picture's own size: a 64 by 48 picture is shown at 64 by 48, where the
    // button's default icon size would shrink it.
    button->setIconSize(picture.size());
    return button;
}

QWidget* makeImage(PreviewRequest& r) {
    auto* label = new QLabel(r.parent);
    label->setPixmap(r.factory.pictureOf(r.line.pictureId()));
    // The picture is not scaled: a smaller one sits in the top left corner.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (r.line.flagBits & kImageBorder) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

}  // namespace fw::gui
