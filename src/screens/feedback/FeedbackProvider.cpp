/*
 * Gives the menu entry its icon and wraps a new view-model as the page `FeedbackPage` on each
 * call, so two openings never share one.
 */
#include "screens/feedback/FeedbackProvider.h"

#include "navigation/uris/NavigationUri.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/feedback/FeedbackViewModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

QString FeedbackProvider::Icon() const {
    return Icon::BulbOff;
}

Task<std::shared_ptr<INavigationView>> FeedbackProvider::GetViewAsync(NavigationUri) {
    thread_.Check();
    co_return std::make_shared<ViewModelNavigationView>(u"FeedbackPage"_s, Make<FeedbackViewModel>(), true);
}

} // namespace Korvid
