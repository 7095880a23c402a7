/*
 * Turns the line list into what the viewer shows, as separate items or as one joined string,
 * ending at the first line whose optionLine is 1. An item is put together from text and
 * viewerNote; its shown form comes from running it through tokenize with a sink that keeps the
 * characters and ignores colour and weight. Nothing is cached between calls, so each result
 * reflects the list as it stands.
 */
#include "core/codegen/viewer/viewer_content.h"

#include <algorithm>

#include "core/codegen/viewer/tokenizer.h"

namespace fw {

namespace {

class ShownText final : public TokenSink {
public:
    explicit ShownText(std::string& out) : m_out(out) {}
    void piece(std::string_view text, ColourClass, bool) override { m_out += text; }

private:
    std::string& m_out;
};

}  // namespace

void appendViewerShownText(std::string& out, std::string_view item) {
    ShownText sink(out);
    // A plain loop: find_first_of looks up each byte in the set with a call.
    if (std::none_of(item.begin(), item.end(), [](char c) { return c == '\r' || c == '\n'; })) {
        tokenize(item, sink);
        return;
    }
    // Each break byte becomes one blank, so positions before tokenizing stay put: "a\r\nb" turns
    // into "a", two blanks and "b".
    std::string oneLine(item);
    std::replace_if(oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    tokenize(oneLine, sink);
}

std::string viewerShownText(std::string_view item) {
    std::string out;
    out.reserve(item.size());
    appendViewerShownText(out, item);
    return out;
}

std::size_t viewerItemCount(const CurrentList<DesignLine>& lines) {
    std::size_t count = 0;
    for (const DesignLine& line : lines) {
        if (line.optionLine == 1) break;
        ++count;
    }
    return count;
}

std::string viewerItemText(const DesignLine& line) {
    std::string item;
    item.reserve(line.text.size() + line.viewerNote.size());
    item += line.text;
    item += line.viewerNote;
    return item;
}

std::vector<std::string> viewerItems(const CurrentList<DesignLine>& lines) {
    std::vector<std::string> items;
    items.reserve(viewerItemCount(lines));
    for (const DesignLine& line : lines) {
        if (line.optionLine == 1) break;
        items.push_back(viewerItemText(line));
    }
    return items;
}

std::string viewerText(const CurrentList<DesignLine>& lines) {
    // One pass: the records are large and scattered, so walking them twice
    // to size the result first costs more than the string's own growth.
    std::string text;
    // The break goes in front of each item but the first. Testing text for emptiness instead would
    // lose the break after an empty first item.
    bool first = true;
    for (const DesignLine& line : lines) {
        if (line.optionLine == 1) break;
        if (!first) text += ViewerLineBreak;
        first = false;
        text += line.text;
        text += line.viewerNote;
    }
    return text;
}

std::optional<std::size_t> viewerItemOfCurrentLine(const CurrentList<DesignLine>& lines) {
    if (!lines.hasCurrent()) return std::nullopt;
    std::size_t index = lines.currentIndex();
    // Indexes start at 0, so with 5 items a current line at index 5 is the first option line and
    // has no item.
    if (index >= viewerItemCount(lines)) return std::nullopt;
    return index;
}

}  // namespace fw
