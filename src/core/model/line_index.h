// Lookups over the line list in constant time, for walks that ask them of
// every line (making the previews of a whole project): the first line
// carrying a container number, the lines whose parent is a container, in
// list order, and an object of a window by its name.
//
// It holds pointers into the list as it stood when built: build it again
// after lines are inserted or removed. Field values are read through the
// pointers, so changes of fields are seen.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/model/design_model.h"

namespace fw {

class LineIndex {
public:
    LineIndex() = default;
    explicit LineIndex(const DesignModel& model);

    const DesignLine* container(int32_t containerId) const;
    // Lines whose parentId is the number, in list order.
    std::span<const DesignLine* const> children(int32_t containerId) const;
    // The first object line of the window with that constant, tabs and
    // columns (which carry their owner's name) left out.
    const DesignLine* objectNamed(int32_t windowNumber, const std::string& constant) const;

private:
    std::unordered_map<int32_t, const DesignLine*> m_containers;
    std::unordered_map<int32_t, std::vector<const DesignLine*>> m_children;
    std::map<std::pair<int32_t, std::string>, const DesignLine*> m_names;
};

}  // namespace fw
