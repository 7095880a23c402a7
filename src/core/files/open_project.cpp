// Opening a project: reading its file, then the steps that make the read
// model a project the designer can show.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "core/codegen/fonts_images.h"
#include "core/codegen/source_file.h"
#include "core/model/built_in_flags.h"
#include "core/model/design_model.h"
#include "core/model/kind_entry.h"
#include "core/files/file_access.h"
#include "core/files/source_reader.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

namespace {


// The number of a font variable of the designer's own form ("FontID3"), or 0.
int fontVariableNumber(std::string_view variable) {
    constexpr std::string_view prefix = "FontID";
    if (variable.size() <= prefix.size() || variable.substr(0, prefix.size()) != prefix) return 0;
    int number = 0;
    for (char c : variable.substr(prefix.size())) {
        if (c < '0' || c > '9' || number > 100000) return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// A font's place in the table is the number that lines written from now on
// use for it ("FontID2"), so each font the file loads into a variable of
// that form keeps that number, whether or not an object uses it, and no
// font the designer adds later takes a number whose variable the file
// already loads or uses (opening the file again would give the gadgets of
// that variable the new font, or the new font's gadget the old one).
// Numbers the file leaves free below the ones it takes stay free, as
// entries without a font that no lookup finds. Fonts declared under other
// names, then fonts of objects that no declaration gives, follow in line
// order.
void rebuildFontTable(DesignModel& model, ModelListener& listener) {
    std::vector<FontEntry> declared = std::move(model.fonts);
    std::stable_sort(declared.begin(), declared.end(), [](const FontEntry& a, const FontEntry& b) {
        const bool aNumbered = a.number > 0, bNumbered = b.number > 0;
        if (aNumbered != bNumbered) return aNumbered;
        return aNumbered && a.number < b.number;
    });
    model.fonts.clear();
    // Places by variable, for as many places as the file could fill; a
    // larger number than that no table reaches in practice, and a hostile
    // file must not make the table huge.
    const std::size_t reachable = declared.size() + 1024;
    std::vector<const FontEntry*> byPlace;
    std::vector<const FontEntry*> others;
    for (const FontEntry& font : declared) {
        const int number = fontVariableNumber(font.variable);
        // A variable whose line gives no font that reads keeps its number
        // taken all the same: another font under that name would be lost.
        if (number > 0 && std::size_t(number) <= reachable) {
            if (byPlace.size() < std::size_t(number)) byPlace.resize(std::size_t(number), nullptr);
            byPlace[std::size_t(number) - 1] = &font;  // the last line of a variable is the one that counts
        } else {
            others.push_back(&font);
        }
    }
    // A variable a font line uses keeps its number taken too, declared or
    // not: a font declared under it later would reach that line's gadget
    // when the file is read again.
    for (const DesignLine& line : model.lines) {
        const std::string_view t = blankTrimmed(line.text);
        if (!startsWith(t, "SetGadgetFont(")) continue;
        std::string_view variable = t.substr(std::min(t.size(), t.find(',') + 1));
        variable = blankTrimmed(variable.substr(0, variable.find(')')));
        const int number = fontVariableNumber(variable);
        if (number > 0 && std::size_t(number) <= reachable && byPlace.size() < std::size_t(number))
            byPlace.resize(std::size_t(number), nullptr);
    }
    for (std::size_t i = 0; i < byPlace.size(); ++i) {
        if (const FontEntry* font = byPlace[i]; font && !font->name.empty()) {
            // Kept at its number even when an earlier place holds the same
            // font: lookups find the earlier one (the font list shows it
            // once), and this number stays taken.
            const bool known = findFont(model, font->name, font->size, font->style) != 0;
            model.fonts.push_back(FontEntry{font->name, font->size, font->style, 0, 0, {}});
            if (!known) listener.fontAdded(int(model.fonts.size()));
        } else {
            model.fonts.push_back(FontEntry{});
        }
    }
    for (const FontEntry* font : others) addFont(model, font->name, font->size, font->style, &listener);
    for (const DesignLine& line : model.lines)
        if (!line.fontName.empty() && line.kind != GadgetKind::PanelTab)
            addFont(model, line.fontName, line.fontSize, line.fontStyle, &listener);
}

void announceProject(const DesignModel& model, ModelListener& listener) {
    std::size_t index = 0;
    for (const DesignLine& line : model.lines) {
        if (line.isObject) listener.previewNeeded(index);
        ++index;
    }
    listener.objectTreeChanged();
    listener.linesChanged();
}

}  // namespace

void addFirstWindow(DesignModel& model, std::string_view windowWord) {
    DesignWindow window;
    window.number = firstWindowNumber(model.mdiLayout);
    for (const DesignWindow& w : model.windows) window.number = std::max(window.number, w.number + 1);
    const std::string ordinal = decimal(windowOrdinal(model, window.number));
    window.title = std::string(windowWord) + " " + ordinal;
    window.x = 5;
    window.y = 5;
    window.width = 600;
    window.height = 400;
    const KindEntry* entry = findKindEntry(model.catalog.entries, GadgetKind::Window);
    window.constant = replaceAll(entry ? entry->mask : std::string("#Window_*"), "*", ordinal);
    if (model.options.useAnyMode) {
        window.useAny = 1;
        window.constant = removeAll(window.constant, "#");
    }
    window.flagBits = kNewWindowFlags;

    // A file without a window has no window procedure to follow: the block
    // goes after the last line before the options block (addWindowBlock).

    model.windows.append(window);
    model.currentWindowNumber = window.number;
    addWindowBlock(model, window);
}

namespace {

// What makes a read model a project the designer can show.
void completeOpenedProject(DesignModel& model, ModelListener& listener, std::string_view windowWord) {
    if (model.windows.empty()) addFirstWindow(model, windowWord);
    writeIdeOptions(model);
    rebuildFontTable(model, listener);
    announceProject(model, listener);
}

}  // namespace

void openProject(DesignModel& model, const std::string& path, ToolkitServices& toolkit, ModelListener& listener,
                 std::string_view windowWord) {
    if (endsWith(lowerCase(path), ".kx"))
        if (std::optional<std::string> bytes = readWholeFile(path)) readProjectSource(model, *bytes, toolkit);
    completeOpenedProject(model, listener, windowWord);
}

void openProjectBytes(DesignModel& model, std::string_view bytes, ToolkitServices& toolkit, ModelListener& listener,
                      std::string_view windowWord) {
    readProjectSource(model, bytes, toolkit);
    completeOpenedProject(model, listener, windowWord);
}

}  // namespace fw
