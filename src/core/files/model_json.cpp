/*
 * Builds the whole JSON text by appending to one string, in a single pass and without an
 * intermediate tree. Objects open and close with the lifetime of a small writer, so nesting in the
 * output follows the C++ scopes. Parent and nested writers share the string, so a parent may add
 * its next key only after the nested value is complete.
 */
#include "core/files/model_json.h"

#include <cstdio>
#include <string_view>
#include <type_traits>

#include "core/encoding.h"
#include "core/model/line_fields.h"

namespace fw {

namespace {

// The constructor writes the opening brace and the destructor the closing one, so the string must
// outlive the writer and is valid JSON only once the writer is gone.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : m_out(out) { m_out += '{'; }
    ~JsonObject() { m_out += '}'; }

    void field(std::string_view name, const std::string& text) {
        key(name);
        quoted(text);
    }
    void field(std::string_view name, int64_t number) {
        key(name);
        m_out += std::to_string(number);
    }
    // Writes the comma before every key but the first, so no trailing comma can arise. The caller
    // must append exactly one value next. The name goes out unescaped and so must hold no quote,
    // backslash or control character.
    void key(std::string_view name) {
        if (!m_first) m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += name;
        m_out += "\":";
    }

private:
    void quoted(const std::string& bytes) {
        m_out += '"';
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

void writeLine(std::string& out, const DesignLine& l) {
    JsonObject o(out);
    // Keys appear in the order the field list visits them. The type is tested at compile time; a
    // member type without a branch of its own must convert to int64_t, which also makes a bool 0
    // or 1.
    forEachLineField([&](const auto& field) {
        if (!field.dumped) return;
        const auto& value = l.*field.member;
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>)
            o.field(field.name, value);
        else if constexpr (std::is_same_v<T, GadgetKind>)
            o.field(field.name, int64_t(code(value)));
        else if constexpr (std::is_same_v<T, ListKey>)
            o.field(field.name, int64_t(value.value));
        else
            o.field(field.name, int64_t(value));
    });
}

// Puts each item on a new line: two items give "[", newline, item, comma, newline, item, "]", and
// an empty list gives "[]".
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
        JsonObject root(out);
        root.key("windows");
        writeArray(out, model.windows, writeWindow);
        root.key("lines");
        writeArray(out, model.lines, writeLine);
        root.key("options");
        {
            // This inner scope closes the options object before "fonts" is added to the root.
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
