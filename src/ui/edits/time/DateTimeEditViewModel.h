#pragma once

#include "ui/edits/date/DateEditViewModel.h"
#include "ui/edits/time/DateTimeEditModel.h"
#include "ui/edits/time/SingleTimeEditViewModel.h"

namespace Korvid {

/// What the date-time view binds to: the view-models of its two halves, which the view shows side by side, and its
/// own assistive line. Belongs to the UI thread.
class DateTimeEditViewModel : public EDIT_VIEW_MODEL(std::optional<DateTime>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The halves' view-models, named without "ViewModel": DateEditViewModel would hide the class of the same name.
    DERIVED_OBJECT(DateEditViewModel, DateEdit, PartViewModel<DateEditViewModel>(model_->DateEdit(), DateEditId))
    DERIVED_OBJECT(SingleTimeEditViewModel, TimeEdit,
                   PartViewModel<SingleTimeEditViewModel>(model_->TimeEdit(), TimeEditId))

public:
    static constexpr QStringView DateEditId = u"date";
    static constexpr QStringView TimeEditId = u"time";

    DateTimeEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<DateTimeEditModel> model);

    /// "date" or "time" for a half; throws for any other id.
    const EditViewModelBase* GetEditById(const QString& subId) const override;

private:
    const std::shared_ptr<DateTimeEditModel> model_;
};

} // namespace Korvid
