// A preview whose widget is built the first time it is shown.
//
// A project's windows hold thousands of objects, and the item views, date
// fields and editors among them are the dearest widgets Qt has. The user
// sees one design window at a time, so such a preview starts as an empty,
// transparent widget that keeps what its widget will show, and builds the
// widget inside itself, filling it, just before it first appears. Being a
// plain child, the widget inherits the preview's font and palette exactly
// as it would have had it been made in the preview's place.
#pragma once

#include <QWidget>

#include <functional>

namespace fw::gui {

class DeferredPreview : public QWidget {
    Q_OBJECT
public:
    // Builds the widget inside `parent`; called once at most.
    using Builder = std::function<QWidget*(QWidget* parent)>;

    DeferredPreview(QWidget* parent, Builder build);

    // The widget that shows the object, built now if it was not yet.
    QWidget* content();
    bool isBuilt() const { return m_content != nullptr; }

    // Once built, the preview asks for the room its widget asks for: a
    // Splitter shares its length out by them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Builder m_build;
    QWidget* m_content = nullptr;
};

// The widget a preview shows: a deferred preview's content (built if need
// be), any other preview itself.
QWidget* previewContent(QWidget* preview);

}  // namespace fw::gui
