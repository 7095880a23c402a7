/*
 * Shows six project options as check boxes and writes them to the project only on Ok; Cancel
 * leaves the project alone. A box is known by its index alone, so the initial values, the texts,
 * the numbers of ProjectOption and the reads in takeOptions() must keep one order.
 */
#include "gui/workbench/project_options_dialog.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

#include "core/design/project.h"
#include "core/files/language_text.h"
#include "core/files/preferences.h"
#include "gui/ui_text.h"

namespace fw::gui {

ProjectOptionsDialog::ProjectOptionsDialog(Project& project, const LanguageText& texts, QWidget* parent)
    : QDialog(parent), m_project(project) {
    setWindowTitle(uiText(texts, TextId::ProjectOptionsTitle));
    const ProjectOptionsState state = projectOptionsState(project.model().options);
    const bool values[] = {state.multiLanguage, state.eventProcedures, state.includeXPSkins,
                           state.includeBinaryBitmaps, state.useAnyMode, state.useBalloonTips};
    // 300 x 205 with boxes 250 wide is the least: a box whose text needs
    // more widens the dialog, keeping the 40 to its right edge.
    int widest = 250;
    constexpr TextId kBoxTexts[] = {TextId::MultiLanguageBox, TextId::EventLoopBox,    TextId::XPSkinsBox,
                                    TextId::BinaryBitmapsBox, TextId::ProjectKXAnyBox, TextId::BalloonTipsBox};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QCheckBox(uiText(texts, kBoxTexts[i]), this);
        box->setChecked(values[i]);
        // A disabled box still shows its value, and takeOptions() reads it like the others.
        box->setEnabled(isProjectOptionEnabled(ProjectOption(i)));
        widest = std::max(widest, box->sizeHint().width());
        m_boxes[std::size_t(i)] = box;
    }
    auto* ok = new QPushButton(uiText(texts, TextId::ProjectOptionsOk), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(uiText(texts, TextId::ProjectOptionsCancel), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    const int buttonWidth = std::max({135, ok->sizeHint().width(), cancel->sizeHint().width()});
    // Buttons of 135 need 10 + 135 + 10 + 135 + 10 = 300, the least width. A box needing 290 gives
    // 340.
    const int width = std::max({300, 10 + widest + 40, 10 + buttonWidth + 10 + buttonWidth + 10});
    for (int i = 0; i < 6; ++i) m_boxes[std::size_t(i)]->setGeometry(10, 10 + 25 * i, widest, 25);
    // The two buttons share the width, 10 from the edges and apart.
    const int shared = (width - 30) / 2;
    // A width of 340 gives two buttons of 155, at 10 and 175. An odd width leaves its spare pixel
    // in the gap between them.
    ok->setGeometry(10, 170, shared, 25);
    cancel->setGeometry(width - 10 - shared, 170, shared, 25);
    setFixedSize(width, 205);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The options are stored before accept(), so whoever reacts to the dialog closing finds
        // them in the project.
        takeOptions();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The project's present options go in along with the boxes' state, and the result replaces them as
// a whole.
void ProjectOptionsDialog::takeOptions() {
    ProjectOptionsState state;
    state.multiLanguage = m_boxes[0]->isChecked();
    state.eventProcedures = m_boxes[1]->isChecked();
    state.includeXPSkins = m_boxes[2]->isChecked();
    state.includeBinaryBitmaps = m_boxes[3]->isChecked();
    state.useAnyMode = m_boxes[4]->isChecked();
    state.useBalloonTips = m_boxes[5]->isChecked();
    m_project.setOptions(projectOptionsAfterOk(state, m_project.model().options));
}

}  // namespace fw::gui
