/*
 * Turns a design model into one JSON text: its windows, lines, options and fonts, in that order.
 * Everything is appended to a single string that the helpers share by reference, so the order of
 * calls is the order of the output. Objects open and close with C++ scopes, and an inner one must
 * end before its outer one writes again. The model is only read.
 */
#include "core/project/model_json.h"

#include <cstdio>

#include "core/encoding.h"

namespace fw {

namespace {

// Writes '{' when constructed and '}' when destroyed, so its scope marks the extent of the JSON
// object. The string must outlive it, and a copy would add a second '}'.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : m_out(out) { m_out += '{'; }
    ~JsonObject() { m_out += '}'; }

    void field(const char* name, const std::string& text) {
        key(name);
        quoted(text);
    }
    // Flags and narrower integers widen to this overload, so a bool comes out as 0 or 1, not as
    // true or false.
    void field(const char* name, int64_t number) {
        key(name);
        m_out += std::to_string(number);
    }
    // Puts the comma before each member except the first, as in {"x":1,"y":2}. The name is not
    // escaped, and the caller must append exactly one value next.
    void key(const char* name) {
        if (!m_first) m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += name;
        m_out += "\":";
    }

private:
    void quoted(const std::string& bytes) {
        m_out += '"';
        // Converted before escaping: the Windows-1252 byte E9 becomes the UTF-8 pair C3 A9, which
        // passes through unchanged.
        for (char c : cp1252ToUtf8(bytes)) {
            switch (c) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
                    m_out += buffer;
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
    }

    std::string& m_out;
    bool m_first = true;
};

void writeWindow(std::string& out, const DesignWindow& w) {
    JsonObject o(out);
    o.field("number", w.number);
    o.field("constant", w.constant);
    o.field("title", w.title);
    o.field("x", w.x);
    o.field("y", w.y);
    o.field("width", w.width);
    o.field("height", w.height);
    o.field("flagBits", w.flagBits);
    o.field("useAny", w.useAny);
    o.field("extraArgs", w.extraArgs);
}

// No field depends on the line's kind, so each line object has the same keys.
void writeLine(std::string& out, const DesignLine& l) {
    JsonObject o(out);
    o.field("text", l.text);
    o.field("containerId", l.containerId);
    o.field("windowNumber", l.windowNumber);
    o.field("parentId", l.parentId);
    o.field("flagBits", l.flagBits);
    o.field("extraFlags", l.extraFlags);
    o.field("traits", l.traits);
    o.field("fontStyle", l.fontStyle);
    o.field("fontSize", l.fontSize);
    o.field("fontColor", l.fontColor);
    o.field("activeTab", l.activeTab);
    o.field("fontName", l.fontName);
    o.field("constant", l.constant);
    o.field("caption", l.caption);
    o.field("indent", l.indent);
    o.field("splitFirst", l.splitFirst);
    o.field("splitSecond", l.splitSecond);
    o.field("toolTip", l.toolTip);
    o.field("balloonTitle", l.balloonTitle);
    o.field("viewerNote", l.viewerNote);
    o.field("balloonIcon", l.balloonIcon);
    o.field("relX", l.relX);
    o.field("relY", l.relY);
    o.field("x", l.x);
    o.field("y", l.y);
    o.field("width", l.width);
    o.field("height", l.height);
    o.field("minimum", l.minimum);
    o.field("maximum", l.maximum);
    o.field("third", l.third);
    o.field("kind", code(l.kind));
    o.field("treeIndex", l.treeIndex);
    o.field("treeState", l.treeState);
    o.field("visited", l.visited);
    o.field("selected", l.selected);
    o.field("splitChild", l.splitChild);
    o.field("hidden", l.hidden);
    o.field("locked", l.locked);
    o.field("isObject", l.isObject);
    o.field("windowLine", l.windowLine);
    o.field("includeBinary", l.includeBinary);
    o.field("globalLine", l.globalLine);
    o.field("globalSlot", l.globalSlot);
    o.field("useAny", l.useAny);
    o.field("optionLine", l.optionLine);
    o.field("firstColumn", l.firstColumn);
    o.field("keptAsCode", l.keptAsCode);
    o.field("listClosedOnItsLine", l.listClosedOnItsLine);
}

// Each item starts on a new line after the comma, and an empty list gives []. The callback must
// append one complete value.
template <class List, class Write>
void writeArray(std::string& out, const List& items, Write write) {
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ',';
        first = false;
        out += '\n';
        write(out, item);
    }
    out += ']';
}

}  // namespace

std::string modelToJson(const DesignModel& model) {
    std::string out;
    {
        // The block ends this object before the final newline is added; otherwise its '}' would
        // come after the newline, too late for the returned text.
        JsonObject root(out);
        root.key("windows");
        writeArray(out, model.windows, writeWindow);
        root.key("lines");
        writeArray(out, model.lines, writeLine);
        root.key("options");
        {
            // Closed by its own block, or "fonts" would land inside the options.
            JsonObject o(out);
            o.field("useAnyMode", model.options.useAnyMode);
            o.field("includeBinaryBitmaps", model.options.includeBinaryBitmaps);
            o.field("includeXPSkins", model.options.includeXPSkins);
            o.field("eventProcedures", model.options.eventProcedures);
        }
        root.key("fonts");
        writeArray(out, model.fonts, [](std::string& s, const FontEntry& f) {
            JsonObject o(s);
            o.field("name", f.name);
            o.field("size", f.size);
            o.field("style", f.style);
        });
    }
    out += '\n';
    return out;
}

}  // namespace fw
