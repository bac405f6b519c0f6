#include "screens/feedback/FeedbackProvider.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/feedback/FeedbackViewModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

QList<std::shared_ptr<IMainMenuItem>> FeedbackProvider::MenuItems() const {
    return {std::const_pointer_cast<FeedbackProvider>(shared_from_this())};
}

QString FeedbackProvider::Icon() const {
    return Icon::BulbOff;
}

Task<> FeedbackProvider::ShowDialogAsync() {
    return Service::Navigation->NavigateToAsync(NavigationUriBuilder(NavigationPageType::Feedback).Create());
}

Task<std::shared_ptr<INavigationView>> FeedbackProvider::GetViewAsync(NavigationUri) {
    co_return std::make_shared<ViewModelNavigationView>(u"FeedbackPage"_s, Make<FeedbackViewModel>(), true);
}

} // namespace Korvid
