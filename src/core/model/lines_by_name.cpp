#include "core/model/lines_by_name.h"

#include <unordered_set>

#include "core/model/used_names.h"

namespace fw {

namespace {

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Container numbers share the map with names; no name starts with a control byte.
std::string containerKey(int32_t container) { return std::string(1, '\x01') + std::to_string(container); }

}  // namespace

void LinesByName::build(const CurrentList<DesignLine>& lines) {
    forget();
    m_live.reserve(lines.size());
    m_lines.reserve(lines.size() / 2);
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        m_live.emplace(&*it, it);
        addKeys(it);
    }
    m_built = true;
}

void LinesByName::forget() {
    m_live.clear();
    m_lines.clear();
    m_built = false;
}

void LinesByName::addKeys(LineIter line) {
    const DesignLine* record = &*line;
    auto add = [&](std::string_view key) {
        auto found = m_lines.find(key);
        if (found == m_lines.end()) found = m_lines.emplace(std::string(key), std::vector<const DesignLine*>{}).first;
        // A key met twice on the line, or a line rewritten again and again
        // under the same key, is listed once.
        std::vector<const DesignLine*>& under = found->second;
        if (under.empty() || under.back() != record) under.push_back(record);
    };
    forEachUsedName(line->text, add);
    if (line->isObject)
        for (const std::string* name : {&line->constant, &line->splitFirst, &line->splitSecond})
            if (!name->empty()) add(folded(*name));
    if (line->parentId != 0) add(containerKey(line->parentId));
}

void LinesByName::lineCame(LineIter line) {
    if (!m_built) return;
    m_live[&*line] = line;
    addKeys(line);
}

void LinesByName::lineRewritten(const DesignLine* line) {
    if (!m_built) return;
    if (const auto found = m_live.find(line); found != m_live.end()) addKeys(found->second);
}

void LinesByName::lineWent(const DesignLine* line) {
    if (m_built) m_live.erase(line);
}

const LinesByName::LineIter* LinesByName::find(const DesignLine* line) const {
    const auto found = m_live.find(line);
    return found == m_live.end() ? nullptr : &found->second;
}

void LinesByName::take(const std::string& key, std::vector<LineIter>& out, const Skip& skip) {
    const auto found = m_lines.find(key);
    if (found == m_lines.end()) return;
    // Lines that went are dropped from the list as it is read, and so are
    // repeats; what stays is handed out.
    std::vector<const DesignLine*>& under = found->second;
    std::unordered_set<const DesignLine*> seen;
    std::size_t kept = 0;
    for (const DesignLine* line : under) {
        const auto live = m_live.find(line);
        if (live == m_live.end() || !seen.insert(line).second) continue;
        under[kept++] = line;
        if (!skip || !skip(line)) out.push_back(live->second);
    }
    under.resize(kept);
    if (under.empty()) m_lines.erase(found);
}

void LinesByName::linesNaming(std::string_view name, std::vector<LineIter>& out, const Skip& skip) {
    take(folded(name), out, skip);
}

void LinesByName::linesIn(int32_t container, std::vector<LineIter>& out, const Skip& skip) {
    take(containerKey(container), out, skip);
}

}  // namespace fw
