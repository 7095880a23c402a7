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
#include <cstddef>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fw {

template <class T>
class CurrentList {
public:
    using Storage = std::list<T>;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    CurrentList() : m_current(m_items.end()) {}
    CurrentList(const CurrentList& other) : m_items(other.m_items), m_current(m_items.end()) {
        if (other.hasCurrent()) m_current = std::next(m_items.begin(), std::ptrdiff_t(other.currentIndex()));
        touchAll();
    }
    CurrentList& operator=(const CurrentList& other) {
        if (this != &other) {
            m_items = other.m_items;
            forgetComings();
            ++m_structureVersion;
            m_current = other.hasCurrent() ? std::next(m_items.begin(), other.currentIndex()) : m_items.end();
            for (Guard* g : m_guards) g->saved = m_items.end();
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

    // Inserts a record before pos and makes it current.
    iterator insert(iterator pos, T item) {
        ++m_structureVersion;
        m_current = m_items.insert(pos, std::move(item));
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
        m_touched.erase(&*pos);
        noteWent(&*pos);
        iterator next = m_items.erase(pos);
        touch(next);
        return next;
    }

    void clear() {
        ++m_structureVersion;
        m_items.clear();
        forgetComings();
        m_current = m_items.end();
        for (Guard* g : m_guards) g->saved = m_items.end();
        touchAll();
    }

private:
    static constexpr std::size_t kTouchedBound = 256;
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
    bool m_touchedAll = false;
    std::unordered_map<const T*, Coming> m_comings;
    std::vector<const T*> m_comingOrder;  // the log's records in the order first met
    bool m_keepComings = false;
    bool m_comingsCleared = false;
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
