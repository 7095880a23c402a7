// Buttons and texts: the kinds that show a caption and little else.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/design/deferred_preview.h"
#include "gui/design/preview_kinds.h"

namespace fw::gui {

namespace {

// Flag values of these kinds, as the flag table lists them.
constexpr uint32_t kButtonDefault = builtInFlag(GadgetKind::Button, "#KX_Button_Default");
constexpr uint32_t kButtonToggle = builtInFlag(GadgetKind::Button, "#KX_Button_Toggle");
constexpr uint32_t kStringPassword = builtInFlag(GadgetKind::String, "#KX_String_Password");
constexpr uint32_t kStringReadOnly = builtInFlag(GadgetKind::String, "#KX_String_ReadOnly");
constexpr uint32_t kStringBorderLess = builtInFlag(GadgetKind::String, "#KX_String_BorderLess");
constexpr uint32_t kCheckBoxRight = builtInFlag(GadgetKind::CheckBox, "#KX_CheckBox_Right");
constexpr uint32_t kCheckBoxCenter = builtInFlag(GadgetKind::CheckBox, "#KX_CheckBox_Center");
constexpr uint32_t kTextCenter = builtInFlag(GadgetKind::Text, "#KX_Text_Center");
constexpr uint32_t kTextRight = builtInFlag(GadgetKind::Text, "#KX_Text_Right");
constexpr uint32_t kTextBorder = builtInFlag(GadgetKind::Text, "#KX_Text_Border");

bool has(uint32_t flags, uint32_t flag) { return (flags & flag) == flag; }

}  // namespace

QWidget* makeButton(PreviewRequest& r) {
    auto* button = new QPushButton(qtText(r.line.caption), r.parent);
    const uint32_t flags = r.line.flagBits;
    if (has(flags, kButtonToggle)) button->setCheckable(true);
    else if (has(flags, kButtonDefault)) button->setDefault(true);
    // A push button aligns its caption only through a style sheet, which
    // costs too much for thousands of previews: left and right alignment
    // keep the caption centred.
    return button;
}

QWidget* makeString(PreviewRequest& r) {
    const uint32_t flags = r.line.flagBits;
    return new DeferredPreview(r.parent, [text = qtText(r.line.caption), flags](QWidget* parent) {
        auto* edit = new QLineEdit(text, parent);
        if (has(flags, kStringPassword)) edit->setEchoMode(QLineEdit::Password);
        if (has(flags, kStringReadOnly)) edit->setReadOnly(true);
        if (has(flags, kStringBorderLess)) edit->setFrame(false);
        edit->setCursorPosition(0);
        return edit;
    });
}

QWidget* makeCheckBox(PreviewRequest& r) {
    auto* box = new QCheckBox(qtText(r.line.caption), r.parent);
    // The box goes to the right of its caption.
    if ((r.line.flagBits & kCheckBoxCenter) == kCheckBoxRight) box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

QWidget* makeOption(PreviewRequest& r) {
    // An option gadget takes no flags.
    return new QRadioButton(qtText(r.line.caption), r.parent);
}

QWidget* makeText(PreviewRequest& r) {
    auto* label = new QLabel(qtText(r.line.caption), r.parent);
    const uint32_t flags = r.line.flagBits;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (has(flags, kTextCenter)) horizontal = Qt::AlignHCenter;
    else if (has(flags, kTextRight)) horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(true);
    if (has(flags, kTextBorder)) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* makeHyperLink(PreviewRequest& r) {
    auto* label = new QLabel(qtText(r.line.caption), r.parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // fontColor is 0x00BBGGRR, as RGB() writes it.
    const uint32_t c = r.line.fontColor;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff)));
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QWidget* makeIPAddress(PreviewRequest& r) {
    return new DeferredPreview(r.parent, [](QWidget* parent) {
        // Four empty fields of up to three digits between dots.
        auto* edit = new QLineEdit(parent);
        edit->setInputMask(QStringLiteral("000.000.000.000; "));
        edit->setAlignment(Qt::AlignHCenter);
        return edit;
    });
}

}  // namespace fw::gui
