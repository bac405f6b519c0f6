#include "ui/edits/signature/pair/EntryNameModel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "navigation/IEditService.h"

namespace Korvid {

void EntryNameModel::SetTypedName(const QString& name) {
    if (!name_->SetCurrent(name))
        return;
    SetShowHelperText(false);
    SetHasError(IsMissing());
    SetShowError(IsMissing());
}

bool EntryNameModel::Validate() {
    SetHasError(IsMissing());
    SetShowError(IsMissing());
    return IsOptional || !Name().Current().isEmpty();
}

void EntryNameModel::OnFocused() {
    Log::LogDebug("A signer's name entry has the focus");
    Service::EditService->NotifyLeftFocusObsolete();
}

void EntryNameModel::OnUnfocused() {
    name_->Save();
    Service::EditService->NotifyLeftFocusObsolete();
}

} // namespace Korvid
