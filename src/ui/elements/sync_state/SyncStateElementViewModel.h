#pragma once

#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/notification/NotificationElementViewModel.h"
#include "ui/elements/sync_state/SyncStateElementModel.h"

namespace Korvid {

/// The heading, text, error box and footer of a sync-state card. It takes no taps. Belongs to the UI thread.
class SyncStateElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Heading, Make<TitleWithIconViewModel>(model_->Heading()))
    DERIVED_PROPERTY(QString, Description, model_->Description())
    /// The notification's view-model; null while no transfer failed.
    DERIVED_OBJECT(NotificationElementViewModel, NotificationViewModel, NotificationOf(model_->ErrorNotification()))
    /// Null while the first block's state is unknown.
    DERIVED_OBJECT(TitleWithIconViewModel, SyncState,
                   model_->SyncState() ? Make<TitleWithIconViewModel>(model_->SyncState()) : nullptr)
    DERIVED_OBJECT(TitleWithIconViewModel, SyncTimestamp, Make<TitleWithIconViewModel>(model_->SyncTimestamp()))

public:
    SyncStateElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<SyncStateElementModel> model);

protected:
    bool IsTappableAsCard() override { return false; }

private:
    static std::shared_ptr<NotificationElementViewModel>
    NotificationOf(std::shared_ptr<NotificationGeneralElementModel> model);

    const std::shared_ptr<SyncStateElementModel> model_;
};

} // namespace Korvid
