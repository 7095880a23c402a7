/*
 * Packs the built-in flag rows into one constant byte block at compile time and unpacks that block
 * into a FlagTable at run time. The writer and loadBuiltIn() must agree on the layout byte for
 * byte, since the block holds no row count or offsets. Queries then scan the unpacked rows and
 * hand out pointers into the table.
 */
#include "core/model/flag_table.h"

#include <array>
#include <cstring>
#include <string_view>

#include "core/model/built_in_flags.h"

namespace fw {

namespace {

// Must add up exactly what packRows() writes: a 4-letter label and a 10-letter constant take 8 + 5
// + 11 = 24 bytes. Spare bytes at the end would be read back as further rows.
constexpr std::size_t packedSize() {
    std::size_t n = 0;
    for (const BuiltInFlagRow& r : kBuiltInFlagRows) n += 8 + r.label.size() + 1 + r.constant.size() + 1;
    return n;
}

constexpr void putWord(std::array<unsigned char, packedSize()>& out, std::size_t& at, uint32_t word) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<unsigned char>(word >> (8 * i));
}

constexpr void putText(std::array<unsigned char, packedSize()>& out, std::size_t& at, std::string_view text) {
    for (char c : text) out[at++] = static_cast<unsigned char>(c);
    out[at++] = 0;
}

// The packed block itself, built by the compiler: little-endian kind and
// value, then label and constant, each zero-terminated.
constexpr std::array<unsigned char, packedSize()> packRows() {
    std::array<unsigned char, packedSize()> out{};
    std::size_t at = 0;
    for (const BuiltInFlagRow& r : kBuiltInFlagRows) {
        putWord(out, at, static_cast<uint32_t>(r.kind));
        putWord(out, at, r.value);
        putText(out, at, r.label);
        putText(out, at, r.constant);
    }
    return out;
}

constexpr auto kPackedRows = packRows();
static_assert(sizeof(kBuiltInFlagRows) / sizeof(kBuiltInFlagRows[0]) == 95, "the built-in flag catalog has 95 rows");

// Puts the bytes together low byte first, as putWord() laid them out, so neither the host's byte
// order nor the alignment of p matters.
uint32_t readWord(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

void FlagTable::loadBuiltIn() {
    m_rows.clear();
    m_rows.reserve(builtInFlagRowCount());
    const unsigned char* p = kPackedRows.data();
    const unsigned char* end = p + kPackedRows.size();
    while (p < end) {
        FlagRow row;
        row.kind = static_cast<int32_t>(readWord(p));
        row.value = readWord(p + 4);
        p += 8;
        // Copies up to the terminating zero; the copied length plus one then leads to the next
        // field.
        row.label = reinterpret_cast<const char*>(p);
        p += row.label.size() + 1;
        row.constant = reinterpret_cast<const char*>(p);
        p += row.constant.size() + 1;
        m_rows.push_back(std::move(row));
    }
}

// The pointers lead into m_rows, so a later append() or loadBuiltIn() can leave them dangling.
std::vector<const FlagRow*> FlagTable::rowsOf(GadgetKind kind) const {
    std::vector<const FlagRow*> out;
    for (const FlagRow& row : m_rows)
        if (row.kind == code(kind)) out.push_back(&row);
    return out;
}

// A row of value 0 passes for every flagBits, because no bit of it can be missing.
std::vector<const FlagRow*> FlagTable::rowsSetIn(GadgetKind kind, uint32_t flagBits) const {
    std::vector<const FlagRow*> out;
    for (const FlagRow& row : m_rows)
        if (row.kind == code(kind) && isFlagSet(flagBits, row.value)) out.push_back(&row);
    return out;
}

const FlagTable& builtInFlags() {
    static const FlagTable table = [] {
        FlagTable t;
        t.loadBuiltIn();
        return t;
    }();
    return table;
}

std::size_t builtInFlagBlockSize() { return kPackedRows.size(); }
std::size_t builtInFlagRowCount() { return sizeof(kBuiltInFlagRows) / sizeof(kBuiltInFlagRows[0]); }

}  // namespace fw
