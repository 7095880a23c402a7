// A preview whose widget is built the first time it is shown.
//
// A project's windows hold thousands of objects, and the item views, date
// fields and editors among them are the dearest widgets Qt has. The user
// sees one design window at a time, so such a preview starts as an empty,
// transparent widget that keeps what its widget will show, and builds the
// widget inside itself, filling it, just before it first appears. Being a
// plain child, the widget inherits the preview's font and palette exactly
// as it would have had it been made in the preview's place.
//
// Child windows of a multiple-document area are all shown at once, though
// most lie wholly under others. A preview inside such a window waits until
// some of the window comes into sight; the window builds what waited as soon
// as it is uncovered, before it is painted.
#pragma once

#include <QWidget>

#include <functional>

namespace fw::gui {

// A frame other windows may cover wholly.
class CoverableFrame {
public:
    // Whether nothing of the frame is in sight.
    virtual bool isCovered() const = 0;
    // A preview inside it was shown and not built because it is covered.
    virtual void previewWaits() = 0;

protected:
    ~CoverableFrame() = default;
};

// Builds every deferred preview inside `frame` that is shown and not yet
// built; returns how many it built.
int buildShownPreviews(QWidget* frame);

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
    void paintEvent(QPaintEvent* event) override;

private:
    // The covered frame around the preview, if it lies in one.
    CoverableFrame* coveringFrame() const;

    Builder m_build;
    QWidget* m_content = nullptr;
};

// The widget a preview shows: a deferred preview's content (built if need
// be), any other preview itself.
QWidget* previewContent(QWidget* preview);

}  // namespace fw::gui
