#include "core/design/undo_history.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "core/model/line_fields.h"

namespace fw {

namespace {

// A record's fields the file and later changes depend on (the project
// fields of the line table); the others belong to what shows the project.
// Every record is compared at the end of every change: the numbers first,
// which are cheap, then the texts.
bool sameLine(const DesignLine& a, const DesignLine& b) {
    auto same = [&](auto texts) {
        return allLineFields([&](const auto& field) {
            using T = std::remove_cvref_t<decltype(a.*field.member)>;
            if constexpr (std::is_same_v<T, std::string> != decltype(texts)::value) return true;
            else return !isProjectField(field.role) || a.*field.member == b.*field.member;
        });
    };
    return same(std::false_type{}) && same(std::true_type{});
}

#if defined(__x86_64__) && defined(__GLIBCXX__)
// A new window field must be placed in windowFields below or left out of it.
static_assert(sizeof(DesignWindow) == 144, "DesignWindow changed: decide whether undo compares the new field");
#endif

void clearView(DesignLine& l) {
    forEachLineField([&](const auto& field) {
        if (!isProjectField(field.role)) l.*field.member = {};
    });
}

void keepView(DesignLine& l, const DesignLine& live) {
    forEachLineField([&](const auto& field) {
        if (!isProjectField(field.role)) l.*field.member = live.*field.member;
    });
}

auto windowFields(const DesignWindow& w) {
    return std::tie(w.number, w.flagBits, w.extraArgs, w.title, w.constant, w.minimum, w.maximum, w.useAny);
}
bool sameWindowBesidesGeometry(const DesignWindow& a, const DesignWindow& b) {
    return windowFields(a) == windowFields(b);
}
bool sameGeometry(const DesignWindow& a, const DesignWindow& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

auto fontFields(const FontEntry& f) { return std::tie(f.name, f.size, f.style, f.number, f.variable); }

auto optionFields(const ProjectOptions& o) {
    return std::tie(o.useAnyMode, o.includeBinaryBitmaps, o.includeXPSkins, o.eventProcedures, o.multiLanguage,
                    o.useBalloonTips);
}

template <class Range, class Vector, class Same>
bool sameSequence(const Range& a, const Vector& b, Same same) {
    if (std::size_t(std::distance(a.begin(), a.end())) != b.size()) return false;
    auto j = b.begin();
    for (const auto& x : a)
        if (!same(x, *j++)) return false;
    return true;
}

bool sameExtras(const DesignModel& m, const UndoHistory::Extras& e) {
    if (!(optionFields(m.options) == optionFields(e.options))) return false;
    if (m.baseLanguageTexts != e.baseLanguageTexts) return false;
    if (!sameSequence(m.windows, e.windows, [](const DesignWindow& a, const DesignWindow& b) {
            return sameWindowBesidesGeometry(a, b) && sameGeometry(a, b);
        }))
        return false;
    if (!sameSequence(m.fonts, e.fonts, [](const FontEntry& a, const FontEntry& b) { return fontFields(a) == fontFields(b); }))
        return false;
    return sameSequence(m.catalog.entries, e.counters, [](const KindEntry& a, int32_t b) { return a.counter == b; });
}

UndoHistory::Extras extrasOf(const DesignModel& m) {
    UndoHistory::Extras e;
    e.windows.assign(m.windows.begin(), m.windows.end());
    e.currentWindowIndex = m.windows.currentIndex();
    e.currentWindow = m.currentWindowNumber;
    e.fonts = m.fonts;
    e.options = m.options;
    for (const KindEntry& k : m.catalog.entries) e.counters.push_back(k.counter);
    e.baseLanguageTexts = m.baseLanguageTexts;
    return e;
}

std::size_t heapOf(const std::string& s) {
    // Short texts live inside the string itself.
    return s.capacity() > 15 ? s.capacity() + 1 : 0;
}

std::size_t heapOf(const DesignLine& l) {
    std::size_t n = 0;
    forEachLineField([&](const auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(l.*field.member)>, std::string>)
            n += heapOf(l.*field.member);
    });
    return n;
}

std::size_t bytesOfExtras(const UndoHistory::Extras& e) {
    std::size_t n = sizeof(e) + e.windows.capacity() * sizeof(DesignWindow) + e.fonts.capacity() * sizeof(FontEntry) +
                    e.counters.capacity() * sizeof(int32_t) + e.baseLanguageTexts.capacity() * sizeof(std::string);
    for (const DesignWindow& w : e.windows) n += heapOf(w.extraArgs) + heapOf(w.title) + heapOf(w.constant);
    for (const FontEntry& f : e.fonts) n += heapOf(f.name) + heapOf(f.variable);
    for (const std::string& s : e.baseLanguageTexts) n += heapOf(s);
    return n;
}

constexpr int kLookAhead = 4096;

const DesignLine& recordOf(const DesignLine& l) { return l; }
template <class Entry>
const DesignLine& recordOf(const Entry& e) { return e.copy; }

// Asks for the record two ahead and for the texts of the next one, which
// the compare reads first. Only a hint; it changes no result.
template <class List, class Iter>
void prefetchAhead(const List& list, Iter it) {
    auto next = std::next(it);
    if (next == list.end()) return;
    const DesignLine& l = recordOf(*next);
    __builtin_prefetch(l.text.data());
    __builtin_prefetch(l.constant.data());
    auto afterNext = std::next(next);
    if (afterNext == list.end()) return;
    const char* record = reinterpret_cast<const char*>(&recordOf(*afterNext));
    for (std::size_t at = 0; at < sizeof(DesignLine); at += 64) __builtin_prefetch(record + at);
}

bool isPictureKind(GadgetKind kind) { return kind == GadgetKind::ButtonImage || kind == GadgetKind::Image; }

}  // namespace

bool UndoHistory::Step::hasStructure() const {
    return std::any_of(edits.begin(), edits.end(), [](const Edit& e) { return e.kind != EditKind::Replace; });
}

std::size_t UndoHistory::bytesOf(const Step& step) {
    std::size_t n = sizeof(Step) + step.edits.capacity() * sizeof(Edit) +
                    step.records.capacity() * sizeof(DesignLine) + heapOf(step.key) + heapOf(step.label.subject);
    for (const DesignLine& l : step.records) n += heapOf(l);
    if (step.extrasBefore) n += bytesOfExtras(*step.extrasBefore);
    if (step.extrasAfter) n += bytesOfExtras(*step.extrasAfter);
    return n;
}

std::size_t UndoHistory::stepBytes(std::size_t step) const {
    return step < m_steps.size() ? m_steps[step].bytes : 0;
}

std::size_t UndoHistory::shadowBytes() const {
    // A list node holds two links besides the entry.
    std::size_t n = bytesOfExtras(m_shadowExtras);
    for (const Entry& e : m_shadow) n += sizeof(Entry) + 2 * sizeof(void*) + heapOf(e.copy);
    return n;
}

void UndoHistory::reset(const DesignModel& model) {
    m_steps.clear();
    m_shadow.clear();
    for (const DesignLine& l : model.lines) m_shadow.push_back(Entry{&l, l});
    if (m_watcher) m_watcher->textsReplaced();
    m_scatteredEntries = 0;
    m_shadowExtras = extrasOf(model);
    m_position = m_saved = m_bytes = 0;
    m_mergeable = false;
    noteInStep(model);
}

void UndoHistory::noteInStep(const DesignModel& model) {
    m_stepList = &model.lines;
    m_stepVersion = model.lines.structureVersion();
}

bool UndoHistory::isInStep(const DesignModel& model) const {
    return m_stepList == &model.lines && m_stepVersion == model.lines.structureVersion();
}

void UndoHistory::takeExtras(const DesignModel& model) {
    if (!sameExtras(model, m_shadowExtras)) {
        m_shadowExtras = extrasOf(model);
    } else {
        m_shadowExtras.currentWindow = model.currentWindowNumber;
        m_shadowExtras.currentWindowIndex = model.windows.currentIndex();
    }
}

UndoHistory::Step UndoHistory::diff(const DesignModel& model, std::vector<const DesignLine*>* rewritten) {
    Step step;
    auto keep = [&](const DesignLine& l) {
        step.records.push_back(l);
        return uint32_t(step.records.size() - 1);
    };
    auto si = m_shadow.begin();
    auto mj = model.lines.begin();
    uint32_t j = 0;
    // Most changes touch a few records in place: the walk then matches
    // record for record and needs no lookup. Where many records came or
    // went, a lookup of each model record's place is built once; a shadow
    // record whose place was passed already (or that has none) is gone.
    bool indexed = false;
    std::unordered_map<const DesignLine*, uint32_t> modelPlace;
    auto ahead = [&](const DesignLine* node) {
        auto it = modelPlace.find(node);
        return it != modelPlace.end() && it->second >= j;
    };
    while (si != m_shadow.end() || mj != model.lines.end()) {
        if (si != m_shadow.end() && mj != model.lines.end() && si->node == &*mj) {
            // The records lie wherever the allocator put them: asking for
            // the ones ahead now lets the wait for them overlap this compare.
            prefetchAhead(model.lines, mj);
            prefetchAhead(m_shadow, si);
            if (!sameLine(si->copy, *mj)) {
                if (rewritten && (si->copy.text != mj->text || si->copy.viewerNote != mj->viewerNote))
                    rewritten->push_back(&*mj);
                if (m_watcher && si->copy.text != mj->text) {
                    m_watcher->textWent(si->copy.text);
                    m_watcher->textCame(mj->text);
                }
                const uint32_t before = keep(si->copy);
                step.edits.push_back(Edit{EditKind::Replace, j, before, keep(*mj)});
                si->copy = *mj;
            }
            ++si, ++mj, ++j;
            continue;
        }
        if (!indexed && si != m_shadow.end() && mj != model.lines.end()) {
            // Lines inserted or removed in one place are found by looking
            // ahead on both sides, the nearer match first; a match is only a
            // way to keep the step small, any pairing gives a step that
            // plays right. A container deleted with its hundred children,
            // or a paste of as many lines, is one run: looking along it
            // costs what the run holds, where a lookup of every line's place
            // would cost what the file holds. Only past a long way does the
            // lookup take over.
            int inserted = -1, removed = -1;
            auto m = mj;
            auto s = si;
            for (int d = 1; d <= kLookAhead && inserted < 0 && removed < 0; ++d) {
                if (m != model.lines.end() && ++m != model.lines.end() && &*m == si->node)
                    inserted = d;
                else if (s != m_shadow.end() && ++s != m_shadow.end() && s->node == &*mj)
                    removed = d;
            }
            if (inserted > 0 && (removed < 0 || inserted <= removed)) {
                for (int d = 0; d < inserted; ++d, ++mj, ++j) {
                    if (m_watcher) m_watcher->textCame(mj->text);
                    step.edits.push_back(Edit{EditKind::Insert, j, kNoRecord, keep(*mj)});
                    m_shadow.insert(si, Entry{&*mj, *mj});
                    ++m_scatteredEntries;
                }
                continue;
            }
            if (removed > 0) {
                for (int d = 0; d < removed; ++d) {
                    if (m_watcher) m_watcher->textWent(si->copy.text);
                    step.edits.push_back(Edit{EditKind::Remove, j, keep(si->copy), kNoRecord});
                    si = m_shadow.erase(si);
                }
                continue;
            }
        }
        if (!indexed) {
            uint32_t place = j;
            modelPlace.reserve(model.lines.size());
            for (auto m = mj; m != model.lines.end(); ++m) modelPlace.emplace(&*m, place++);
            indexed = true;
        }
        if (si != m_shadow.end() && !ahead(si->node)) {
            if (m_watcher) m_watcher->textWent(si->copy.text);
            step.edits.push_back(Edit{EditKind::Remove, j, keep(si->copy), kNoRecord});
            si = m_shadow.erase(si);
            continue;
        }
        // A record that is new, or one whose address a removed record had
        // before and that now stands elsewhere: either way it is inserted
        // here, and the old entry goes when the walk reaches it.
        if (m_watcher) m_watcher->textCame(mj->text);
        step.edits.push_back(Edit{EditKind::Insert, j, kNoRecord, keep(*mj)});
        m_shadow.insert(si, Entry{&*mj, *mj});
        ++m_scatteredEntries;
        ++mj, ++j;
    }
    if (!sameExtras(model, m_shadowExtras)) {
        Extras now = extrasOf(model);
        step.extrasBefore = std::move(m_shadowExtras);
        m_shadowExtras = now;
        step.extrasAfter = std::move(now);
    } else {
        m_shadowExtras.currentWindow = model.currentWindowNumber;
        m_shadowExtras.currentWindowIndex = model.windows.currentIndex();
    }
    step.window = model.currentWindowNumber;
    noteInStep(model);
    compactShadow();
    return step;
}

void UndoHistory::compactShadow() {
    // Every change is compared against the whole shadow. Entries made one
    // by one lie wherever the allocator had room, so that walk waits on
    // memory at each of them; copied afresh in list order they lie one after
    // the other and are read ahead. Done once as many entries were added as
    // there were, it costs about one copy per entry added.
    if (m_scatteredEntries < 1024 || m_scatteredEntries < m_shadow.size() / 2) return;
    Shadow fresh;
    for (const Entry& e : m_shadow) fresh.push_back(e);
    m_shadow.swap(fresh);
    m_scatteredEntries = 0;
}

const StepLabel& UndoHistory::undoLabel() const {
    static const StepLabel none;
    return canUndo() ? m_steps[m_position - 1].label : none;
}

const StepLabel& UndoHistory::redoLabel() const {
    static const StepLabel none;
    return canRedo() ? m_steps[m_position].label : none;
}

bool UndoHistory::record(const DesignModel& model, const std::string& mergeKey, const StepLabel& label,
                         std::vector<const DesignLine*>* rewritten) {
    Step step = diff(model, rewritten);
    if (step.empty()) return false;
    while (m_steps.size() > m_position) {
        m_bytes -= m_steps.back().bytes;
        m_steps.pop_back();
    }
    if (m_saved != SIZE_MAX && m_saved > m_position) m_saved = SIZE_MAX;
    step.key = mergeKey;
    step.label = label;
    if (m_mergeable && !mergeKey.empty() && m_position > 0 && m_saved != m_position &&
        m_steps.back().key == mergeKey) {
        Step& top = m_steps.back();
        m_bytes -= top.bytes;
        merge(top, std::move(step));
        top.bytes = bytesOf(top);
        m_bytes += top.bytes;
    } else {
        step.records.shrink_to_fit();
        step.edits.shrink_to_fit();
        step.bytes = bytesOf(step);
        m_bytes += step.bytes;
        m_steps.push_back(std::move(step));
        ++m_position;
    }
    m_mergeable = true;
    enforceLimits();
    return true;
}

void UndoHistory::merge(Step& into, Step&& next) {
    if (!into.hasStructure() && !next.hasStructure()) {
        // Typing into one field rewrites the same records over and over:
        // the merged step keeps the first before and the last after of each.
        std::unordered_map<uint32_t, uint32_t> byIndex;
        for (const Edit& e : into.edits) byIndex.emplace(e.index, e.after);
        for (const Edit& e : next.edits) {
            if (auto it = byIndex.find(e.index); it != byIndex.end()) {
                into.records[it->second] = std::move(next.records[e.after]);
                continue;
            }
            const uint32_t before = uint32_t(into.records.size());
            into.records.push_back(std::move(next.records[e.before]));
            into.records.push_back(std::move(next.records[e.after]));
            into.edits.push_back(Edit{EditKind::Replace, e.index, before, before + 1});
            byIndex.emplace(e.index, before + 1);
        }
    } else {
        // Played one after the other, forward in order and back in reverse.
        const uint32_t offset = uint32_t(into.records.size());
        for (DesignLine& l : next.records) into.records.push_back(std::move(l));
        for (Edit e : next.edits) {
            if (e.before != kNoRecord) e.before += offset;
            if (e.after != kNoRecord) e.after += offset;
            into.edits.push_back(e);
        }
    }
    if (next.extrasAfter) {
        if (!into.extrasAfter) into.extrasBefore = std::move(next.extrasBefore);
        into.extrasAfter = std::move(next.extrasAfter);
    }
    into.window = next.window;
}

void UndoHistory::enforceLimits() {
    // The newest step stays whatever its size; only steps already done can
    // go, or the states after them would have no way back.
    while (m_steps.size() > 1 && m_position > 1 &&
           (m_steps.size() > m_limits.steps || m_bytes > m_limits.bytes)) {
        m_bytes -= m_steps.front().bytes;
        m_steps.pop_front();
        --m_position;
        if (m_saved == 0)
            m_saved = SIZE_MAX;
        else if (m_saved != SIZE_MAX)
            --m_saved;
    }
}

void UndoHistory::setLimits(const Limits& limits) {
    m_limits = limits;
    enforceLimits();
}

void UndoHistory::markSaved() {
    m_saved = m_position;
    m_mergeable = false;
}

UndoHistory::Replayed UndoHistory::play(DesignModel& model, const Step& step, Direction direction) {
    Replayed out;
    // Each line written, with the shadow's copy of it.
    std::unordered_map<const DesignLine*, DesignLine*> written;
    auto mi = model.lines.begin();
    auto si = m_shadow.begin();
    std::size_t pos = 0;
    out.firstIndex = SIZE_MAX;
    // Edits come mostly in list order, so the walk moves each iterator
    // little by little instead of counting from the top every time; a jump
    // far from where it stands starts from the nearer end of the list.
    assert(m_shadow.size() == model.lines.size());
    auto seek = [&](std::size_t target) {
        const std::size_t size = model.lines.size();
        const std::size_t here = pos > target ? pos - target : target - pos;
        if (target < here) {
            mi = model.lines.begin(), si = m_shadow.begin(), pos = 0;
        } else if (target <= size && size - target < here) {
            mi = model.lines.end(), si = m_shadow.end(), pos = size;
        }
        while (pos < target && mi != model.lines.end()) ++mi, ++si, ++pos;
        while (pos > target) --mi, --si, --pos;
        assert(pos == target);
    };
    // Only a record that stood in the list before the step is played shows
    // its picture: one the step wrote itself holds a picture of the past (a
    // step merged from several, typing in a field, writes a line more than
    // once), which may have been let go long ago.
    auto drop = [&](const DesignLine& l) {
        if (l.isObject && isPictureKind(l.kind) && l.pictureId() != 0 && !written.count(&l))
            out.droppedPictures.push_back(l.pictureId());
    };
    const bool forward = direction == Direction::Forward;
    const std::size_t count = step.edits.size();
    for (std::size_t n = 0; n < count; ++n) {
        const Edit& e = step.edits[forward ? n : count - 1 - n];
        EditKind kind = e.kind;
        uint32_t record = forward ? e.after : e.before;
        if (!forward && kind != EditKind::Replace) kind = kind == EditKind::Insert ? EditKind::Remove : EditKind::Insert;
        out.firstIndex = std::min<std::size_t>(out.firstIndex, e.index);
        seek(e.index);
        switch (kind) {
        case EditKind::Insert: {
            DesignLine l = step.records[record];
            clearView(l);
            if (m_watcher) m_watcher->textCame(l.text);
            mi = model.lines.insert(mi, l);
            si = m_shadow.insert(si, Entry{&*mi, std::move(l)});
            ++m_scatteredEntries;
            written[&*mi] = &si->copy;
            out.linesInsertedOrRemoved = true;
            break;
        }
        case EditKind::Remove:
            if (mi == model.lines.end()) break;
            if (mi->widget != 0) out.removedWidgets.push_back(mi->widget);
            if (m_watcher) m_watcher->textWent(si->copy.text);
            drop(*mi);
            written.erase(&*mi);
            mi = model.lines.erase(mi);
            si = m_shadow.erase(si);
            out.linesInsertedOrRemoved = true;
            break;
        case EditKind::Replace: {
            if (mi == model.lines.end()) break;
            DesignLine l = step.records[record];
            keepView(l, *mi);
            if (m_watcher && si->copy.text != l.text) {
                m_watcher->textWent(si->copy.text);
                m_watcher->textCame(l.text);
            }
            drop(*mi);
            *mi = l;
            model.lines.touch(mi);
            si->copy = std::move(l);
            written[&*mi] = &si->copy;
            break;
        }
        }
    }
    if (out.firstIndex == SIZE_MAX) out.firstIndex = 0;
    // No line written lies above the first place an edit touched (a line
    // moves up only when one above it goes, and that was a place touched),
    // so they are collected from there down to the last of them.
    if (!written.empty()) {
        seek(std::min(out.firstIndex, model.lines.size()));
        std::size_t left = written.size();
        std::size_t index = pos;
        for (auto it = mi; left > 0 && it != model.lines.end(); ++it, ++index)
            if (auto found = written.find(&*it); found != written.end()) {
                out.written.push_back(it);
                out.writtenIndexes.push_back(index);
                out.writtenCopies.push_back(found->second);
                --left;
            }
    }

    const std::optional<Extras>& to = forward ? step.extrasAfter : step.extrasBefore;
    if (to) {
        std::vector<DesignWindow> live(model.windows.begin(), model.windows.end());
        auto liveWindow = [&](int32_t number) -> const DesignWindow* {
            for (const DesignWindow& w : live)
                if (w.number == number) return &w;
            return nullptr;
        };
        out.windowsReplaced = live.size() != to->windows.size();
        model.windows.clear();
        for (DesignWindow w : to->windows) {
            if (const DesignWindow* old = liveWindow(w.number)) {
                if (!sameWindowBesidesGeometry(*old, w)) out.windowsReplaced = true;
                if (!sameGeometry(*old, w)) out.windowsMoved.push_back(w.number);
                w.handle = old->handle, w.canvas = old->canvas, w.scroller = old->scroller;
                w.gridBrush = old->gridBrush, w.treeIndex = old->treeIndex, w.treeState = old->treeState;
            } else {
                out.windowsReplaced = true;
                w.handle = 0, w.canvas = 0, w.scroller = 0, w.gridBrush = 0, w.treeIndex = 0, w.treeState = 0;
            }
            model.windows.append(std::move(w));
        }
        model.windows.setCurrent(to->currentWindowIndex < model.windows.size()
                                     ? std::next(model.windows.begin(), std::ptrdiff_t(to->currentWindowIndex))
                                     : model.windows.end());
        model.currentWindowNumber = to->currentWindow;
        out.fontsChanged = !sameSequence(model.fonts, to->fonts, [](const FontEntry& a, const FontEntry& b) {
            return fontFields(a) == fontFields(b);
        });
        model.fonts = to->fonts;
        out.optionsChanged = !(optionFields(model.options) == optionFields(to->options));
        model.options = to->options;
        for (std::size_t k = 0; k < model.catalog.entries.size() && k < to->counters.size(); ++k)
            model.catalog.entries[k].counter = to->counters[k];
        model.baseLanguageTexts = to->baseLanguageTexts;
        m_shadowExtras = *to;
    }
    auto exists = [&](int32_t number) {
        return std::any_of(model.windows.begin(), model.windows.end(),
                           [&](const DesignWindow& w) { return w.number == number; });
    };
    if (exists(step.window))
        out.window = step.window;
    else if (exists(model.currentWindowNumber))
        out.window = model.currentWindowNumber;
    else
        out.window = model.windows.empty() ? 0 : model.windows.front().number;
    m_shadowExtras.currentWindow = out.window;
    noteInStep(model);
    return out;
}

void UndoHistory::putLinesBack(DesignModel& model) {
    // The steps' positions hold only for the list they were recorded on.
    // While no line came or went, the list is that one: lines changed in
    // place stay as the model has them and are compared when the next
    // change is recorded.
    if (isInStep(model)) {
        takeExtras(model);
        return;
    }
    Step drift = diff(model);
    if (drift.hasStructure()) play(model, drift, Direction::Backward);
}

std::optional<UndoHistory::Replayed> UndoHistory::undo(DesignModel& model) {
    if (!canUndo()) return std::nullopt;
    putLinesBack(model);
    Replayed out = play(model, m_steps[m_position - 1], Direction::Backward);
    --m_position;
    m_mergeable = false;
    return out;
}

std::optional<UndoHistory::Replayed> UndoHistory::redo(DesignModel& model) {
    if (!canRedo()) return std::nullopt;
    putLinesBack(model);
    Replayed out = play(model, m_steps[m_position], Direction::Forward);
    ++m_position;
    m_mergeable = false;
    return out;
}

}  // namespace fw
