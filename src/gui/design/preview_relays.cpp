#include "gui/design/preview_relays.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <unordered_set>

#include "core/model/design_model.h"
#include "core/toolkit.h"
#include "gui/design/preview_registry.h"
#include "gui/design/preview_widgets.h"

namespace fw::gui {

namespace {

using K = GadgetKind;

// Farther than any window reaches: what lies on the window is cut by
// nothing but the canvas.
const QRect kUncut(QPoint(-(1 << 20), -(1 << 20)), QPoint(1 << 20, 1 << 20));

// Whether nothing between the widget and the canvas was hidden on purpose
// (a panel's page that is not shown, a relay out of sight). Widgets never
// shown yet count as shown: they appear with the canvas.
bool isShownIn(const QWidget* widget, const QWidget* canvas) {
    for (const QWidget* w = widget; w && w != canvas; w = w->parentWidget())
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)) return false;
    return true;
}

void makeDeaf(QWidget* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

int depthBelowCanvas(const QWidget* widget, const QWidget* canvas, int limit) {
    int steps = 0;
    for (const QWidget* w = widget; w && w != canvas && steps <= limit; w = w->parentWidget()) {
        if (qobject_cast<const PreviewRelay*>(w)) break;
        ++steps;
    }
    return steps;
}

// ---------------------------------------------------------------- where containers are in sight

// Where each container's host has its origin on the canvas and what of its
// client area the containers around it leave in sight, worked out from the
// model the way the live previews place themselves (each at its relative
// position in its parent's host), so that what a relay shows lies where the
// live chain would have shown it. Each container is worked out once while
// the lines stay put.
class PreviewRelays::Sight {
public:
    struct Place {
        QPoint origin;  // of the host, in canvas coordinates
        QRect cut;      // what of the host's client area is in sight
    };

    Sight(const DesignModel& model, PreviewRegistry& registry, ToolkitServices& toolkit)
        : m_index(model.lines), m_registry(registry), m_toolkit(toolkit) {}

    const DesignLine* container(int32_t containerId) const { return m_index.find(containerId); }

    Place of(int32_t containerId) {
        // Up to a container already known (or the window), then down again.
        std::vector<const DesignLine*> chain;
        std::unordered_set<int32_t> seen;
        Place around{QPoint(0, 0), kUncut};
        for (int32_t at = containerId; at != 0;) {
            if (auto known = m_known.find(at); known != m_known.end()) {
                around = known->second;
                break;
            }
            const DesignLine* line = m_index.find(at);
            if (!line) break;
            // Containers that name each other (a damaged file) are in
            // sight nowhere.
            if (!seen.insert(at).second) {
                around.cut = QRect();
                break;
            }
            chain.push_back(line);
            at = line->parentId;
        }
        for (auto line = chain.rbegin(); line != chain.rend(); ++line) {
            around = inside(**line, around);
            m_known[(*line)->containerId] = around;
        }
        if (auto known = m_known.find(containerId); known != m_known.end()) return known->second;
        return Place{QPoint(0, 0), QRect()};
    }

private:
    // The place of a container's host, given the place of the host it lies in.
    Place inside(const DesignLine& c, const Place& parent) {
        const int width = std::max<int>(0, c.width), height = std::max<int>(0, c.height);
        const int border = borderWidth(c);
        const QPoint corner = parent.origin + QPoint(c.relX, c.relY);
        switch (c.kind) {
        case K::Container: {
            // As the Container preview places its host: one pixel up and
            // left with the flat, single and double borders, masked to the
            // client area inside the border.
            const int shift = (c.flagBits == 1 || c.flagBits == 4 || c.flagBits == 8) ? -1 : 0;
            const QRect client = border > 0 ? QRect(corner + QPoint(border, border),
                                                    QSize(std::max(0, width - 2 * border),
                                                          std::max(0, height - 2 * border)))
                                            : QRect(corner, QSize(width, height));
            return {corner + QPoint(border + shift, border + shift), parent.cut.intersected(client)};
        }
        case K::ScrollArea: {
            // Its inner area is twice its size: both scroll bars show.
            const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const QPoint origin = corner + QPoint(border, border);
            const QSize view(std::max(0, width - 2 * border - bar), std::max(0, height - 2 * border - bar));
            return {origin, parent.cut.intersected(QRect(origin, view))};
        }
        case K::PanelTab: {
            // A tab's parent is its panel, whose place is that of its frame.
            const auto [offset, page] = pageOf(m_index.find(c.parentId));
            const QPoint origin = parent.origin + offset;
            return {origin, parent.cut.intersected(QRect(origin, page))};
        }
        default: return {corner, parent.cut.intersected(QRect(corner, QSize(width, height)))};
        }
    }

    // Where a panel's pages lie in it, and their size.
    std::pair<QPoint, QSize> pageOf(const DesignLine* panel) {
        if (!panel) return {QPoint(), QSize()};
        const QSize outer(std::max<int>(0, panel->width), std::max<int>(0, panel->height));
        if (auto* preview = qobject_cast<const PanelPreview*>(m_registry.widget(panel->widget)))
            return {preview->pageOffset(), preview->innerSize(outer)};
        const int strip = m_toolkit.panelTabStripHeight();
        return {QPoint(0, strip), QSize(outer.width(), std::max(0, outer.height() - strip))};
    }

    ContainerIndex m_index;
    PreviewRegistry& m_registry;
    ToolkitServices& m_toolkit;
    std::unordered_map<int32_t, Place> m_known;
};

// ---------------------------------------------------------------- relays

PreviewRelay::PreviewRelay(QWidget* canvas, QWidget* source, int32_t containerId, PreviewRelay* outer)
    : QWidget(canvas),
      m_inside(new QWidget(this)),
      m_source(source),
      m_sourceKey(source),
      m_containerId(containerId),
      m_outer(outer) {
    makeDeaf(this);
    makeDeaf(m_inside);
    // The children see the palette and font they would inherit from their
    // host; the host itself, under the relay, paints the background.
    m_inside->setPalette(source->palette());
    m_inside->setFont(source->font());
}

PreviewRelay::~PreviewRelay() {
    if (m_owner) m_owner->relayGone(this);
}

PreviewRelays::PreviewRelays(PreviewRegistry& registry, ToolkitServices& toolkit)
    : m_registry(registry), m_toolkit(toolkit) {}

PreviewRelays::~PreviewRelays() = default;

void PreviewRelays::holdLines(bool held) {
    m_held += held ? 1 : -1;
    if (m_held <= 0) {
        m_held = 0;
        m_sight.reset();
    }
}

PreviewRelays::Sight& PreviewRelays::sight(const DesignModel& model) {
    if (!m_sight || m_held == 0) m_sight = std::make_unique<Sight>(model, m_registry, m_toolkit);
    return *m_sight;
}

bool PreviewRelays::hasWaiting() const {
    return std::any_of(m_relays.begin(), m_relays.end(), [](const PreviewRelay* r) { return r->m_waiting; });
}

QWidget* PreviewRelays::placeFor(const DesignModel& model, const DesignLine& container, QWidget* host,
                                 QWidget* canvas) {
    if (!canvas || !host || depthBelowCanvas(host, canvas, kMaxHostDepth) < kMaxHostDepth) return host;
    PreviewRelay* relay = nullptr;
    if (auto known = m_bySource.find(host); known != m_bySource.end()) {
        relay = known->second;
        if (!relay->m_inSight && m_wanted.count(relay->m_containerId)) relay->m_inSight = true;
    } else {
        PreviewRelay* outer = nullptr;
        for (QWidget* w = host->parentWidget(); w && w != canvas && !outer; w = w->parentWidget())
            outer = qobject_cast<PreviewRelay*>(w);
        relay = new PreviewRelay(canvas, host, container.containerId, outer);
        relay->m_owner = this;
        if (outer) outer->m_inner.emplace_back(relay);
        m_relays.push_back(relay);
        m_bySource.emplace(host, relay);
        connect(host, &QObject::destroyed, this, [this, host] { sourceGone(host); });
        place(*relay, model);
    }
    if (!relay->m_inSight) {
        relay->m_waiting = true;
        return nullptr;
    }
    return relay->inside();
}

void PreviewRelays::place(PreviewRelay& relay, const DesignModel& model) {
    QWidget* source = relay.source();
    if (!source) return;
    Sight& s = sight(model);
    const Sight::Place where = s.of(relay.m_containerId);
    const QRect cut = where.cut.isEmpty() ? QRect() : where.cut;
    relay.setGeometry(cut);
    relay.m_inside->setGeometry(QRect(where.origin - cut.topLeft(), source->size()));
    const bool shown = isShownIn(source, relay.parentWidget());
    relay.setVisible(shown);
    relay.m_inSight = shown && (!where.cut.isEmpty() || m_wanted.count(relay.m_containerId));
}

std::vector<int32_t> PreviewRelays::sync(const DesignModel& model) {
    std::vector<int32_t> cameIntoSight;
    holdLines(true);
    // Outer relays first: whether an inner one is shown depends on them.
    const std::vector<PreviewRelay*> relays = m_relays;
    for (PreviewRelay* relay : relays) {
        place(*relay, model);
        if (relay->m_inSight && relay->m_waiting) {
            relay->m_waiting = false;
            cameIntoSight.push_back(relay->m_containerId);
        }
    }
    holdLines(false);
    return cameIntoSight;
}

void PreviewRelays::sourceGone(const QWidget* source) {
    auto found = m_bySource.find(source);
    if (found == m_bySource.end()) return;
    // The relay goes with its source, and so do the relays of the hosts
    // inside it: innermost first, so that no deletion sets off another.
    std::vector<PreviewRelay*> going{found->second};
    for (std::size_t i = 0; i < going.size(); ++i)
        for (const QPointer<PreviewRelay>& inner : going[i]->m_inner)
            if (inner) going.push_back(inner.data());
    for (auto relay = going.rbegin(); relay != going.rend(); ++relay) {
        m_registry.forgetInside(*relay);
        relayGone(*relay);
        delete *relay;
    }
}

void PreviewRelays::relayGone(PreviewRelay* relay) {
    auto at = std::find(m_relays.begin(), m_relays.end(), relay);
    if (at == m_relays.end()) return;
    m_relays.erase(at);
    if (auto found = m_bySource.find(relay->m_sourceKey); found != m_bySource.end() && found->second == relay)
        m_bySource.erase(found);
}

}  // namespace fw::gui
