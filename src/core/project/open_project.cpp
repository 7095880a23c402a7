// Opening a project: reading its file, then the steps that make the read
// model a project the designer can show.
#include <algorithm>
#include <iterator>
#include <optional>

#include "core/codegen/fonts_images.h"
#include "core/codegen/source_file.h"
#include "core/model/design_model.h"
#include "core/model/kind_entry.h"
#include "core/project/file_access.h"
#include "core/project/source_reader.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

namespace {

constexpr uint32_t kNewWindowFlags = 0xCC0000;  // system menu, size gadget, title bar

// A font's place in the table is the number that lines written from now on
// use for it ("FontID2"), so the fonts the file declares keep their numbers
// and come first, in number order, whether or not an object uses them. Fonts
// of objects that no declaration gives follow in line order.
void rebuildFontTable(DesignModel& model, ModelListener& listener) {
    std::vector<FontEntry> declared = std::move(model.fonts);
    std::stable_sort(declared.begin(), declared.end(), [](const FontEntry& a, const FontEntry& b) {
        const bool aNumbered = a.number > 0, bNumbered = b.number > 0;
        if (aNumbered != bNumbered) return aNumbered;
        return aNumbered && a.number < b.number;
    });
    model.fonts.clear();
    for (const FontEntry& font : declared) addFont(model, font.name, font.size, font.style, &listener);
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
    window.number = model.mdiLayout ? 20 : 1;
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
