/*
 * Turns each new list into row steps and replays them on a separate vector of rows, with Qt's
 * begin and end calls around each step. A new list first waits in a slot, is then compared with
 * the current one, and its steps are applied in order. Views are answered from the rows alone, so
 * in the middle of an update they see what they have been told so far, although the new list is
 * already stored.
 */
#include "framework/collections/ObjectListModel.h"

#include "framework/collections/ListDiff.h"
#include "framework/contracts/DebugLogger.h"
#include "framework/observables/Untracked.h"
#include "framework/observables/ViewAccess.h"
#include "framework/support/Format.h"

#include <QJSEngine>
#include <QPointer>

#include <algorithm>

namespace Quillmark {

ObjectListModel::ObjectListModel(QObject* parent) : QAbstractListModel(parent) {
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

void ObjectListModel::SetItems(ObjectList<QObject> items) {
    // Only the latest waiting list is kept: if B and then C arrive while A is being applied, B is
    // never shown.
    nextItems_ = std::move(items);
    if (std::exchange(isUpdating_, true))
        return;
    const Untracked untracked;
    while (nextItems_) {
        // The slot is emptied before the change runs, so that a nested call can fill it again.
        // After false the model no longer exists, and not even the flag may be touched.
        if (!ChangeTo(*std::exchange(nextItems_, std::nullopt)))
            return;
    }
    isUpdating_ = false;
}

bool ObjectListModel::ChangeTo(ObjectList<QObject> items) {
    const QPointer<ObjectListModel> self(this);
    // The rows are raw pointers. The old list lives to the end of this method and so keeps removed
    // objects alive while views are still being told.
    const auto oldItems = std::exchange(items_, std::move(items));
    for (const ListStep& step : DiffLists(oldItems, items_)) {
        Trace(step);
        switch (step.Action) {
        case ListAction::Remove:
            RemoveRows(step, oldItems);
            break;
        case ListAction::Move:
            MoveRow(step);
            break;
        case ListAction::Insert:
            InsertRows(step);
            break;
        }
        if (!self)
            return false;
    }
    for (qsizetype index = 0; DebugLogger::IsLoggingEnabled() && index < std::min(oldItems.size(), items_.size());
         ++index) {
        if (oldItems[index] == items_[index]) {
            DebugLogger::WriteLine(*this, LoggingLevel::Verbose,
                                   [&] { return Format("Collection Update: index {} stays unchanged", index); });
        }
    }
    // Views read the count from the rows, so this waits until the last step. Its receivers too may
    // destroy the model, hence the second check below.
    if (oldItems.size() != items_.size())
        Q_EMIT CountChanged();
    return !self.isNull();
}

void ObjectListModel::Trace(const ListStep& step) const {
    if (!DebugLogger::IsLoggingEnabled())
        return;
    // Removing three rows at 4 logs index 4 three times, as later rows move up; inserting three
    // there logs 4, 5 and 6.
    for (qsizetype offset = 0; offset < step.Count; ++offset) {
        DebugLogger::WriteLine(*this, LoggingLevel::Verbose, [&] {
            switch (step.Action) {
            case ListAction::Remove:
                return Format("Collection Update: Removing item at index {}", step.Index);
            case ListAction::Move:
                return Format("Collection Update: Move  index {} to index {}", step.Index, step.Destination);
            case ListAction::Insert:
                break;
            }
            return Format("Collection Update: Add new item at index {}", step.Index + offset);
        });
    }
}

void ObjectListModel::RemoveRows(const ListStep& step, const ObjectList<QObject>& oldItems) {
    // Removals come first and from the back, so their positions still fit the old list.
    for (const auto& item : oldItems.sliced(step.Index, step.Count))
        ReleaseAfterViews(item);
    beginRemoveRows({}, step.Index, step.Index + step.Count - 1);
    const auto first = rows_.begin() + step.Index;
    rows_.erase(first, first + step.Count);
    endRemoveRows();
}

void ObjectListModel::MoveRow(const ListStep& step) {
    // Qt counts the destination before the row is taken out.
    const bool isForward = step.Destination > step.Index;
    // In A B C D, moving 1 to 3 passes 4 and gives A C D B; moving 3 to 1 passes 1 and gives A D B
    // C.
    beginMoveRows({}, step.Index, step.Index, {}, step.Destination + (isForward ? 1 : 0));
    const auto from = rows_.begin() + step.Index;
    const auto to = rows_.begin() + step.Destination;
    if (isForward)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    endMoveRows();
}

void ObjectListModel::InsertRows(const ListStep& step) {
    beginInsertRows({}, step.Index, step.Index + step.Count - 1);
    rows_.insert(rows_.begin() + step.Index, step.Count, nullptr);
    // Insertions come last and from the front, so a row's position is already its final one in the
    // new list.
    for (qsizetype row = step.Index; row < step.Index + step.Count; ++row)
        rows_[row] = items_.at(row).get();
    endInsertRows();
}

QObject* ObjectListModel::AtImpl(int row) const {
    QObject* object = row >= 0 && row < Count() ? rows_[row] : nullptr;
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

int ObjectListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const {
    return role == ViewModelRole && index.isValid() ? QVariant::fromValue(At(index.row())) : QVariant();
}

QHash<int, QByteArray> ObjectListModel::roleNames() const {
    return {{ViewModelRole, "viewModel"}};
}

} // namespace Quillmark
