#include "core/design/change_record.h"

#include <unordered_set>

namespace fw {

std::vector<ChangeRecord::Insertion> orderInsertions(const CurrentList<DesignLine>& list,
                                                     const std::vector<ChangeRecord::LineIter>& came) {
    std::unordered_set<const DesignLine*> pending;
    pending.reserve(came.size());
    for (ChangeRecord::LineIter it : came) pending.insert(&*it);
    std::vector<ChangeRecord::Insertion> out;
    out.reserve(came.size());
    std::vector<ChangeRecord::LineIter> run;
    // Walking back from each to the first line before it that is not
    // waiting to be placed, then placing that run forward: each new line is
    // passed once.
    for (ChangeRecord::LineIter it : came) {
        if (!pending.count(&*it)) continue;
        run.clear();
        for (ChangeRecord::LineIter at = it;;) {
            run.push_back(at);
            if (at == list.begin()) break;
            --at;
            if (!pending.count(&*at)) break;
        }
        for (auto r = run.rbegin(); r != run.rend(); ++r) {
            pending.erase(&**r);
            out.push_back({*r, *r == list.begin() ? nullptr : &*std::prev(*r)});
        }
    }
    return out;
}

}  // namespace fw
