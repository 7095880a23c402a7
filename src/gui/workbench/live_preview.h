// The current design window as a real window that works (Ctrl+R): its text
// fields take typing, lists scroll, panels switch pages, splitters drag.
//
// It is made from a copy of the model by the same preview code as the design
// windows, with the previews made live instead of inert; nothing done in it
// reaches the project. Escape closes it.
#pragma once

#include <QDialog>

#include <memory>

#include "core/model/design_model.h"

namespace fw::gui {

class Designer;
class PreviewFactory;
class PreviewRegistry;

class LivePreview : public QDialog {
    Q_OBJECT
public:
    // Builds the window of that number as the model holds it now.
    LivePreview(Designer& designer, int32_t windowNumber, QWidget* parent = nullptr);
    ~LivePreview() override;

    // How many objects of the window were made.
    int objectCount() const { return m_made; }

private:
    DesignModel m_model;  // the copy the previews are made from
    std::unique_ptr<PreviewRegistry> m_registry;
    std::unique_ptr<PreviewFactory> m_factory;
    int m_made = 0;
};

// Gives a preview back the mouse and, where a widget of its kind takes the
// keyboard, the focus.
void makeLive(QWidget* widget);

}  // namespace fw::gui
