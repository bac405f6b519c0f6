/*
 * Offers the dashboard as a main menu entry and builds its page on request. ShowDialogAsync only
 * navigates to the dashboard's address, while GetViewAsync resolves the model and the view-model
 * from a container made for that one call. Both check the thread before anything else.
 */
#include "screens/dashboard/DashboardProvider.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/components/ComponentContainer.h"
#include "navigation/INavigationManager.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/dashboard/DashboardViewModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

// A card that could not be made is null, and the log then gets the given Latin-1 text in its
// place.
QString TextOf(const std::shared_ptr<const DashboardCardModel>& card, const char* absent) {
    return card ? card->ToString() : QString::fromLatin1(absent);
}

} // namespace

QList<std::shared_ptr<IMainMenuItem>> DashboardProvider::MenuItems() const {
    // The provider is its own single entry. It must be owned by a shared_ptr for shared_from_this,
    // which yields a pointer to const in this const method, hence the cast.
    return {std::const_pointer_cast<DashboardProvider>(shared_from_this())};
}

QString DashboardProvider::Caption() const {
    return Texts::General(u"Dashboard_Title"_s);
}

QString DashboardProvider::Icon() const {
    return Icon::Heartbeat;
}

Task<> DashboardProvider::ShowDialogAsync() {
    thread_.Check();
    return Service::Navigation->NavigateToRootAsync(NavigationUriBuilder(NavigationPageType::Dashboard).Create(),
                                                    std::nullopt, false);
}

Task<std::shared_ptr<INavigationView>> DashboardProvider::GetViewAsync(NavigationUri) {
    thread_.Check();
    // The page holds what it uses; the container only builds it.
    ComponentContainer container(repository_);
    const auto model = container.ResolveInstance<IDashboardModel>();
    // Passed as a function, not as a finished text: the card is read when the log calls it.
    Log::LogInfo("Sync card: {}", [&] { return TextOf(model->Sync(), "No sync card"); });
    Log::LogInfo("Sync issue card: {}", [&] { return TextOf(model->SyncIssue(), "No Sync issues"); });
    Log::LogInfo("Upload card: {}", [&] { return TextOf(model->Upload(), "No upload card"); });
    Log::LogInfo("Download card: {}", [&] { return TextOf(model->Download(), "No download card"); });
    co_return std::make_shared<ViewModelNavigationView>(u"DashboardPage"_s,
                                                        container.ResolveInstance<DashboardViewModel>());
}

} // namespace Korvid
