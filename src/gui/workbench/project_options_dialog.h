// The Project options dialog: six boxes, Ok and Cancel. Ok gives the
// project the boxes' states through its door; Cancel changes nothing.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;

namespace fw {
class LanguageText;
class Project;
}  // namespace fw

namespace fw::gui {

class ProjectOptionsDialog : public QDialog {
    Q_OBJECT
public:
    ProjectOptionsDialog(Project& project, const LanguageText& texts, QWidget* parent = nullptr);
    // The boxes in their order: multi language, event procedures, XP
    // skins, IncludeBinary bitmaps, #KX_Any, balloon tips.
    QCheckBox* box(int index) const { return m_boxes[std::size_t(index)]; }

private:
    void takeOptions();

    Project& m_project;
    std::array<QCheckBox*, 6> m_boxes{};
};

}  // namespace fw::gui
