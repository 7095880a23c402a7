#include "gui/design/preview_registry.h"

namespace fw::gui {

int32_t PreviewRegistry::add(QWidget* widget) {
    if (!widget) return 0;
    auto known = m_numbers.find(widget);
    if (known != m_numbers.end()) {
        // The address may belong to a widget deleted behind our back and a
        // new one made at the same place: only a live entry counts.
        auto entry = m_widgets.find(known->second);
        if (entry != m_widgets.end() && entry->second == widget) return known->second;
        m_widgets.erase(known->second);
        m_numbers.erase(known);
    }
    const int32_t number = m_next++;
    m_widgets.emplace(number, QPointer<QWidget>(widget));
    m_numbers.emplace(widget, number);
    return number;
}

QWidget* PreviewRegistry::widget(int32_t number) const {
    if (number == 0) return nullptr;
    auto it = m_widgets.find(number);
    return it == m_widgets.end() ? nullptr : it->second.data();
}

int32_t PreviewRegistry::numberOf(const QWidget* widget) const {
    auto it = m_numbers.find(widget);
    if (it == m_numbers.end()) return 0;
    return this->widget(it->second) == widget ? it->second : 0;
}

void PreviewRegistry::forget(int32_t number) {
    auto it = m_widgets.find(number);
    if (it == m_widgets.end()) return;
    auto back = m_numbers.find(it->second.data());
    if (back != m_numbers.end() && back->second == number) m_numbers.erase(back);
    m_widgets.erase(it);
}

void PreviewRegistry::forgetInside(const QWidget* widget) {
    for (QWidget* inside : widget->findChildren<QWidget*>()) {
        auto it = m_numbers.find(inside);
        if (it != m_numbers.end()) forget(it->second);
    }
}

bool PreviewRegistry::remove(int32_t number) {
    QWidget* w = widget(number);
    if (!w) {
        forget(number);
        return false;
    }
    // Children's previews live inside their container's host and go with it,
    // so their numbers go too.
    forgetInside(w);
    forget(number);
    delete w;
    return true;
}

}  // namespace fw::gui
