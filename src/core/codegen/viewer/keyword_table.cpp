/*
 * Recognises language keywords in any letter case and returns their canonical spelling. The words
 * of one constant list are entered, on first use, into a fixed hash table keyed by lower-case
 * letters. canonicalKeyword folds and hashes the word in one pass with the same functions the
 * table was filled with, then probes until it meets the word or an empty slot.
 */
#include "core/codegen/viewer/keyword_table.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace fw {

namespace {

constexpr std::array<std::string_view, 72> Keywords = {
    "And",          "Break",          "CallDebugger",    "Case",           "CompilerCase",
    "CompilerDefault", "CompilerElse", "CompilerEndIf",  "CompilerEndSelect", "CompilerIf",
    "CompilerSelect", "Continue",     "Data",            "DataSection",    "Debug",
    "DebugLevel",   "Declare",        "DeclareCDLL",     "DeclareDLL",     "Default",
    "DefType",      "Dim",            "DisableDebugger", "Else",           "ElseIf",
    "EnableDebugger", "End",          "EndDataSection",  "EndEnumeration", "EndIf",
    "EndInterface", "EndProcedure",   "EndSelect",       "EndStructure",   "EndStructureUnion",
    "Enumeration",  "Extends",        "FakeReturn",      "For",            "ForEach",
    "ForEver",      "Global",         "Gosub",           "Goto",           "If",
    "IncludeBinary", "IncludeFile",   "IncludePath",     "Interface",      "NewList",
    "Next",         "Or",             "Procedure",       "ProcedureCDLL",  "ProcedureDLL",
    "ProcedureReturn", "Protected",   "Read",            "Repeat",         "Restore",
    "Return",       "Select",         "Shared",          "Static",         "Step",
    "Structure",    "StructureUnion", "To",              "Until",          "Wend",
    "While",        "XIncludeFile",
};

// Sizes both the slots' letter arrays and the lookup buffer, so a longer keyword added to the list
// needs this raised first, or filling the table would write past the slot.
constexpr std::size_t LongestKeyword = 17;  // EndStructureUnion

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Keywords keyed by their lower-case spelling in a small open-addressing
// hash table: the viewer looks up every word of the project, and most
// words are not keywords, so a miss must be cheap.
constexpr std::size_t SlotCount = 256;  // power of two, well above 72

// One FNV-1a step. The unsigned cast keeps bytes above 127 from being sign-extended, and the
// 32-bit product is meant to wrap.
constexpr uint32_t hashStep(uint32_t h, char lower) { return (h ^ uint8_t(lower)) * 16777619u; }
constexpr uint32_t HashSeed = 2166136261u;

struct KeywordHash {
    struct Slot {
        std::array<char, LongestKeyword> lower{};
        uint8_t length = 0;  // 0 = empty slot
        std::string_view canonical;
    };
    std::array<Slot, SlotCount> slots{};

    // Collisions move on to the next free slot, wrapping from 255 to 0. Storing the length is what
    // marks a slot as taken.
    KeywordHash() {
        for (std::string_view k : Keywords) {
            uint32_t h = HashSeed;
            for (char c : k) h = hashStep(h, lowerAscii(c));
            std::size_t i = h & (SlotCount - 1);
            while (slots[i].length != 0) i = (i + 1) & (SlotCount - 1);
            Slot& s = slots[i];
            s.length = uint8_t(k.size());
            s.canonical = k;
            for (std::size_t j = 0; j < k.size(); ++j) s.lower[j] = lowerAscii(k[j]);
        }
    }
};

const KeywordHash& keywordHash() {
    static const KeywordHash table;
    return table;
}

}  // namespace

std::span<const std::string_view> keywords() { return Keywords; }

std::string_view canonicalKeyword(std::string_view word) {
    // The shortest keywords have two letters ("If", "Or", "To"); the upper limit also keeps the
    // loop below inside the buffer.
    if (word.size() < 2 || word.size() > LongestKeyword) return {};
    char lower[LongestKeyword];
    uint32_t h = HashSeed;
    for (std::size_t k = 0; k < word.size(); ++k) {
        lower[k] = lowerAscii(word[k]);
        h = hashStep(h, lower[k]);
    }
    const auto& slots = keywordHash().slots;
    // Has no bound of its own: it ends because 72 keywords leave empty slots among the 256.
    // Filling the table completely would make a miss loop forever.
    for (std::size_t i = h & (SlotCount - 1);; i = (i + 1) & (SlotCount - 1)) {
        const auto& slot = slots[i];
        if (slot.length == 0) return {};
        if (slot.length == word.size() && std::memcmp(slot.lower.data(), lower, word.size()) == 0)
            return slot.canonical;
    }
}

}  // namespace fw
