// A doubly linked list that owns its records and has one current element.
//
// Much of the program acts on "the current line" or "the current window", so
// the current element is part of the list's state. A walk over the list keeps
// a CurrentGuard on the stack: it remembers the current element and makes it
// current again when the walk ends. When the remembered element is erased
// meanwhile, the guard falls back to the element erase() made current.
#pragma once

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fw {

// The key a list keeps for a record's place. Copied with a record, but an
// assignment leaves the key the record had: a record replaced whole (undo
// playing a line back, a line rewritten as another) stays where it stands,
// so it keeps its place's key. Only the list writes `value`.
struct ListKey {
    uint64_t value = 0;
    ListKey() = default;
    ListKey(const ListKey&) = default;
    ListKey& operator=(const ListKey&) { return *this; }
    bool operator==(const ListKey&) const = default;
};

// A record that carries the key the list keeps for its place: the keys grow
// along the list, so two records are put in list order by comparing them,
// without walking from the front to find out which comes first.
template <class T>
concept OrderedRecord = requires(T record) {
    { record.listOrder.value } -> std::convertible_to<uint64_t>;
};

template <class T>
class CurrentList {
public:
    using Storage = std::list<T>;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    CurrentList() : m_current(m_items.end()) {}
    CurrentList(const CurrentList& other) : m_items(other.m_items), m_current(m_items.end()) {
        if (other.hasCurrent()) m_current = std::next(m_items.begin(), std::ptrdiff_t(other.currentIndex()));
        copyMarks(other);
        touchAll();
    }
    CurrentList& operator=(const CurrentList& other) {
        if (this != &other) {
            m_items = other.m_items;
            forgetComings();
            ++m_structureVersion;
            m_current = other.hasCurrent() ? std::next(m_items.begin(), other.currentIndex()) : m_items.end();
            for (Guard* g : m_guards) g->saved = m_items.end();
            copyMarks(other);
            m_remembered.clear();
            touchAll();
        }
        return *this;
    }
    CurrentList(CurrentList&&) = delete;
    CurrentList& operator=(CurrentList&&) = delete;

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    T& front() { return m_items.front(); }
    T& back() { return m_items.back(); }
    const T& front() const { return m_items.front(); }
    const T& back() const { return m_items.back(); }

    bool hasCurrent() const { return m_current != m_items.end(); }
    iterator current() { return m_current; }
    const_iterator current() const { return m_current; }
    T& currentItem() {
        assert(hasCurrent());
        return *m_current;
    }
    const T& currentItem() const {
        assert(hasCurrent());
        return *m_current;
    }
    void setCurrent(iterator it) { m_current = it; }
    void setCurrent(const_iterator it) { m_current = m_items.erase(it, it); }
    // The changeable iterator to an element handed out read-only; O(1).
    iterator mutableIterator(const_iterator it) { return m_items.erase(it, it); }
    // Counts the insertions and removals made so far: while it stays the
    // same, the list holds the same records in the same order (their
    // contents may differ).
    unsigned long long structureVersion() const { return m_structureVersion; }
    std::size_t currentIndex() const {
        return hasCurrent() ? std::size_t(std::distance(m_items.begin(), const_iterator(m_current))) : size();
    }

    // The records that came, and those that now follow a record that went,
    // since the log was last taken, plus those touch() named: where
    // whatever depends on a record's neighbours (the indentation) must look
    // again. Past a bound the log gives up and reports that everything may
    // have changed, which costs less than keeping it.
    void touch(iterator it) {
        if (m_touchedAll || it == m_items.end()) return;
        if (m_touched.size() >= kTouchedBound && m_touched.size() >= m_items.size() / 8) {
            touchAll();
            return;
        }
        m_touched.emplace(&*it, it);
    }
    void touchAll() {
        m_touchedAll = true;
        m_touched.clear();
    }
    bool touchedAll() const { return m_touchedAll; }
    bool touchedAny() const { return m_touchedAll || !m_touched.empty(); }
    // The records logged, in no particular order; empties the log.
    std::vector<iterator> takeTouched() {
        std::vector<iterator> out;
        out.reserve(m_touched.size());
        for (auto& [record, it] : m_touched) out.push_back(it);
        m_touched.clear();
        m_touchedAll = false;
        return out;
    }
    bool isTouched(const T& record) const { return m_touchedAll || m_touched.count(&record) != 0; }

    // Which records came and which went since the log was last taken, for
    // those who show the list record by record: a record is named by its
    // address, which stays its own while it lives. Kept only once asked for
    // (keepComings). After a clear every record is new, and only that is
    // kept.
    struct Comings {
        bool cleared = false;
        // Records that stood when the log was last taken and are gone; the
        // addresses are names only, never to be read through.
        std::vector<const T*> went;
        // Records that stand now and did not then, in no particular order.
        // A record at an address one that went had is in both.
        std::vector<iterator> came;
    };
    void keepComings() { m_keepComings = true; }
    bool hasComings() const { return m_comingsCleared || !m_comingOrder.empty(); }
    // Whether the record at that address came since the log was last taken.
    bool cameSince(const T* record) const {
        const auto it = m_comings.find(record);
        return m_comingsCleared || (it != m_comings.end() && it->second.now);
    }
    // The same log read without taking it, for an index that follows the
    // list: `went` with each address that stood when the log was last taken
    // and is gone, `came` with each record that stands now and did not.
    // False (and nothing called) when the log cannot tell (the list was
    // cleared or replaced, or is not logging): everything may be new.
    template <class Went, class Came>
    bool peekComings(Went went, Came came) const {
        if (!m_keepComings || m_comingsCleared) return false;
        for (const T* record : m_comingOrder) {
            const Coming& c = m_comings.at(record);
            if (c.before) went(record);
        }
        for (const T* record : m_comingOrder) {
            const Coming& c = m_comings.at(record);
            if (c.now) came(c.at);
        }
        return true;
    }
    // The records touch() named since the log was last taken, without
    // taking it; false when the log gave up (touchedAll).
    template <class Visit>
    bool peekTouched(Visit visit) const {
        if (m_touchedAll) return false;
        for (const auto& [record, it] : m_touched) visit(it);
        return true;
    }

    // The records that came since the log was last taken, as they stand
    // now, without taking the log; false when the list was cleared since
    // (then every record is new, and none is handed over).
    template <class Visit>
    bool forEachCame(Visit&& visit) const {
        if (m_comingsCleared) return false;
        for (const T* record : m_comingOrder)
            if (const Coming& c = m_comings.at(record); c.now) visit(*c.at);
        return true;
    }
    // Told of every record about to be erased, while it can still be read.
    void watchErasures(std::function<void(const T&)> watcher) { m_eraseWatcher = std::move(watcher); }
    // Whether the record at that address came or went since the log was
    // last taken (or the log cannot tell, after a clear).
    bool cameOrWentSince(const T* record) const { return m_comingsCleared || m_comings.count(record) != 0; }
    bool comingsCleared() const { return m_comingsCleared; }
    // Calls f with each record that came since the log was last taken and
    // still stands.
    template <class F>
    void forEachCameSince(F&& f) const {
        for (const T* record : m_comingOrder) {
            const Coming& c = m_comings.at(record);
            if (c.now) f(const_iterator(c.at));
        }
    }
    // Calls f with each record touch() named since the log was last taken.
    template <class F>
    void forEachTouched(F&& f) const {
        for (const auto& [record, it] : m_touched) f(const_iterator(it));
    }
    Comings takeComings() {
        Comings out;
        out.cleared = m_comingsCleared;
        for (const T* record : m_comingOrder) {
            const Coming& c = m_comings.at(record);
            if (c.before) out.went.push_back(record);
            if (c.now) out.came.push_back(c.at);
        }
        m_comings.clear();
        m_comingOrder.clear();
        m_comingsCleared = false;
        return out;
    }

    // A set of records the program names (the selected lines), kept here so
    // that a record leaves it when it goes: whoever asks for the set never
    // meets a record that is gone, and never walks the list to find them.
    void mark(iterator it) {
        if (it != m_items.end()) m_marked.emplace(&*it, it);
    }
    void unmark(const T& record) { m_marked.erase(&record); }
    void unmarkAll() { m_marked.clear(); }
    bool isMarked(const T& record) const { return m_marked.count(&record) != 0; }
    std::size_t markedCount() const { return m_marked.size(); }
    // The marked records, in list order when the records carry their keys
    // (else in no particular order).
    std::vector<iterator> marked() const {
        std::vector<iterator> out;
        out.reserve(m_marked.size());
        for (const auto& [record, it] : m_marked) out.push_back(it);
        if constexpr (OrderedRecord<T>)
            std::sort(out.begin(), out.end(),
                      [](iterator a, iterator b) { return a->listOrder.value < b->listOrder.value; });
        return out;
    }

    // A record a lookup found and keeps for its next question, under a key
    // of the caller's: it stays remembered while it lives, whatever comes
    // or goes around it, and is forgotten when it is erased (or the list
    // is cleared or assigned). Whether it still answers the question is
    // the caller's to check; the list only vouches that it is there. Meant
    // for a few keys: an erase looks through all of them.
    void remember(std::size_t key, iterator it) {
        for (auto& [k, at] : m_remembered)
            if (k == key) {
                at = it;
                return;
            }
        m_remembered.emplace_back(key, it);
    }
    std::optional<iterator> remembered(std::size_t key) const {
        for (const auto& [k, at] : m_remembered)
            if (k == key) return at;
        return std::nullopt;
    }

    // Inserts a record before pos and makes it current.
    iterator insert(iterator pos, T item) {
        ++m_structureVersion;
        m_current = m_items.insert(pos, std::move(item));
        placeInOrder(m_current);
        noteCame(m_current);
        touch(m_current);
        return m_current;
    }
    // Inserts a record after the current one (at the front when there is
    // none) and makes it current.
    iterator insertAfterCurrent(T item) {
        iterator pos = hasCurrent() ? std::next(m_current) : m_items.begin();
        return insert(pos, std::move(item));
    }
    iterator append(T item) { return insert(m_items.end(), std::move(item)); }
    // Builds a record in place before pos and makes it current.
    template <class... Args>
    iterator emplace(iterator pos, Args&&... args) {
        ++m_structureVersion;
        m_current = m_items.emplace(pos, std::forward<Args>(args)...);
        placeInOrder(m_current);
        noteCame(m_current);
        touch(m_current);
        return m_current;
    }

    // Removes a record. When it was current, the element before it becomes
    // current (the next one when it was first). Returns the element after it.
    iterator erase(iterator pos) {
        iterator replacement = pos == m_items.begin() ? std::next(pos) : std::prev(pos);
        for (Guard* g : m_guards)
            if (g->saved == pos) g->saved = replacement;
        if (m_current == pos) m_current = replacement;
        ++m_structureVersion;
        if (m_eraseWatcher) m_eraseWatcher(*pos);
        m_touched.erase(&*pos);
        m_marked.erase(&*pos);
        noteWent(&*pos);
        std::erase_if(m_remembered, [&](const auto& entry) { return entry.second == pos; });
        iterator next = m_items.erase(pos);
        touch(next);
        return next;
    }

    void clear() {
        ++m_structureVersion;
        m_items.clear();
        m_marked.clear();
        forgetComings();
        m_current = m_items.end();
        for (Guard* g : m_guards) g->saved = m_items.end();
        m_remembered.clear();
        touchAll();
    }

private:
    static constexpr std::size_t kTouchedBound = 256;
    // Keys are spread this far apart when numbered afresh, and a record put
    // between two takes at most this step from the one before it, so that a
    // run of records inserted one after the other leaves room behind it.
    static constexpr uint64_t kOrderSpacing = uint64_t(1) << 32;
    static constexpr uint64_t kOrderStep = uint64_t(1) << 20;
    // Gives a record that just came a key between its neighbours' keys; when
    // they leave no room, the whole list is numbered afresh (rarely: each
    // numbering leaves room for thousands of records at any place).
    void placeInOrder(iterator it) {
        if constexpr (OrderedRecord<T>) {
            const uint64_t before = it == m_items.begin() ? 0 : std::prev(it)->listOrder.value;
            const auto next = std::next(it);
            if (next == m_items.end()) {
                it->listOrder.value = before + kOrderStep;
                return;
            }
            const uint64_t after = next->listOrder.value;
            if (after > before + 1) {
                it->listOrder.value = before + std::min((after - before) / 2, kOrderStep);
                return;
            }
            uint64_t key = 0;
            for (T& record : m_items) record.listOrder.value = key += kOrderSpacing;
        }
    }
    void copyMarks(const CurrentList& other) {
        m_marked.clear();
        if (other.m_marked.empty()) return;
        auto mine = m_items.begin();
        for (auto theirs = other.m_items.begin(); theirs != other.m_items.end(); ++theirs, ++mine)
            if (other.m_marked.count(&*theirs)) m_marked.emplace(&*mine, mine);
    }
    struct Coming {
        bool before = false;  // stood when the log was last taken
        bool now = false;     // a record stands at the address now
        iterator at{};
    };
    void noteCame(iterator it) {
        if (!m_keepComings || m_comingsCleared) return;
        auto [entry, fresh] = m_comings.try_emplace(&*it, Coming{false, true, it});
        if (fresh) {
            m_comingOrder.push_back(&*it);
        } else {
            entry->second.now = true;
            entry->second.at = it;
        }
    }
    void noteWent(const T* record) {
        if (!m_keepComings || m_comingsCleared) return;
        auto [entry, fresh] = m_comings.try_emplace(record, Coming{true, false, {}});
        if (fresh)
            m_comingOrder.push_back(record);
        else
            entry->second.now = false;
    }
    void forgetComings() {
        if (!m_keepComings) return;
        m_comings.clear();
        m_comingOrder.clear();
        m_comingsCleared = true;
    }
    struct Guard {
        iterator saved;
    };
    template <class>
    friend class CurrentGuard;

    Storage m_items;
    iterator m_current;
    std::vector<Guard*> m_guards;
    unsigned long long m_structureVersion = 0;
    std::unordered_map<const T*, iterator> m_touched;
    std::unordered_map<const T*, iterator> m_marked;
    bool m_touchedAll = false;
    std::unordered_map<const T*, Coming> m_comings;
    std::vector<const T*> m_comingOrder;  // the log's records in the order first met
    bool m_keepComings = false;
    bool m_comingsCleared = false;
    std::vector<std::pair<std::size_t, iterator>> m_remembered;
    std::function<void(const T&)> m_eraseWatcher;
};

// Remembers a list's current element for the lifetime of the guard.
template <class T>
class CurrentGuard {
public:
    explicit CurrentGuard(CurrentList<T>& list) : m_list(list) {
        m_guard.saved = list.m_current;
        list.m_guards.push_back(&m_guard);
    }
    ~CurrentGuard() {
        m_list.m_current = m_guard.saved;
        auto& guards = m_list.m_guards;
        guards.erase(std::find(guards.begin(), guards.end(), &m_guard));
    }
    CurrentGuard(const CurrentGuard&) = delete;
    CurrentGuard& operator=(const CurrentGuard&) = delete;

private:
    CurrentList<T>& m_list;
    typename CurrentList<T>::Guard m_guard;
};

}  // namespace fw
