#pragma once

#include "foundation/colors/ColorUtils.h"
#include "framework/collections/ListProperties.h"
#include "ui/controls/contact_entry/UiContactEntryModel.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/controls/tags/TagViewModel.h"
#include "ui/theme/images/ImageExViewModel.h"

namespace Korvid {

/// A contact entry for UiContactEntryView. Belongs to the UI thread.
class UiContactEntryViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, model_->Id())
    DERIVED_PROPERTY(QString, Avatar, model_->Avatar())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(QString, SubDescription, model_->SubDescription())
    /// Also without a mark, when its source is empty.
    DERIVED_OBJECT(ImageExViewModel, Mark, Make<ImageExViewModel>(model_->Mark()))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, AvatarBackgroundColor,
                     ShadeOf(ColorUtils::GetBackgroundColorIntensity(model_->AvatarColor(), false)))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, AvatarTextColor,
                     ShadeOf(ColorUtils::GetForegroundColorIntensity(model_->AvatarColor(), false)))
    MAPPED_LIST(TagViewModel, Tags, model_->Tags(), Make<TagViewModel>(item))
    DERIVED_PROPERTY(bool, IsTagListVisible, !model_->Tags().empty())
    /// Null where a tap does nothing.
    DERIVED_OBJECT(ICommand, ActionAsync, model_->ActionAsync())

public:
    explicit UiContactEntryViewModel(std::shared_ptr<UiContactEntryModel> model) : model_(std::move(model)) {}

    std::shared_ptr<UiContactEntryModel> Model() const { return model_; }

private:
    ApplicationStyle ShadeOf(ColorIntensity intensity) const;

    const std::shared_ptr<UiContactEntryModel> model_;
};

/// A contact entry with its round buttons, for a list that shows them in the entry's `actions` slot.
class UiContactEntryWithActionsViewModel : public UiContactEntryViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    MAPPED_LIST(ImageButtonExViewModel, Actions, actionsModel_->Actions(), Make<ImageButtonExViewModel>(item))
    /// The last entry of a list has no line below it.
    DERIVED_PROPERTY(bool, IsLast, isLast_)

public:
    UiContactEntryWithActionsViewModel(std::shared_ptr<UiContactEntryWithActionsModel> model, bool isLast)
        : UiContactEntryViewModel(model), actionsModel_(std::move(model)), isLast_(isLast) {}

private:
    const std::shared_ptr<UiContactEntryWithActionsModel> actionsModel_;
    const bool isLast_;
};

} // namespace Korvid
