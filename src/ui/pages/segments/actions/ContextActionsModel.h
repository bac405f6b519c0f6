#pragma once

#include "ui/pages/segments/actions/IContextActionsModel.h"

namespace Korvid {

/// The context actions of one update of their owner. Presenters compare a new one with the one they show and
/// animate only when the content differs. Belongs to the UI thread.
class ContextActionsModel : public IContextActionsModel {
public:
    ContextActionsModel(QString ownerId, QString title, ObjectList<ImageButtonExModel> actions);

    QString OwnerId() const override { return ownerId_; }
    QString Title() const override { return title_; }
    const ObjectList<ImageButtonExModel>& Actions() const override { return actions_; }

    /// The same object, or both null; otherwise EqualsWithoutActions.
    static bool ContentEquals(const IContextActionsModel* first, const IContextActionsModel* other);
    /// Owner, title and every button at the same position alike, ignoring what the buttons run.
    static bool EqualsWithoutActions(const IContextActionsModel& first, const IContextActionsModel& other);
    /// As EqualsWithoutActions, and each button also runs the same action.
    static bool Equals(const IContextActionsModel& first, const IContextActionsModel& other);

    /// False for an object of another class.
    bool Equals(const IContextActionsModel& other) const;
    /// The title's hash (1 for none) ^ the owner's (1 for none) ^ each button's, which hashes its id, icon and caption,
    /// the parts that both comparisons look at, so that models that compare equal hash alike. Valid for one run only.
    size_t GetHashCode() const;

private:
    const QString ownerId_;
    const QString title_;
    const ObjectList<ImageButtonExModel> actions_;
};

} // namespace Korvid
