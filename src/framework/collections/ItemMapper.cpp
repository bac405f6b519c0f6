/*
 * Matches a list's old entries to its new source items, so that reused entries keep their results
 * and the others are handed back for destruction.
 */
#include "framework/collections/ItemMapper.h"

namespace Quillmark {

void ItemMapper::Entry::Refresh(FunctionRef<void()> convert) {
    // The list keeps a failure for its readers; once it is computed again, the item gets another try.
    if (HasFailed())
        Forget();
    Read(convert);
}

ItemMapper::Departed::~Departed() {
    const Untracked untracked;
    // Cleared by hand, since the member itself is destroyed only after `untracked` has left its
    // scope.
    Items.clear();
}

ItemMapper::Departed ItemMapper::Rearrange(std::vector<std::size_t> hashes,
                                           FunctionRef<bool(const Entry&, qsizetype)> standsFor,
                                           FunctionRef<Entry*(qsizetype)> create) {
    const auto matches =
        MatchItems(hashes_, hashes, [&](qsizetype from, qsizetype to) { return standsFor(*entries_[from], to); });
    Entries arranged;
    arranged.reserve(matches.size());
    // A released entry leaves null behind, so the old entries_ then owns just those that no source
    // item matched.
    for (qsizetype index = 0; index < std::ssize(matches); ++index)
        arranged.emplace_back(matches[index] == NoMatch ? create(index) : entries_[matches[index]].release());
    hashes_ = std::move(hashes);
    return {std::exchange(entries_, std::move(arranged))};
}

} // namespace Quillmark
