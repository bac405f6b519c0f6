#include "ui/pages/frame/error/ErrorPageNavigationView.h"

namespace Korvid {

void ErrorPageNavigationView::SetNavigationParameter(const NavigationUri& uri) {
    // A page that failed to build stands under its page's target; only another failure replaces its texts.
    if (uri.Action() != NavigationPageType::ErrorPage || !modelFor_)
        return;
    if (const auto next = modelFor_(uri))
        viewModel_->ErrorModel()->ShowInsteadOf(*next);
}

} // namespace Korvid
