#include "ui/edits/autocomplete/pages/AutoCompleteEditPageListDetailsViewModel.h"

#include "foundation/services/Service.h"
#include "framework/tasks/Timers.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

REGISTER_VIEW(AutoCompleteEditPageListDetailsViewModel, "Tambrel.Edits", "AutoCompleteEditPageListDetailsView");

AutoCompleteEditPageListDetailsViewModel::AutoCompleteEditPageListDetailsViewModel(
    QString title, SelectAction actionSelect, QString caption, QString description,
    std::optional<QString> additionalValues)
    : title_(std::move(title)),
      actionSelect_(std::move(actionSelect)),
      caption_(std::move(caption)),
      description_(std::move(description)),
      additionalValues_(std::move(additionalValues)) {}

Task<> AutoCompleteEditPageListDetailsViewModel::SelectAsync() {
    const auto self = Shared(this);
    co_await actionSelect_();
    // The list under this page has closed, or stays open when the option is no longer offered; this one follows a
    // moment later.
    co_await Delay(std::chrono::milliseconds(100));
    co_await GoBackAsync();
}

Task<> AutoCompleteEditPageListDetailsViewModel::GoBackAsync() {
    return Service::NavigationHelper->CloseModalAsync(Shared(this));
}

} // namespace Korvid
