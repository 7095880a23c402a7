// Every field of a line record, once, with what it is to the program: the
// undo history, the model dump and the tests' model comparison all read
// this table, so that a new field of DesignLine is one line here and each of
// them treats it as its role says. A field missing from the table stops the
// build (the count below).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/model/design_line.h"

namespace fw {

enum class FieldRole : uint8_t {
    // What the file holds and later edits depend on: undo restores it, a
    // project read back from its file has the same.
    File,
    // Whether the line was read from a file: undo restores it, but a project
    // drawn and the same project read back from its file differ in it.
    Origin,
    // `minimum`: a number for most kinds, the toolkit's picture handle for
    // image kinds, which no other running designer shares.
    Picture,
    // Toolkit handles of previews: they belong to the running designer;
    // undo keeps the live ones, nothing else looks at them.
    Handle,
    // What the views keep on the record (selection, the Objects viewer's
    // items, walk marks): undo keeps the live values.
    View,
};

template <class T>
struct LineField {
    std::string_view name;
    T DesignLine::*member;
    FieldRole role;
    // Written by the command line's model dump (handles are never: they
    // differ from run to run).
    bool dumped = true;
};

template <class T>
LineField(std::string_view, T DesignLine::*, FieldRole, bool = true) -> LineField<T>;

// In the order the model dump writes them and comparisons look for a
// difference.
inline constexpr auto kLineFields = std::tuple{
    LineField{"text", &DesignLine::text, FieldRole::File},
    LineField{"containerId", &DesignLine::containerId, FieldRole::File},
    LineField{"windowNumber", &DesignLine::windowNumber, FieldRole::File},
    LineField{"parentId", &DesignLine::parentId, FieldRole::File},
    LineField{"flagBits", &DesignLine::flagBits, FieldRole::File},
    LineField{"extraFlags", &DesignLine::extraFlags, FieldRole::File},
    LineField{"traits", &DesignLine::traits, FieldRole::File},
    LineField{"fontStyle", &DesignLine::fontStyle, FieldRole::File},
    LineField{"fontSize", &DesignLine::fontSize, FieldRole::File},
    LineField{"fontColor", &DesignLine::fontColor, FieldRole::File},
    LineField{"activeTab", &DesignLine::activeTab, FieldRole::File},
    LineField{"fontName", &DesignLine::fontName, FieldRole::File},
    LineField{"constant", &DesignLine::constant, FieldRole::File},
    LineField{"caption", &DesignLine::caption, FieldRole::File},
    LineField{"indent", &DesignLine::indent, FieldRole::File},
    LineField{"splitFirst", &DesignLine::splitFirst, FieldRole::File},
    LineField{"splitSecond", &DesignLine::splitSecond, FieldRole::File},
    LineField{"toolTip", &DesignLine::toolTip, FieldRole::File},
    LineField{"balloonTitle", &DesignLine::balloonTitle, FieldRole::File},
    LineField{"viewerNote", &DesignLine::viewerNote, FieldRole::File},
    LineField{"balloonIcon", &DesignLine::balloonIcon, FieldRole::File},
    LineField{"relX", &DesignLine::relX, FieldRole::File},
    LineField{"relY", &DesignLine::relY, FieldRole::File},
    LineField{"x", &DesignLine::x, FieldRole::File},
    LineField{"y", &DesignLine::y, FieldRole::File},
    LineField{"width", &DesignLine::width, FieldRole::File},
    LineField{"height", &DesignLine::height, FieldRole::File},
    LineField{"minimum", &DesignLine::minimum, FieldRole::Picture},
    LineField{"maximum", &DesignLine::maximum, FieldRole::File},
    LineField{"third", &DesignLine::third, FieldRole::File},
    LineField{"kind", &DesignLine::kind, FieldRole::File},
    LineField{"treeIndex", &DesignLine::treeIndex, FieldRole::View},
    LineField{"treeState", &DesignLine::treeState, FieldRole::View},
    LineField{"visited", &DesignLine::visited, FieldRole::View},
    LineField{"selected", &DesignLine::selected, FieldRole::View},
    LineField{"splitChild", &DesignLine::splitChild, FieldRole::File},
    LineField{"hidden", &DesignLine::hidden, FieldRole::File},
    LineField{"locked", &DesignLine::locked, FieldRole::File},
    LineField{"isObject", &DesignLine::isObject, FieldRole::File},
    LineField{"windowLine", &DesignLine::windowLine, FieldRole::File},
    LineField{"includeBinary", &DesignLine::includeBinary, FieldRole::File},
    LineField{"globalLine", &DesignLine::globalLine, FieldRole::File},
    LineField{"globalSlot", &DesignLine::globalSlot, FieldRole::File},
    LineField{"useAny", &DesignLine::useAny, FieldRole::File},
    LineField{"optionLine", &DesignLine::optionLine, FieldRole::File},
    LineField{"firstColumn", &DesignLine::firstColumn, FieldRole::File},
    LineField{"keptAsCode", &DesignLine::keptAsCode, FieldRole::File},
    LineField{"listClosedOnItsLine", &DesignLine::listClosedOnItsLine, FieldRole::File},
    LineField{"writtenAsCode", &DesignLine::writtenAsCode, FieldRole::File, false},
    LineField{"keepsText", &DesignLine::keepsText, FieldRole::Origin, false},
    LineField{"widget", &DesignLine::widget, FieldRole::Handle, false},
    LineField{"hostWidget", &DesignLine::hostWidget, FieldRole::Handle, false},
    LineField{"splitFirstWidget", &DesignLine::splitFirstWidget, FieldRole::Handle, false},
    LineField{"splitSecondWidget", &DesignLine::splitSecondWidget, FieldRole::Handle, false},
    LineField{"listOrder", &DesignLine::listOrder, FieldRole::View, false},
};

// Calls `visit` with each field of the table, in its order.
template <class Visit>
constexpr void forEachLineField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, kLineFields);
}

// Whether `test` holds for every field, asked in the table's order until
// one does not.
template <class Test>
constexpr bool allLineFields(Test&& test) {
    return std::apply([&](const auto&... field) { return (test(field) && ...); }, kLineFields);
}

// Whether the undo history keeps the field with the project (else the live
// value stays, whatever step is played).
constexpr bool isProjectField(FieldRole role) {
    return role == FieldRole::File || role == FieldRole::Origin || role == FieldRole::Picture;
}

namespace detail {
// Converts to any member type, so that T{AnyField{}, ...} tells how many
// members an aggregate has.
struct AnyField {
    template <class T>
    constexpr operator T() const noexcept;
};
template <class T, class... Fields>
constexpr std::size_t aggregateFieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return aggregateFieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}
}  // namespace detail

static_assert(std::tuple_size_v<decltype(kLineFields)> == detail::aggregateFieldCount<DesignLine>(),
              "a DesignLine field is missing from kLineFields: give it its role there");

}  // namespace fw
