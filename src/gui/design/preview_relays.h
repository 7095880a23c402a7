// Keeps the chain of widgets between a design window's canvas and any
// preview short, however deep the design nests its containers.
//
// Qt walks a widget's chain of parents for much of what it does to it
// (finding its window, its font and palette, its effects, whether it is
// shown), and paints nested widgets by recursion. Containers nested
// thousands deep, as a file no designer wrote may nest them, would make
// every preview cost as much as its depth, opening a file quadratic, and
// painting it a stack overflow. So no host of previews lies more than
// kMaxHostDepth widgets below its canvas: the children of a container whose
// host lies that deep are made in a relay instead, a widget on the canvas
// itself, placed over the host's client area where the model puts it and
// cut to the part of it that the containers around it leave in sight.
// Inside the relay the nesting starts afresh.
//
// A relay makes its previews only once it is in sight: shown (no panel
// around it shows another page) and with something of it left uncut.
// Deeply nested containers soon leave nothing of their client areas in
// sight, and whatever lies inside those waits, costing nothing, until a
// change of geometry or of a page brings it into sight, or until somebody
// asks for its preview by name.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/model/design_model.h"

namespace fw {
class ToolkitServices;
}

namespace fw::gui {

class PreviewRegistry;
class PreviewRelays;

// A relay: a transparent widget on the canvas standing for a host too deep
// to take children of its own; the previews go in its inside().
class PreviewRelay : public QWidget {
    Q_OBJECT
public:
    PreviewRelay(QWidget* canvas, QWidget* source, int32_t containerId, PreviewRelay* outer);
    ~PreviewRelay() override;

    // Where the children's previews are made: placed like the source's
    // client area, so that a child's relative position means the same.
    QWidget* inside() const { return m_inside; }
    QWidget* source() const { return m_source.data(); }
    int32_t containerId() const { return m_containerId; }
    // The relay whose inside holds this relay's source, if any.
    PreviewRelay* outer() const { return m_outer.data(); }

private:
    friend class PreviewRelays;
    QPointer<PreviewRelays> m_owner;
    QWidget* m_inside;
    QPointer<QWidget> m_source;
    const QWidget* m_sourceKey;
    int32_t m_containerId;
    QPointer<PreviewRelay> m_outer;
    std::vector<QPointer<PreviewRelay>> m_inner;  // relays whose sources lie inside this one
    bool m_inSight = false;
    bool m_waiting = false;  // a preview was asked for and not made: out of sight
};

class PreviewRelays : public QObject {
    Q_OBJECT
public:
    // How many widgets a host of previews may lie below its canvas (or a
    // relay's inside). Real designs nest a handful of containers, each two
    // to four widgets deep.
    static constexpr int kMaxHostDepth = 32;

    PreviewRelays(PreviewRegistry& registry, ToolkitServices& toolkit);
    ~PreviewRelays() override;

    // The widget the previews of `container`'s children are made in, given
    // its host: the host itself while it lies less than kMaxHostDepth below
    // `canvas` (or when there is no canvas to put a relay on); else the
    // inside of the host's relay, made now if need be, or nullptr while
    // that relay is out of sight and its previews wait.
    QWidget* placeFor(const DesignModel& model, const DesignLine& container, QWidget* host, QWidget* canvas);

    // Places and shows or hides every relay again as the model and the
    // panels' pages now stand. Returns the containers of the relays that
    // have previews waiting and are now in sight, outer ones first: their
    // children's previews are to be made.
    std::vector<int32_t> sync(const DesignModel& model);

    bool empty() const { return m_relays.empty(); }
    bool hasWaiting() const;
    std::size_t size() const { return m_relays.size(); }

    // Relays of these containers count as in sight, whatever their place,
    // until cleared: the previews of an object asked for by name.
    void setWanted(std::set<int32_t> containers) { m_wanted = std::move(containers); }

    // While the lines stay put (making many previews in one go), what was
    // worked out about the containers is kept between calls.
    void holdLines(bool held);

private:
    friend class PreviewRelay;
    class Sight;
    Sight& sight(const DesignModel& model);
    void place(PreviewRelay& relay, const DesignModel& model);
    void sourceGone(const QWidget* source);
    void relayGone(PreviewRelay* relay);

    PreviewRegistry& m_registry;
    ToolkitServices& m_toolkit;
    std::vector<PreviewRelay*> m_relays;  // in the order made: outer relays first
    std::unordered_map<const QWidget*, PreviewRelay*> m_bySource;
    std::set<int32_t> m_wanted;
    int m_held = 0;
    std::unique_ptr<Sight> m_sight;
};

// How many widgets `widget` lies below `canvas` or below the inside of a
// relay, counting at most `limit` + 1 steps.
int depthBelowCanvas(const QWidget* widget, const QWidget* canvas, int limit);

}  // namespace fw::gui
