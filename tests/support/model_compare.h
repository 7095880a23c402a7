// Field-by-field comparison of two models, naming the first difference:
// the window or line (index and text) and the field, with both values.
#pragma once

#include <sstream>
#include <string>

#include "core/model/design_model.h"

namespace fw::test {

struct CompareOptions {
    // Widget numbers, toolkit handles, tree items and walk marks belong to a
    // running designer, not to the project; they are skipped unless asked for.
    bool runtimeFields = false;
    // The picture held in `minimum` of ButtonImage and Image objects is a
    // toolkit handle too.
    bool pictures = false;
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
    else if constexpr (sizeof(T) == 1)
        os << int(v);
    else
        os << v;
    return os.str();
}
}  // namespace detail

// "" when the models agree, else a description of the first difference.
inline std::string modelDifference(const DesignModel& expected, const DesignModel& actual,
                                   const CompareOptions& opt = {}) {
    std::string where;
    std::string out;
    auto field = [&](const char* name, const auto& e, const auto& a) {
        if (!out.empty() || e == a) return;
        out = where + ": field " + name + " expected " + detail::show(e) + ", got " + detail::show(a);
    };
#define FW_FIELD(f) field(#f, e.f, a.f)

    if (expected.windows.size() != actual.windows.size())
        return "window count expected " + std::to_string(expected.windows.size()) + ", got " +
               std::to_string(actual.windows.size());
    auto ew = expected.windows.begin();
    auto aw = actual.windows.begin();
    for (std::size_t i = 0; ew != expected.windows.end(); ++ew, ++aw, ++i) {
        const DesignWindow& e = *ew;
        const DesignWindow& a = *aw;
        where = "window " + std::to_string(i) + " (" + e.constant + ")";
        FW_FIELD(number);
        FW_FIELD(flagBits);
        FW_FIELD(extraArgs);
        FW_FIELD(title);
        FW_FIELD(constant);
        FW_FIELD(x);
        FW_FIELD(y);
        FW_FIELD(width);
        FW_FIELD(height);
        FW_FIELD(minimum);
        FW_FIELD(maximum);
        FW_FIELD(useAny);
        if (opt.runtimeFields) {
            FW_FIELD(handle);
            FW_FIELD(canvas);
            FW_FIELD(scroller);
            FW_FIELD(gridBrush);
            FW_FIELD(treeIndex);
            FW_FIELD(treeState);
        }
        if (!out.empty()) return out;
    }

    auto el = expected.lines.begin();
    auto al = actual.lines.begin();
    for (std::size_t i = 0; el != expected.lines.end() && al != actual.lines.end(); ++el, ++al, ++i) {
        const DesignLine& e = *el;
        const DesignLine& a = *al;
        where = "line " + std::to_string(i) + " [" + e.text + "]";
        FW_FIELD(text);
        FW_FIELD(kind);
        FW_FIELD(containerId);
        FW_FIELD(windowNumber);
        FW_FIELD(parentId);
        FW_FIELD(flagBits);
        FW_FIELD(extraFlags);
        FW_FIELD(traits);
        FW_FIELD(fontStyle);
        FW_FIELD(fontSize);
        FW_FIELD(fontColor);
        FW_FIELD(activeTab);
        FW_FIELD(fontName);
        FW_FIELD(constant);
        FW_FIELD(caption);
        FW_FIELD(indent);
        FW_FIELD(splitFirst);
        FW_FIELD(splitSecond);
        FW_FIELD(toolTip);
        FW_FIELD(balloonTitle);
        FW_FIELD(viewerNote);
        FW_FIELD(balloonIcon);
        FW_FIELD(relX);
        FW_FIELD(relY);
        FW_FIELD(x);
        FW_FIELD(y);
        FW_FIELD(width);
        FW_FIELD(height);
        const bool picture = e.kind == GadgetKind::ButtonImage || e.kind == GadgetKind::Image;
        if (!picture || opt.pictures) FW_FIELD(minimum);
        FW_FIELD(maximum);
        FW_FIELD(third);
        FW_FIELD(selected);
        FW_FIELD(splitChild);
        FW_FIELD(hidden);
        FW_FIELD(locked);
        FW_FIELD(isObject);
        FW_FIELD(windowLine);
        FW_FIELD(includeBinary);
        FW_FIELD(globalLine);
        FW_FIELD(globalSlot);
        FW_FIELD(useAny);
        FW_FIELD(optionLine);
        FW_FIELD(firstColumn);
        if (opt.runtimeFields) {
            FW_FIELD(widget);
            FW_FIELD(hostWidget);
            FW_FIELD(splitFirstWidget);
            FW_FIELD(splitSecondWidget);
            FW_FIELD(treeIndex);
            FW_FIELD(treeState);
            FW_FIELD(visited);
        }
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
#undef FW_FIELD
    return out;
}

}  // namespace fw::test
