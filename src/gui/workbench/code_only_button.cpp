/*
 * Shows the count of code-only lines as a button and lists those lines in its menu. refresh keeps
 * a pointer to the list and updates the label; fillMenu reads the list each time the menu is about
 * to show, and a chosen entry emits lineChosen with its index in the list.
 */
#include "gui/workbench/code_only_button.h"

#include <QMenu>

#include "core/files/catalog_code_page.h"
#include "core/files/code_only_text.h"
#include "gui/text_convert.h"

namespace fw::gui {

namespace {

QString languageText(const std::string& text, const std::string& language) {
    return QString::fromStdString(catalogTextToUtf8(text, catalogCodePage(language)));
}

// Lines the model keeps that the file does not hold.
bool isWritten(const DesignLine& line) { return line.kind != GadgetKind::GadgetListEnd && line.firstColumn != 1; }

}  // namespace

CodeOnlyButton::CodeOnlyButton(QWidget* parent) : QToolButton(parent), m_menu(new QMenu(this)) {
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &CodeOnlyButton::fillMenu);
    hide();
}

void CodeOnlyButton::refresh(const CurrentList<DesignLine>& lines, int count, const std::string& language) {
    // Taken before the early return, so a new list with the same count still replaces the old
    // pointer.
    m_lines = &lines;
    // Asked after every change that adds or removes lines: the status bar
    // is laid out again only when what it says changes.
    if (count == m_count && language == m_language) return;
    m_count = count;
    m_language = language;
    setText(languageText(codeOnlyCount(count, language), language));
    setToolTip(languageText(codeOnlyText(CodeOnlyText::Explanation, language), language));
    setVisible(count > 0);
}

void CodeOnlyButton::fillMenu() {
    m_menu->clear();
    if (!m_lines) return;
    std::size_t index = 0;
    int fileLine = 0, listed = 0;
    // Two counts run side by side: index covers all lines, fileLine only written ones. If the
    // second of three lines is unwritten, the third is labelled 2 but emits index 2, counted from
    // zero.
    for (const DesignLine& l : *m_lines) {
        if (isWritten(l)) ++fileLine;
        if (l.keptAsCode) {
            // Tested before adding, so the ellipsis appears only when a 201st line exists.
            if (listed == kListedLines) {
                m_menu->addAction(QStringLiteral("\u2026"))->setEnabled(false);
                return;
            }
            ++listed;
            const QString text = QStringLiteral("%1: %2").arg(fileLine).arg(toQString(l.text).trimmed());
            const std::size_t chosen = index;
            connect(m_menu->addAction(text), &QAction::triggered, this, [this, chosen] { emit lineChosen(chosen); });
        }
        ++index;
    }
}

}  // namespace fw::gui
