// Makes the live widget that shows one design object on its window's
// canvas, the way the generated program will show it.
//
// The factory reads the model and never writes it: what making a preview
// means for the model (the numbers to record, the traits, the Splitter's
// children marks) comes back in a PreviewResult for the core's door to
// apply. A preview ignores the mouse and never takes the focus, down to its
// innermost part, so that the design surface under it gets every click.
#pragma once

#include <QBrush>
#include <QPixmap>
#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/design_model.h"
#include "core/model/line_index.h"
#include "gui/design/preview_relays.h"

class QWidget;

namespace fw {
class LanguageText;
}

namespace fw::gui {

struct GridPicture;

class PreviewRegistry;
class QtToolkit;

struct SplitChildPreview;

// A panel page made for one tab item: the number of the container the
// page's objects are made in (the tab item's `hostWidget`).
struct TabPagePreview {
    const DesignLine* tab = nullptr;
    int32_t hostWidget = 0;
};

struct PreviewResult {
    int32_t widget = 0;                  // the line's `widget`; 0 when no widget was made
    int32_t hostWidget = 0;              // Container, ScrollArea: where the children go
    std::vector<TabPagePreview> tabPages;  // Panel: one per tab item, in list order
    int32_t splitFirstWidget = 0;        // Splitter: the two children it joins
    int32_t splitSecondWidget = 0;
    // Splitter: children that had no live preview and got a new one here;
    // children that had one are taken over as they are and are not listed.
    std::vector<SplitChildPreview> splitChildren;

    bool made() const { return widget != 0; }
};

struct SplitChildPreview {
    const DesignLine* line = nullptr;
    PreviewResult preview;
};

class PreviewFactory {
public:
    PreviewFactory(PreviewRegistry& registry, QtToolkit& toolkit, const LanguageText& texts);

    // Makes the preview of an object line inside its parent's host (the
    // window's canvas for an object on the window) at its relative position
    // and size, with its font. Panel tabs, ListIcon columns, the window line,
    // the reserved kinds and lines whose parent shows nothing get no widget.
    // `host` overrides the parent the model names.
    PreviewResult createPreview(const DesignModel& model, const DesignLine& line, QWidget* host = nullptr);

    // Deletes a preview with everything inside it (children's previews
    // included) and forgets their numbers.
    bool removePreview(int32_t widget);

    // Sets the project font of that name, size and style on the preview; an
    // empty name gives the preview back the font it inherits. Kinds that show
    // no text of their own keep theirs. A font the project does not list
    // leaves the widget alone.
    void applyPreviewFont(const DesignModel& model, int32_t widget, GadgetKind kind, const std::string& fontName,
                          int32_t fontSize, uint32_t fontStyle);

    // Gives every page container of a panel preview the inner size of a
    // panel of that outer size.
    void resizeTabPages(int32_t panelWidget, int width, int height);

    // The grid the canvases paint; panel pages and ScrollArea insides paint
    // it too (a Container's inside shows the canvas through). Without it
    // they show the plain window colour. It must outlive the previews.
    void setGrid(const GridPicture* grid) { m_grid = grid; }
    const GridPicture* grid() const { return m_grid; }

    // Lookups to use while the line list keeps its lines (making every
    // preview of a project); nullptr walks the list instead.
    void setIndex(const LineIndex* index) { m_index = index; }
    const LineIndex* index() const { return m_index; }

    // Where previews nested too deep for a live parent chain are made.
    PreviewRelays& relays() { return m_relays; }
    // Tells the factory that no line is inserted or removed until the
    // matching release, so that what it works out about containers may be
    // kept meanwhile.
    void holdLines() { m_relays.holdLines(true); }
    void releaseLines() { m_relays.holdLines(false); }

    // What the kinds' makers need from the factory.
    PreviewRegistry& registry() { return m_registry; }
    const LanguageText& texts() const { return m_texts; }
    // The picture an image object shows: its own, or the placeholder.
    QPixmap pictureOf(int32_t pictureId);
    // Makes a Splitter's child preview where the model puts it; depth guards
    // against Splitters that name each other.
    PreviewResult createNested(const DesignModel& model, const DesignLine& line, int depth);

private:
    PreviewResult create(const DesignModel& model, const DesignLine& line, QWidget* host, int depth);
    QWidget* parentOf(const DesignModel& model, const DesignLine& line);
    void sweepPolishRequests();

    PreviewRegistry& m_registry;
    QtToolkit& m_toolkit;
    const LanguageText& m_texts;
    const GridPicture* m_grid = nullptr;
    const LineIndex* m_index = nullptr;
    int m_madeSinceSweep = 0;
    PreviewRelays m_relays;
};

// Holds the lines for a factory while it lives.
class LinesHeld {
public:
    explicit LinesHeld(PreviewFactory& factory) : m_factory(factory) { m_factory.holdLines(); }
    ~LinesHeld() { m_factory.releaseLines(); }
    LinesHeld(const LinesHeld&) = delete;
    LinesHeld& operator=(const LinesHeld&) = delete;

private:
    PreviewFactory& m_factory;
};

// Where a line's preview stands in its parent: the line's relative position
// and size, a closed combo box as high as the toolkit draws one.
QRect previewGeometry(const DesignLine& line, const QWidget& widget);

// Never takes the mouse or the focus, nor does anything inside it.
void makeInert(QWidget* widget);

}  // namespace fw::gui
