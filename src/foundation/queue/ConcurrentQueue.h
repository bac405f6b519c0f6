#pragma once

#include "framework/observables/ObservableObject.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace Korvid {

/// What the user interface sees of a `ConcurrentQueue`. It belongs to the UI thread.
template <class Entry>
class ReadOnlyConcurrentQueue : public ObservableObject {
public:
    /// Observable: a snapshot, front first.
    QList<Entry> Items() const {
        changes_.ReportRead();
        return entries_;
    }

    /// Observable: the entry's index, or -1.
    qsizetype GetPosition(const Entry& entry) const { return Items().indexOf(entry); }

protected:
    QList<Entry> entries_;
    ChangeSource changes_{{this, "Items"}};
};

/// A reorderable queue of work that several coroutines share and lists can show. Like every observable it belongs to
/// the UI thread. Each changing operation announces "Items", even if it found nothing to do.
template <class Entry>
class ConcurrentQueue final : public ReadOnlyConcurrentQueue<Entry> {
public:
    void Enqueue(Entry entry) {
        entries_.append(std::move(entry));
        changes_.ReportChange();
    }

    std::optional<Entry> DequeueFirstElement() {
        auto first = entries_.isEmpty() ? std::nullopt : std::optional(entries_.takeFirst());
        changes_.ReportChange();
        return first;
    }

    void MoveFirstToEnd() {
        if (!entries_.isEmpty())
            entries_.append(entries_.takeFirst());
        changes_.ReportChange();
    }

    /// Puts the entry, queued already or not, at the position or at the nearer end.
    void JumpTheQueue(Entry entry, qsizetype position) {
        entries_.removeOne(entry);
        entries_.insert(std::clamp<qsizetype>(position, 0, entries_.size()), std::move(entry));
        changes_.ReportChange();
    }

    void Remove(Entry entry) {
        entries_.removeOne(entry);
        changes_.ReportChange();
    }

    void Clear() {
        entries_.clear();
        changes_.ReportChange();
    }

private:
    using ReadOnlyConcurrentQueue<Entry>::entries_;
    using ReadOnlyConcurrentQueue<Entry>::changes_;
};

} // namespace Korvid
