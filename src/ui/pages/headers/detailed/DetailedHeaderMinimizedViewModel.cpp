#include "ui/pages/headers/detailed/DetailedHeaderMinimizedViewModel.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DetailedHeaderMinimizedViewModel, "Tambrel.Pages", "DetailedHeaderMinimizedView");

DetailedHeaderMinimizedViewModel::DetailedHeaderMinimizedViewModel(const DetailedHeaderViewModel& header,
                                                                   NavigationUri maximizedNavigationUri,
                                                                   std::function<void()> close)
    : maximizedNavigationUri_(std::move(maximizedNavigationUri)), close_(std::move(close)) {
    SetTitle1(header.Title1());
    SetTitle2(header.Title2());
    SetTitle3(header.Title3Desktop());
    SetTitleApplicationStyle(header.TitleApplicationStyle());
    SetTitleApplicationStyle2(header.TitleApplicationStyle2());
    SetBackButtonBackgroundColorApplicationStyle(header.BackButtonBackgroundColorApplicationStyle());
    SetBackButtonFillColorApplicationStyle(header.BackButtonFillColorApplicationStyle());
    SetBackgroundApplicationStyle(header.BackgroundApplicationStyle());
}

Task<> DetailedHeaderMinimizedViewModel::RestoreViewAsync() {
    const auto self = Shared(this);
    co_await Service::Navigation->NavigateToAsync(maximizedNavigationUri_);
    co_await CloseButtonCommand()->ExecuteAsync();
}

} // namespace Korvid
