/*
 * Builds the kind entries and draws new constant names from their masks, using a counter in each
 * entry as the next number to try. The counters are only a starting point; the caller's `taken`
 * test decides whether a name is free.
 */
#include "core/model/kind_entry.h"

#include "core/model/kind_table.h"
#include "core/text.h"

namespace fw {

std::vector<KindEntry> makeKindEntries(const std::function<std::string(std::string_view)>& label) {
    std::vector<KindEntry> entries;
    entries.reserve(kindEntryOrder().size());
    for (GadgetKind k : kindEntryOrder()) {
        const KindInfo* info = findKind(k);
        KindEntry e;
        e.kind = code(k);
        e.label = label ? label(info->label) : std::string(info->label);
        e.mask = std::string(info->defaultMask);
        entries.push_back(std::move(e));
    }
    return entries;
}

KindEntry* findKindEntry(std::vector<KindEntry>& entries, GadgetKind kind) {
    for (KindEntry& e : entries)
        if (e.kind == code(kind)) return &e;
    return nullptr;
}

// The counter rises before its use, so a fresh entry gives number 0. With counter 2 and
// "#Button_2" taken, the second round returns "#Button_3" and leaves 4.
std::string nextConstantName(std::vector<KindEntry>& entries, const NameTaken& taken, GadgetKind kind, bool useAny) {
    KindEntry* entry = findKindEntry(entries, kind);
    if (!entry) return {};
    const std::string mask = entry->mask;
    while (true) {
        for (KindEntry& e : entries)
            if (e.mask == mask) ++e.counter;
        std::string name = replaceAll(mask, "*", decimal(entry->counter - 1));
        if (useAny) name = removeAll(name, "#");
        if (!taken(name)) return name;
        // A mask without "*" can never give a free name once it is taken;
        // stop rather than spin.
        if (mask.find('*') == std::string::npos) return name;
    }
}

void resetCounters(std::vector<KindEntry>& entries) {
    for (KindEntry& e : entries) e.counter = 0;
}

// Adds to the counters as they stand; without resetCounters() first, earlier counts remain.
void recomputeCounters(std::vector<KindEntry>& entries, const CurrentList<DesignLine>& lines) {
    for (const DesignLine& line : lines)
        if (line.isObject) countName(entries, line.constant);
}

// Counts names, not their numbers: a lone "#Button_7" gives counter 1. A name without "_" is used
// whole, so "Quit" looks for "#Quit_*".
void countName(std::vector<KindEntry>& entries, std::string_view constant) {
    std::string bare = removeAll(constant, "#");
    std::string mask = "#" + bare.substr(0, bare.find('_')) + "_*";
    for (KindEntry& e : entries)
        if (e.mask == mask) ++e.counter;
}

}  // namespace fw
