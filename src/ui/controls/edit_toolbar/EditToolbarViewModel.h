#pragma once

#include "foundation/services/Service.h"
#include "framework/commands/Commands.h"
#include "navigation/IEditService.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The buttons that the edit with the focus offers, as the edit service reports them. Belongs to the UI thread.
class EditToolbarViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, IsToolbarVisible, Service::EditService->IsToolbarVisible())
    DERIVED_PROPERTY(bool, IsClearButtonVisible, Service::EditService->IsClearButtonVisible())
    DERIVED_PROPERTY(bool, IsClearButtonActive, Service::EditService->IsClearButtonActive())
    DERIVED_PROPERTY(bool, IsToggleVisible, Service::EditService->IsToggleVisible())
    DERIVED_PROPERTY(bool, DoneButtonEnabled, Service::EditService->DoneButtonEnabled())

    COMMAND_IF(ClearButtonClickedCommand, IsClearButtonActive(), Service::EditService->ClearButtonClicked())
    COMMAND(ToggleButtonClickedCommand, Service::EditService->ToggleButtonClicked())
    COMMAND(CancelButtonClickedCommand, Service::EditService->CancelButtonClickedAsync())
    COMMAND_IF(DoneButtonClickedCommand, DoneButtonEnabled(), Service::EditService->DoneButtonClicked())
};

} // namespace Korvid
