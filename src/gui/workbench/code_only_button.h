// The status bar's word on the lines kept as code only: lines that create
// gadgets the design does not show (their place is computed, their kind is
// unknown, they stand in a macro). Hidden while there are none. Its menu
// names each such line by its number in the file and its text; choosing
// one asks for it to be shown in the Code Viewer.
#pragma once

#include <QToolButton>

#include <cstddef>
#include <string>

#include "core/model/current_list.h"
#include "core/model/design_line.h"

class QMenu;

namespace fw::gui {

class CodeOnlyButton : public QToolButton {
    Q_OBJECT
public:
    explicit CodeOnlyButton(QWidget* parent = nullptr);

    // Says how many lines of the list are kept as code only, in the
    // language; the menu is made from the list when it opens. The list must
    // outlive the button or be given again.
    void refresh(const CurrentList<DesignLine>& lines, int count, const std::string& language);
    int lineCount() const { return m_count < 0 ? 0 : m_count; }

    // At most this many lines are named in the menu.
    static constexpr int kListedLines = 200;

signals:
    void lineChosen(std::size_t lineIndex);

private:
    void fillMenu();

    QMenu* m_menu = nullptr;
    const CurrentList<DesignLine>* m_lines = nullptr;
    int m_count = -1;  // none counted yet
    std::string m_language;
};

}  // namespace fw::gui
