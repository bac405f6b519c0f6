#pragma once

#include "framework/collections/ListDiff.h"
#include "framework/observables/Computation.h"
#include "framework/observables/Untracked.h"

#include <memory>
#include <optional>

namespace Quillmark {

/// The memory of one derived list: which item was made from which source item, and what making it read. It is used
/// from one place, inside that list's computation, and belongs to its thread.
class ItemMapper {
public:
    /// One item per source item, without the null ones. `convert` runs only for a source item that is new, or when
    /// something that it read for that item has changed. Source items need `==` and a hash; pointers have both.
    template <class Item, class Range, class Convert>
    QList<Item> Map(const Range& sources, const Convert& convert) {
        using Typed = TypedEntry<std::decay_t<decltype(sources[0])>, Item>;
        const Departed departed = Rearrange(
            HashesOf(sources),
            [&](const Entry& entry, qsizetype index) {
                return IsSameValue(static_cast<const Typed&>(entry).Source, sources[index]);
            },
            [&](qsizetype index) { return new Typed(sources[index]); });
        QList<Item> items;
        items.reserve(std::ssize(entries_));
        for (const auto& entry : entries_) {
            auto& typed = static_cast<Typed&>(*entry);
            typed.Refresh([&] { ReplaceUntracked(typed.Result, convert(typed.Source)); });
            if (!IsNullPointer(*typed.Result))
                items.append(*typed.Result);
        }
        return items;
    }

private:
    class Entry : public Computation {
    public:
        void Refresh(FunctionRef<void()> convert);
    };

    template <class SourceItem, class Item>
    struct TypedEntry final : Entry {
        explicit TypedEntry(const SourceItem& source) : Source(source) {}
        const SourceItem Source;
        std::optional<Item> Result;
    };

    using Entries = std::vector<std::unique_ptr<Entry>>;

    /// Entries on their way out. The list does not depend on what their items' destructors read.
    struct Departed {
        ~Departed();

        Entries Items;
    };

    /// Brings the entries into the order of the source items. Returns those that are no longer needed, whose items a
    /// weak cache may yet hand to the new ones.
    Departed Rearrange(std::vector<std::size_t> hashes, FunctionRef<bool(const Entry&, qsizetype)> standsFor,
                       FunctionRef<Entry*(qsizetype)> create);

    Entries entries_;
    std::vector<std::size_t> hashes_;
};

} // namespace Quillmark
