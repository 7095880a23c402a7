/*
 * Fills six check boxes from the project's options when the dialog is built, and gathers them into
 * a fresh ProjectOptionsState when Ok is clicked. A box's position ties the two halves together,
 * so the constructor and takeOptions must keep the same order. Nothing reaches the project in
 * between.
 */
#include "gui/workbench/project_options_dialog.h"

#include <QCheckBox>
#include <QPushButton>

#include "core/design/project.h"
#include "core/project/language_text.h"
#include "core/project/preferences.h"
#include "gui/ui_text.h"

namespace fw::gui {

ProjectOptionsDialog::ProjectOptionsDialog(Project& project, const LanguageText& texts, QWidget* parent)
    : QDialog(parent), m_project(project) {
    setWindowTitle(uiText(texts, 260));
    setFixedSize(300, 205);
    const ProjectOptionsState state = projectOptionsState(project.model().options);
    // The position in this array also picks the caption and the ProjectOption: i = 2 is
    // includeXPSkins, text 263 and ProjectOption(2).
    const bool values[] = {state.multiLanguage, state.eventProcedures, state.includeXPSkins,
                           state.includeBinaryBitmaps, state.useAnyMode, state.useBalloonTips};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QCheckBox(uiText(texts, 261 + i), this);
        box->setGeometry(10, 10 + 25 * i, 250, 25);
        box->setChecked(values[i]);
        box->setEnabled(isProjectOptionEnabled(ProjectOption(i)));
        m_boxes[std::size_t(i)] = box;
    }
    auto* ok = new QPushButton(uiText(texts, 268), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(10, 170, 135, 25);
    ok->setDefault(true);
    auto* cancel = new QPushButton(uiText(texts, 267), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setGeometry(155, 170, 135, 25);
    connect(ok, &QPushButton::clicked, this, [this] {
        takeOptions();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ProjectOptionsDialog::takeOptions() {
    ProjectOptionsState state;
    state.multiLanguage = m_boxes[0]->isChecked();
    state.eventProcedures = m_boxes[1]->isChecked();
    state.includeXPSkins = m_boxes[2]->isChecked();
    state.includeBinaryBitmaps = m_boxes[3]->isChecked();
    state.useAnyMode = m_boxes[4]->isChecked();
    state.useBalloonTips = m_boxes[5]->isChecked();
    // The project's present options go in beside the ticks, so the result is worked out from both
    // and not from the boxes alone.
    m_project.setOptions(projectOptionsAfterOk(state, m_project.model().options));
}

}  // namespace fw::gui
