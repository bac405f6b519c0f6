/*
 * Builds the bar from a live header view-model and carries out its return to the page. The titles
 * are read through the header that the bar shares, while the colours are copied in the
 * constructor. Restoring navigates first and then runs the same close command as the close button.
 */
#include "ui/pages/headers/detailed/DetailedHeaderMinimizedViewModel.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DetailedHeaderMinimizedViewModel, "Tambrel.Pages", "DetailedHeaderMinimizedView");

DetailedHeaderMinimizedViewModel::DetailedHeaderMinimizedViewModel(std::shared_ptr<DetailedHeaderViewModel> header,
                                                                   NavigationUri maximizedNavigationUri,
                                                                   std::function<void()> close)
    : header_(std::move(header)), maximizedNavigationUri_(std::move(maximizedNavigationUri)), close_(std::move(close)) {
    // Plain copies: a later change of the header's colour style does not reach a bar already made.
    SetTitleApplicationStyle(header_->TitleApplicationStyle());
    SetTitleApplicationStyle2(header_->TitleApplicationStyle2());
    SetBackButtonBackgroundColorApplicationStyle(header_->BackButtonBackgroundColorApplicationStyle());
    SetBackButtonFillColorApplicationStyle(header_->BackButtonFillColorApplicationStyle());
    SetBackgroundApplicationStyle(header_->BackgroundApplicationStyle());
}

Task<> DetailedHeaderMinimizedViewModel::RestoreViewAsync() {
    // Holds the bar across both awaits, since the close callback may drop the last other reference
    // to it.
    const auto self = Shared(this);
    // Navigation comes first: if it throws, the close is not reached and the bar stays for another
    // try.
    co_await Service::Navigation->NavigateToAsync(maximizedNavigationUri_);
    co_await CloseButtonCommand()->ExecuteAsync();
}

} // namespace Korvid
