#include "ui/pages/kinds/list/ListPageViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/observables/Observe.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "navigation/views/NavigationStackEntry.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"
#include "ui/pages/kinds/list/ListHeaderLogo.h"
#include "ui/pages/kinds/list/ListPageActions.h"
#include "ui/theme/colors/ColorTable.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

REGISTER_PAGE_KIND("listPage", ListPageModel, ListPageViewModel, "Tambrel.Pages", "ListPageView");
REGISTER_VIEW(ListPageViewModel, "Tambrel.Pages", "ListHeaderView", "listHeader");

namespace {

/// A page opened above others keeps the neutral header. Asked once, as the view-model is made: the stack lists the
/// pages whose views exist, and once the page's own view is made it would count itself and lose its logo.
bool IsFirstPage() {
    if (!Service::Navigation.IsSet())
        return true;
    const auto entries = Service::Navigation->GetNavigationStackEntries();
    return std::ranges::none_of(entries, [](const auto& entry) { return entry && entry->IsViewCreated(); });
}

bool IsLargeScreen() {
    return Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop();
}

/// The drop-down below the header that holds `anchor`, placed where the header lies when the menu opens.
class FilterDropDown final : public IPopupMenuCustomViewProvider {
public:
    explicit FilterDropDown(QQuickItem* anchor) : header_(HeaderOf(anchor)) {}

    std::shared_ptr<IPopupMenuView> CustomView() override {
        const auto view = Make<ListPageActions>();
        view->SetSpacing(ListPageActions::GetSpacing(header_));
        return view;
    }

private:
    static QQuickItem* HeaderOf(QQuickItem* anchor) {
        for (QQuickItem* item = anchor; item; item = item->parentItem()) {
            if (item->objectName() == u"listHeader")
                return item;
        }
        return anchor;
    }

    QPointer<QQuickItem> header_;
};

} // namespace

ListPageViewModel::ListPageViewModel(const std::shared_ptr<ObservableObject>&, std::shared_ptr<ListPageModel> model)
    : BasePageViewModel(model), model_(std::move(model)), isFirstPage_(IsFirstPage()) {
    filterChanges_ = model_->FilterChanged.Subscribe([this] { Q_EMIT filterChanged(); });
    if (Service::ApplicationStyleManager.IsSet()) {
        // Follows the theme and the size class, which picks the logo of the compact or the spacious header.
        themeChanges_ = Follow(
            [] { return Service::ApplicationStyleManager->GetLogoConfig(ListHeaderLogo::KeyFor(IsLargeScreen())); },
            [this](const std::optional<Korvid::LogoConfig>& config) { AdaptLogoConfig(config); });
    }
}

void ListPageViewModel::AdaptLogoConfig(const std::optional<Korvid::LogoConfig>& config) {
    if (config)
        ListHeaderLogo::Apply(*logoConfig_, *config);
    else
        logoConfig_->SetIsLogoConfigDefined(false);
}

bool ListPageViewModel::ComputeIsCustomBackgroundDefined() {
    if (!ShallUseLogoAndCustomColors() || !Service::ApplicationStyleManager.IsSet())
        return false;
    const ApplicationStyle background = IsLargeScreen() ? ApplicationStyle::ListHeaderSpacious_Background
                                                        : ApplicationStyle::ListHeaderCompact_Background;
    return Service::ApplicationStyleManager->Colors()[background].isValid();
}

ApplicationStyle ListPageViewModel::HeaderStyle(ApplicationStyle fallback) {
    if (!IsCustomBackgroundDefined())
        return fallback;
    return IsLargeScreen() ? ApplicationStyle::ListHeaderSpacious_Background
                           : ApplicationStyle::ListHeaderCompact_Background;
}

void ListPageViewModel::OpenMenuImpl(QQuickItem* anchor) {
    Detach(OpenMenuAsync(anchor));
}

Task<> ListPageViewModel::OpenMenuAsync(QQuickItem* anchor) {
    if (!HasFilter() || isMenuOpen_.Get())
        co_return;
    const auto self = Shared(this);
    isMenuOpen_.Set(true);
    std::exception_ptr failure;
    try {
        // Large screens hang the menu from the header; small ones show the bottom sheet.
        if (IsLargeScreen()) {
            co_await Service::ViewServices->DisplayPopupMenuInCustomViewAsync(model_->MenuItemModels(),
                                                                              std::make_shared<FilterDropDown>(anchor));
        } else {
            co_await Service::ViewServices->DisplayPopupMenuAsync(model_->MenuItemModels(), anchor,
                                                                  {MenuPositioning::LeftAlignedBottom});
        }
    } catch (...) {
        failure = std::current_exception();
    }
    isMenuOpen_.Set(false);
    if (failure)
        Log::LogErrorException(failure, u"The filter menu could not be shown"_s);
}

} // namespace Korvid
