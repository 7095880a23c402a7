#include "core/model/used_names.h"

namespace fw {

void UsedNames::addText(std::string_view text) {
    forEachUsedName(text, [this](std::string_view name) {
        auto it = m_counts.find(name);
        if (it == m_counts.end())
            m_counts.emplace(std::string(name), 1u);
        else
            ++it->second;
    });
}

void UsedNames::removeText(std::string_view text) {
    forEachUsedName(text, [this](std::string_view name) {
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
