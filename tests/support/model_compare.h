// Field-by-field comparison of two models, naming the first difference:
// the window or line (index and text) and the field, with both values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/design_model.h"
#include "core/model/kind_table.h"
#include "core/model/line_fields.h"

namespace fw::test {

struct CompareOptions {
    // Widget numbers, toolkit handles, the selection, tree items and walk
    // marks belong to a running designer, not to the project; they are
    // skipped unless asked for.
    bool runtimeFields = false;
    // The picture held in `minimum` of ButtonImage and Image objects is a
    // toolkit handle too.
    bool pictures = false;
    // Whether each line was read from a file.
    bool origin = false;
    bool options = true;
    bool fonts = true;
};

namespace detail {
template <class T>
std::string show(const T& v) {
    std::ostringstream os;
    if constexpr (std::is_same_v<T, std::string>)
        os << '"' << v << '"';
    else if constexpr (std::is_same_v<T, GadgetKind>)
        os << code(v);
    else if constexpr (std::is_same_v<T, ListKey>)
        os << v.value;
    else if constexpr (sizeof(T) == 1)
        os << int(v);
    else
        os << v;
    return os.str();
}
}  // namespace detail

// Every field of a window, in the order differences are looked for. A field
// added to the record and not to these lists stops the build below, so no
// field goes uncompared unnoticed. A line's fields, and which of them a
// project read back from its file must have alike, come from the line
// table (core/model/line_fields.h).
#define FW_WINDOW_PROJECT_FIELDS(X) \
    X(number) X(flagBits) X(extraArgs) X(title) X(constant) X(x) X(y) X(width) X(height) X(minimum) X(maximum) X(useAny)
#define FW_WINDOW_RUNTIME_FIELDS(X) X(handle) X(canvas) X(scroller) X(gridBrush) X(treeIndex) X(treeState)
#define FW_COUNT_FIELD(f) +1
static_assert(fw::detail::aggregateFieldCount<DesignWindow>() ==
                  0 FW_WINDOW_PROJECT_FIELDS(FW_COUNT_FIELD) FW_WINDOW_RUNTIME_FIELDS(FW_COUNT_FIELD),
              "a DesignWindow field is missing from the comparison lists");
#undef FW_COUNT_FIELD

// "" when the models agree, else a description of the first difference.
inline std::string modelDifference(const DesignModel& expected, const DesignModel& actual,
                                   const CompareOptions& opt = {}) {
    std::string where;
    std::string out;
    auto field = [&](std::string_view name, const auto& e, const auto& a) {
        if (!out.empty() || e == a) return;
        out = where + ": field " + std::string(name) + " expected " + detail::show(e) + ", got " + detail::show(a);
    };
#define FW_FIELD(f) field(#f, e.f, a.f)
#define FW_FIELD_OF(f) FW_FIELD(f);

    if (expected.windows.size() != actual.windows.size())
        return "window count expected " + std::to_string(expected.windows.size()) + ", got " +
               std::to_string(actual.windows.size());
    auto ew = expected.windows.begin();
    auto aw = actual.windows.begin();
    for (std::size_t i = 0; ew != expected.windows.end(); ++ew, ++aw, ++i) {
        const DesignWindow& e = *ew;
        const DesignWindow& a = *aw;
        where = "window " + std::to_string(i) + " (" + e.constant + ")";
        FW_WINDOW_PROJECT_FIELDS(FW_FIELD_OF)
        if (opt.runtimeFields) {
            FW_WINDOW_RUNTIME_FIELDS(FW_FIELD_OF)
        }
        if (!out.empty()) return out;
    }

    auto el = expected.lines.begin();
    auto al = actual.lines.begin();
    for (std::size_t i = 0; el != expected.lines.end() && al != actual.lines.end(); ++el, ++al, ++i) {
        const DesignLine& e = *el;
        const DesignLine& a = *al;
        where = "line " + std::to_string(i) + " [" + e.text + "]";
        const bool picture = e.kind == GadgetKind::ButtonImage || e.kind == GadgetKind::Image;
        forEachLineField([&](const auto& f) {
            const bool compared = f.role == FieldRole::File || (f.role == FieldRole::Picture && (!picture || opt.pictures)) ||
                                  (f.role == FieldRole::Origin && opt.origin) ||
                                  ((f.role == FieldRole::Handle || f.role == FieldRole::View) && opt.runtimeFields);
            if (compared) field(f.name, e.*f.member, a.*f.member);
        });
        if (!out.empty()) return out;
    }
    if (expected.lines.size() != actual.lines.size()) {
        std::string extra = el != expected.lines.end() ? "expected line [" + el->text + "] missing"
                                                       : "unexpected line [" + al->text + "]";
        return "line count expected " + std::to_string(expected.lines.size()) + ", got " +
               std::to_string(actual.lines.size()) + ": " + extra;
    }

    if (opt.options) {
        const ProjectOptions& e = expected.options;
        const ProjectOptions& a = actual.options;
        where = "options";
        FW_FIELD(useAnyMode);
        FW_FIELD(includeBinaryBitmaps);
        FW_FIELD(includeXPSkins);
        if (!out.empty()) return out;
    }
    if (opt.fonts) {
        if (expected.fonts.size() != actual.fonts.size())
            return "font count expected " + std::to_string(expected.fonts.size()) + ", got " +
                   std::to_string(actual.fonts.size());
        for (std::size_t i = 0; i < expected.fonts.size(); ++i) {
            const FontEntry& e = expected.fonts[i];
            const FontEntry& a = actual.fonts[i];
            where = "font " + std::to_string(i + 1);
            FW_FIELD(name);
            FW_FIELD(size);
            FW_FIELD(style);
            if (!out.empty()) return out;
        }
    }
#undef FW_FIELD_OF
#undef FW_FIELD
    return out;
}

// What a file says about its design, compared between a designer's model and
// the model read back from the file it saves: the windows, and the objects in
// line order with their kind, name, form, window and parent, geometry,
// caption, flags, font and values. Container and window numbers are compared
// by the place of what they stand for (the designer hands numbers out in the
// order things were made, the reader in file order), and what lives in
// memory only (selection, locks set without the marker, tips, previews,
// picture handles, a value or font of a kind whose line holds none, a tab's
// size) is left out.
// "" when they agree, else the first difference.
// Whether the kind's creation line holds the argument.
inline bool writesArgument(GadgetKind kind, Argument argument) {
    for (Argument a : creationArguments(kind))
        if (a == argument) return true;
    return false;
}

// Whether the kind's line holds its caption (a text, an expression, a
// callback, a picture file, a tab's or column's title).
inline bool writesCaption(GadgetKind kind) {
    const LineShape shape = lineShape(kind);
    return shape == LineShape::PanelItem || shape == LineShape::Column || writesArgument(kind, Argument::Caption) ||
           writesArgument(kind, Argument::Expression) || writesArgument(kind, Argument::Callback) ||
           writesArgument(kind, Argument::Image);
}

// `pictureFileExists`, when given, tells whether a picture file is there: a
// picture object whose caption names none keeps its old picture in the file
// (the caption alone changes until a file that exists is named), so its
// caption is left out.
inline std::string designDifference(const DesignModel& designer, const DesignModel& reopened,
                                    const std::function<bool(const std::string&)>& pictureFileExists = {}) {
    struct Objects {
        std::vector<const DesignLine*> lines;
        std::unordered_map<int32_t, int> byContainer;  // the first object carrying the number
        std::vector<const DesignWindow*> windows;
        std::unordered_map<int32_t, int> windowPlace;
    };
    auto objectsOf = [](const DesignModel& m) {
        Objects o;
        for (const DesignLine& l : m.lines)
            if (l.isObject) {
                if (l.containerId != 0) o.byContainer.emplace(l.containerId, int(o.lines.size()));
                o.lines.push_back(&l);
            }
        // Windows by name: the designer lists a new window last, while its
        // procedure may stand before another window's in the file (after
        // the last marked procedure end), and the reader lists file order.
        for (const DesignWindow& w : m.windows) o.windows.push_back(&w);
        std::stable_sort(o.windows.begin(), o.windows.end(),
                         [](const DesignWindow* x, const DesignWindow* y) { return x->constant < y->constant; });
        for (std::size_t i = 0; i < o.windows.size(); ++i) o.windowPlace.emplace(o.windows[i]->number, int(i));
        return o;
    };
    auto placeOf = [](const std::unordered_map<int32_t, int>& places, int32_t number) {
        if (number == 0) return -1;
        auto it = places.find(number);
        return it == places.end() ? -2 : it->second;
    };
    const Objects e = objectsOf(designer), a = objectsOf(reopened);

    std::string where, out;
    auto field = [&](const char* name, const auto& ev, const auto& av) {
        if (!out.empty() || ev == av) return;
        out = where + ": " + name + " in the designer " + detail::show(ev) + ", read back " + detail::show(av);
    };
    if (e.windows.size() != a.windows.size())
        return "windows: " + std::to_string(e.windows.size()) + " in the designer, " + std::to_string(a.windows.size()) +
               " read back";
    for (std::size_t i = 0; i < e.windows.size(); ++i) {
        const DesignWindow& ew = *e.windows[i];
        const DesignWindow& aw = *a.windows[i];
        where = "window " + ew.constant;
        field("name", ew.constant, aw.constant);
        field("form", ew.useAny, aw.useAny);
        field("title", ew.title, aw.title);
        field("x", ew.x, aw.x);
        field("y", ew.y, aw.y);
        field("width", ew.width, aw.width);
        field("height", ew.height, aw.height);
        field("flags", ew.flagBits, aw.flagBits);
        field("further arguments", ew.extraArgs, aw.extraArgs);
        if (!out.empty()) return out;
    }
    for (std::size_t i = 0; i < e.lines.size() && i < a.lines.size(); ++i) {
        const DesignLine& el = *e.lines[i];
        const DesignLine& al = *a.lines[i];
        where = "object " + std::to_string(i) + " (" + el.constant + ") [" + el.text + "]";
        field("kind", el.kind, al.kind);
        field("name", el.constant, al.constant);
        field("form", el.useAny, al.useAny);
        field("window", placeOf(e.windowPlace, el.windowNumber), placeOf(a.windowPlace, al.windowNumber));
        field("parent", placeOf(e.byContainer, el.parentId), placeOf(a.byContainer, al.parentId));
        field("x", el.x, al.x);
        if (el.kind != GadgetKind::PanelTab) {
            field("y", el.y, al.y);
            field("width", el.width, al.width);
            field("height", el.height, al.height);
        }
        const bool picture = el.kind == GadgetKind::ButtonImage || el.kind == GadgetKind::Image;
        if (writesCaption(el.kind) && !(picture && pictureFileExists && !pictureFileExists(el.caption)))
            field("caption", el.caption, al.caption);
        field("flags", el.flagBits, al.flagBits);
        field("flag terms", el.extraFlags, al.extraFlags);
        if (takesFont(el.kind)) {
            field("font", el.fontName, al.fontName);
            field("font size", el.fontSize, al.fontSize);
            field("font style", el.fontStyle, al.fontStyle);
        }
        // An image object's minimum is its picture handle, its maximum its
        // picture number.
        if (writesArgument(el.kind, Argument::Minimum)) field("minimum", el.minimum, al.minimum);
        if (writesArgument(el.kind, Argument::Maximum)) field("maximum", el.maximum, al.maximum);
        if (writesArgument(el.kind, Argument::Third)) field("third", el.third, al.third);
        field("first splitter child", el.splitFirst, al.splitFirst);
        field("second splitter child", el.splitSecond, al.splitSecond);
        if (!out.empty()) return out;
    }
    if (e.lines.size() != a.lines.size()) {
        const bool lost = e.lines.size() > a.lines.size();
        const DesignLine& first = lost ? *e.lines[a.lines.size()] : *a.lines[e.lines.size()];
        return "objects: " + std::to_string(e.lines.size()) + " in the designer, " + std::to_string(a.lines.size()) +
               " read back; the first " + (lost ? "lost" : "gained") + " is " + first.constant + " [" + first.text +
               "]";
    }
    return {};
}

}  // namespace fw::test
