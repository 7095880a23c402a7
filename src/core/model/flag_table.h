// The catalog of flag constants each kind accepts.
//
// The built-in rows are compiled into a packed block (kind, value, then the two
// zero-terminated texts) and copied into the table at start-up; the flag
// constants file appends further rows. Every query walks the rows of one kind
// in table order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/gadget_kind.h"

namespace fw {

struct FlagRow {
    int32_t kind = 0;
    uint32_t value = 0;
    std::string label;     // shown in the properties panel's flag list
    std::string constant;  // written in the source
};

// A row is on for a flag value only when all of its bits are set, so a
// composite row also switches on every row whose bits are a subset of it.
constexpr bool isFlagSet(uint32_t flagBits, uint32_t rowValue) { return (flagBits & rowValue) == rowValue; }

class FlagTable {
public:
    // Empty table; call loadBuiltIn() to get the program's own rows.
    FlagTable() = default;

    // Replaces the rows by the built-in ones.
    void loadBuiltIn();
    void append(FlagRow row) { m_rows.push_back(std::move(row)); }

    const std::vector<FlagRow>& rows() const { return m_rows; }
    // Rows of one kind, in table order.
    std::vector<const FlagRow*> rowsOf(GadgetKind kind) const;
    // Rows of the kind switched on by the value, in table order.
    std::vector<const FlagRow*> rowsSetIn(GadgetKind kind, uint32_t flagBits) const;

private:
    std::vector<FlagRow> m_rows;
};

// The built-in rows alone, loaded once: what a window's open line is written
// with, whatever the flag constants file adds.
const FlagTable& builtInFlags();

// Size in bytes of the packed block of built-in rows and the number of rows.
std::size_t builtInFlagBlockSize();
std::size_t builtInFlagRowCount();

}  // namespace fw
