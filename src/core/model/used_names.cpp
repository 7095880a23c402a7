#include "core/model/used_names.h"

#include <array>

namespace fw {

namespace {

bool startsName(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80; }
bool continuesName(unsigned char c) { return startsName(c) || (c >= '0' && c <= '9'); }

// Calls `take` with each name of the text in lower case. Names are short:
// they are folded into a buffer on the stack, and only a name longer than
// it is folded on the heap.
template <class Take>
void eachFoldedName(std::string_view text, Take&& take) {
    std::array<char, 96> buffer;
    std::string longer;
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"') {
            inString = !inString;
            ++i;
            continue;
        }
        if (inString) {
            ++i;
            continue;
        }
        if (c == ';') return;  // the comment
        if (c == '$' && (i == 0 || !continuesName(static_cast<unsigned char>(text[i - 1])))) {
            // A hexadecimal number; after a name, "$" is the name's type.
            ++i;
            while (i < text.size() && continuesName(static_cast<unsigned char>(text[i]))) ++i;
            continue;
        }
        if (!continuesName(c)) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && continuesName(static_cast<unsigned char>(text[end]))) ++end;
        if (startsName(c)) {
            const bool constant = i > 0 && text[i - 1] == '#';
            const std::size_t from = constant ? i - 1 : i;
            const std::size_t length = end - from;
            char* out = buffer.data();
            if (length > buffer.size()) {
                longer.resize(length);
                out = longer.data();
            }
            for (std::size_t k = 0; k < length; ++k) {
                const char b = text[from + k];
                out[k] = b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b;
            }
            take(std::string_view(out, length));
        }
        i = end;
    }
}

}  // namespace

void UsedNames::addText(std::string_view text) {
    eachFoldedName(text, [this](std::string_view name) {
        auto it = m_counts.find(name);
        if (it == m_counts.end())
            m_counts.emplace(std::string(name), 1u);
        else
            ++it->second;
    });
}

void UsedNames::removeText(std::string_view text) {
    eachFoldedName(text, [this](std::string_view name) {
        auto it = m_counts.find(name);
        // A text taken out was fed in before: its names are there.
        if (it == m_counts.end()) return;
        if (--it->second == 0) m_counts.erase(it);
    });
}

bool UsedNames::uses(std::string_view name) const {
    if (name.empty()) return false;
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return m_counts.find(std::string_view(folded)) != m_counts.end();
}

}  // namespace fw
