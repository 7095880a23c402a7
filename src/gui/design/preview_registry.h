// The map between the widget numbers the model stores (a line's `widget`
// and `hostWidget`, a Splitter's children, a window's `canvas`) and the live
// widgets showing them.
//
// Numbers are handed out from kFirstNumber upwards and never reused, so a
// number left behind in the model by a widget that is gone finds nothing
// instead of somebody else's widget. The designer's own widgets keep their
// small fixed numbers below kFirstNumber.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <unordered_map>

namespace fw::gui {

class PreviewRegistry {
public:
    static constexpr int32_t kFirstNumber = 1000;

    PreviewRegistry() = default;
    PreviewRegistry(const PreviewRegistry&) = delete;
    PreviewRegistry& operator=(const PreviewRegistry&) = delete;

    // Gives the widget a new number; a widget registered before keeps its number.
    int32_t add(QWidget* widget);
    // nullptr for 0, for numbers never given and for widgets deleted meanwhile.
    QWidget* widget(int32_t number) const;
    // 0 when the widget has no number.
    int32_t numberOf(const QWidget* widget) const;
    // Deletes the widget with everything inside it and forgets every number
    // given to it or to a widget inside it. False when the number shows nothing.
    bool remove(int32_t number);
    // Forgets a number without touching its widget.
    void forget(int32_t number);
    // Forgets the numbers of every widget inside this one (not its own).
    void forgetInside(const QWidget* widget);

    std::size_t size() const { return m_widgets.size(); }

private:
    std::unordered_map<int32_t, QPointer<QWidget>> m_widgets;
    std::unordered_map<const QWidget*, int32_t> m_numbers;
    int32_t m_next = kFirstNumber;
};

}  // namespace fw::gui
