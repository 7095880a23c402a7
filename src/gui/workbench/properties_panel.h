// The properties panel: the tab panel in the left column with the fields of
// the current object or design window ("Properties"), the Objects viewer's
// place ("Objects") and the list of generated event procedures ("Code").
//
// The panel only shows values and hands each edit at once to the project's
// door; what a field does to the model is decided there. A text field is
// written only when its text differs, so refreshing neither moves the caret
// nor looks like an edit: the panel acts on the user's edits alone
// (textEdited, clicked, activated).
//
// Since every keystroke already reaches the model, the fields keep no undo
// of their own: Undo and Redo typed in a field are the project's, and the
// typing in one field for one subject, while the field keeps the focus, is
// one step of the project's history.
#pragma once

#include <QString>
#include <QTabWidget>

#include <array>
#include <cstdint>
#include <string>

#include "core/design/project.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace fw::gui {

class Designer;

class PropertiesPanel : public QTabWidget {
    Q_OBJECT
public:
    enum class Subject { None, Window, Object };

    // The widgets of the Properties tab, in creation order.
    struct Fields {
        QCheckBox* any = nullptr;
        QCheckBox* lock = nullptr;
        QCheckBox* eventProcedure = nullptr;
        QLabel* nameLabel = nullptr;
        QLineEdit* name = nullptr;
        QLabel* textLabel = nullptr;
        QLineEdit* text = nullptr;
        QPushButton* browse = nullptr;
        std::array<QLabel*, 6> numberLabels{};
        QLineEdit *x = nullptr, *y = nullptr, *width = nullptr, *height = nullptr;
        QLineEdit *minimum = nullptr, *maximum = nullptr;
        // A ScrollArea's inner size; shown for a ScrollArea alone, whose
        // Max field is labelled as its scroll step.
        QLabel *innerWidthLabel = nullptr, *innerHeightLabel = nullptr;
        QLineEdit *innerWidth = nullptr, *innerHeight = nullptr;
        QTreeWidget* flags = nullptr;
        QLabel* fontLabel = nullptr;
        QComboBox* font = nullptr;
        QPushButton* fontBrowse = nullptr;
        QLabel* toolTipLabel = nullptr;
        QLineEdit* toolTip = nullptr;
        QGroupBox* balloon = nullptr;
        std::array<QRadioButton*, 4> icons{};  // information, warning, error, "None"
        QLabel* balloonTitleLabel = nullptr;
        QLineEdit* balloonTitle = nullptr;
    };

    PropertiesPanel(Designer& designer, QWidget* parent);

    // Shows what is current: the current object when it is selected on the
    // current window, else the current window.
    void showSubject();
    void showWindowProperties();
    void showObjectProperties(const DesignLine& object);
    // Writes the values; each text field only when its text differs (a
    // number field when the number it holds differs).
    void fillPropertyFields(int x, int y, int width, int height, const std::string& caption,
                            const std::string& name, int minimum, int maximum, const std::string& toolTip,
                            const std::string& balloonTitle, int balloonIcon);
    // While a new object is being drawn: "Drawing..." in Name and Text.
    void showDrawing(int x, int y, int width, int height);
    // Places the fields for the panel's width.
    void layoutPropertyFields();
    // The narrowest the panel may be: its tab titles and every text of its
    // fields show whole at that width, in the language shown.
    int neededWidth() const;
    // Shows the texts of the language now loaded.
    void retranslate();

    // What the designer tells the panel.
    void projectReplaced();
    void fontAdded(int fontNumber);
    void eventProcedureAdded(const std::string& name);

    // The Objects tab's page, and taking it out and back in (tab 1).
    QWidget* objectsPage() const { return m_objectsPage; }
    void removeObjectsTab();
    void insertObjectsTab();

    Subject subject() const { return m_subject; }
    // The Name field's dynamic property that is true while it holds a name
    // that was not taken.
    static constexpr const char* kRefusedProperty = "refusedName";
    const Fields& fields() const { return m_fields; }
    QWidget* propertiesPage() const { return m_propertiesPage; }
    QListWidget* codeList() const { return m_codeList; }

signals:
    // The fields were placed: the design-area grip is re-centred.
    void fieldsLaidOut();
    // The texts shown need another width (another language, a tab taken
    // out or put back).
    void neededWidthChanged(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFields();
    void connectFields();
    void resetFields(bool object);
    void fillFlagList(GadgetKind kind, uint32_t flagBits);
    void setEnabledFields(uint32_t fields);
    void setNameForm(bool useAny);
    // Fields whose argument the subject's line writes as code show that
    // argument, read-only, and say why; the others are editable.
    void showWrittenAsCode();
    uint32_t writtenAsCodeFields() const;
    void rebuildFontList();
    // Emits neededWidthChanged when the width needed is another than last told.
    void tellNeededWidth();
    int numberColumnWidth() const;
    int fontBrowseWidth() const;
    // The font list's width that shows `text` whole.
    int fontListWidthFor(const QString& text) const;

    // `typedInto` is the text field the user typed into, if any: its
    // consecutive edits merge into one step of the history.
    void applyProperties(const QLineEdit* typedInto = nullptr);
    void applyObjectProperties(const DesignLine& object);
    void applyWindowProperties();
    // The merge key of an edit typed into a field for the current subject.
    std::string typingKey(const QLineEdit* field, const void* subject) const;
    // The number field watched, or nullptr for another widget.
    QLineEdit* numberField(QObject* watched) const;
    // Up and Down in a number field: its number one more or one less,
    // applied as typing is.
    void stepNumber(QLineEdit* field, int step);
    void onFlagTicked();
    void onFontChosen(int index);
    void onFontBrowse();
    void onBrowse();
    void onLock(bool locked);
    void rewriteName(const std::string& name, int caretWas);
    void showAppliedNumbers(const DesignLine& object);
    // Shows or hides the inner-size fields and names the Max field for the
    // subject: a ScrollArea, anything else, or no object (nullptr).
    void showScrollAreaFields(const DesignLine* object);
    // Says why a name was not taken (the status bar, and the Name field
    // marked with the reason as its tip when `markField`), or takes that
    // back for None.
    void showNameRefusal(NameRefusal refusal, const std::string& name, bool markField = true);
    void restoreRefusedName();

    // The current object, or end() when no object is the subject.
    Project::Line currentObject() const;
    const DesignWindow* currentWindow() const;

    Designer& m_designer;
    Fields m_fields;
    QScrollArea* m_scroller = nullptr;
    QWidget* m_propertiesPage = nullptr;
    QWidget* m_objectsPage = nullptr;
    QListWidget* m_codeList = nullptr;
    bool m_built = false;  // the tabs and fields are all made
    int m_neededWidth = 0;  // as last told
    Subject m_subject = Subject::None;
    // The kind the flag list shows; -1 for none, so that the next showing
    // rebuilds it.
    int m_flagKind = -1;
    bool m_pictureKind = false;  // Browse stands beside the Text field
    bool m_scrollArea = false;   // the inner-size fields are shown
    int m_filling = 0;           // >0 while the panel writes its own fields
    // Counts the times a field took the focus: typing after the focus came
    // back is a step of its own.
    unsigned m_focusCount = 0;
    QString m_refusalShown;      // the status bar's message of a refused name
};

}  // namespace fw::gui
