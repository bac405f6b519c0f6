#pragma once

#include "framework/collections/ObjectList.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace Quillmark {

struct ListStep;

/// Shows a list of objects to views, each under the role "viewModel". It reports a new list as the fewest removals,
/// moves and insertions, so delegates keep their focus, text and scroll position. It belongs to the UI thread.
class ObjectListModel : public QAbstractListModel {
    Q_OBJECT
    VIEW_PROPERTY(int, Count, Count, NOTIFY CountChanged)

public:
    static constexpr int ViewModelRole = Qt::UserRole;

    explicit ObjectListModel(QObject* parent = nullptr);

    /// A view may react to a step by causing another call, which then takes effect after the running one.
    void SetItems(ObjectList<QObject> items);

    int Count() const { return static_cast<int>(rows_.size()); }
    /// Null outside the list. A binding that calls it is not told of changes.
    VIEW_INVOKABLE(QObject*, At, (int row) const, AtImpl(row))
    QObject* AtImpl(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void CountChanged();

private:
    /// Returns false when a view's reaction destroyed the model.
    bool ChangeTo(ObjectList<QObject> items);
    void RemoveRows(const ListStep& step, const ObjectList<QObject>& oldItems);
    void MoveRow(const ListStep& step);
    void InsertRows(const ListStep& step);
    /// The framework's trace of each step, when this class is enabled in the debug logger.
    void Trace(const ListStep& step) const;

    /// What views have been told so far; the same as `items_` between updates.
    std::vector<QObject*> rows_;
    ObjectList<QObject> items_;
    std::optional<ObjectList<QObject>> nextItems_;
    bool isUpdating_ = false;
};

} // namespace Quillmark
