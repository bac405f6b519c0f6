#pragma once

#include "framework/contracts/DebugLogger.h"
#include "framework/errors/Exception.h"
#include "framework/observables/Observable.h"

#include <QList>

namespace Quillmark {

/// An observable list that is changed item by item; a const reference to it is the read-only view. Each change costs
/// its observers a pass over the list, so many at once go through `Set` or into a `ChangeBatch`. It belongs to the
/// thread that created it.
template <class T>
class ObservableList : public Observable<QList<T>> {
public:
    using Observable<QList<T>>::Observable;

    qsizetype Count() const { return this->Get().size(); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(const T& item) const { return this->Get().contains(item); }
    /// -1 when the list does not hold the item.
    qsizetype IndexOf(const T& item) const { return this->Get().indexOf(item); }
    T At(qsizetype index) const { return this->value_.at(Checked(index, Count())); }

    void Add(T item) { Insert(this->value_.size(), std::move(item)); }

    void Insert(qsizetype index, T item) {
        this->value_.insert(Checked(index, this->value_.size() + 1), std::move(item));
        ReportChangeOf(CollectionAction::Add);
    }

    void Replace(qsizetype index, T item) {
        std::swap(this->value_[Checked(index, this->value_.size())], item);
        ReportChangeOf(CollectionAction::Replace);
    }

    void Move(qsizetype from, qsizetype to) {
        this->value_.move(Checked(from, this->value_.size()), Checked(to, this->value_.size()));
        ReportChangeOf(CollectionAction::Move);
    }

    void RemoveAt(qsizetype index) {
        [[maybe_unused]] const T removed = this->value_.takeAt(Checked(index, this->value_.size()));
        ReportChangeOf(CollectionAction::Remove);
    }

    /// Removes the first equal item; returns whether there was one.
    bool Remove(const T& item) {
        const qsizetype index = this->value_.indexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    /// These notify once, and not at all when nothing changes. To replace all items, use `Set`.
    void AddRange(const QList<T>& items) { this->Set(this->value_ + items); }
    void RemoveRange(const QList<T>& items) {
        QList<T> rest = this->value_;
        for (const T& item : items)
            rest.removeOne(item);
        this->Set(std::move(rest));
    }

    void Clear() { this->Set({}); }

protected:
    bool IsCollection() const override { return true; }
    /// A change of all items at once, through `Set`, is a reset.
    QString DescribeChange() const override { return DebugLogger::ToString(action_); }

private:
    void ReportChangeOf(CollectionAction action) {
        action_ = action;
        this->ReportChange();
        action_ = CollectionAction::Reset;
    }

    static qsizetype Checked(qsizetype index, qsizetype end) {
        if (index < 0 || index >= end)
            throw ArgumentOutOfRangeException(u"index"_s, u"The index %1 is outside the list."_s.arg(index));
        return index;
    }

    CollectionAction action_ = CollectionAction::Reset;
};

} // namespace Quillmark
