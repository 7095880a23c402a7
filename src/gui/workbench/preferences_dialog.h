// The Preferences dialog: three pages chosen from a tree (General,
// Language, Project defaults) and Ok, Cancel and Apply. The controls edit a
// PreferencesState; only Apply and Ok take it into the settings, and the
// dispatcher then shows what changed.
#pragma once

#include <QDialog>

#include <array>

#include "core/files/preferences.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace fw::gui {

class CommandDispatch;
class Designer;

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(Designer& designer, CommandDispatch& commands, QWidget* parent = nullptr);

    enum class Box { MemorizeWindow, ToolTipBalloon, UseOfficeMenu, UseMDI, UseKXAny, UseEventProcNew };

    QTreeWidget* pageTree() const { return m_tree; }
    QWidget* page(int index) const { return m_pages[std::size_t(index)]; }
    QLineEdit* sourceDirectoryField() const { return m_sourceDirectory; }
    QPushButton* browseButton() const { return m_browse; }
    QCheckBox* box(Box box) const { return m_boxes[std::size_t(box)]; }
    QComboBox* gridList(int index) const { return m_gridLists[std::size_t(index)]; }
    QComboBox* languageList() const { return m_language; }
    // The four language texts: language, last updated, author, e-mail.
    QLabel* catalogInfoLabel(int index) const { return m_info[std::size_t(index)]; }
    QTableWidget* maskList() const { return m_masks; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }

private:
    QWidget* makePage(int index, const QString& title, int height);
    // Places the controls for the widths their texts need, the dialog's
    // own size being the least.
    void placeControls();
    void edited(PreferencesControl control);
    void showCatalogInfo();
    void press(PreferencesButton button);
    void readControls();

    Designer& m_designer;
    CommandDispatch& m_commands;
    PreferencesState m_state;
    QTreeWidget* m_tree = nullptr;
    std::array<QWidget*, 3> m_pages{};
    std::array<QGroupBox*, 3> m_frames{};
    QLabel* m_folderLabel = nullptr;
    QLabel* m_gridLabel = nullptr;
    QLineEdit* m_sourceDirectory = nullptr;
    QPushButton* m_browse = nullptr;
    std::array<QCheckBox*, 6> m_boxes{};
    std::array<QComboBox*, 4> m_gridLists{};
    QComboBox* m_language = nullptr;
    std::array<QLabel*, 4> m_info{};
    QTableWidget* m_masks = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
    bool m_filling = true;  // no edits are noted while the controls are filled
};

}  // namespace fw::gui
