// The About box: a banner, the version text with a few lines about the
// program, and Ok (Enter and Esc close it too).
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace fw {
class LanguageText;
}

namespace fw::gui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const LanguageText& texts, QWidget* parent = nullptr);
    // The text under the banner.
    QString shownText() const;

private:
    QPlainTextEdit* m_text;
};

}  // namespace fw::gui
