#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/events/Subscription.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/kinds/list/ListPageModel.h"
#include "ui/theme/colors/LogoConfig.h"
#include "ui/theme/headers/LogoConfigContainer.h"

class QQuickItem;

namespace Korvid {

/// What the list page's header shows: the title with the filter menu's arrow, the summary, the header's colours and
/// the theme's logo; and the filter menu, a drop-down below the title on large screens and the bottom sheet on small
/// ones. UI thread.
class ListPageViewModel : public BasePageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, model_->Title())
    DERIVED_PROPERTY(QString, SummaryText, model_->SummaryText())
    DERIVED_PROPERTY(bool, HasFilter, !model_->MenuItemModels().isEmpty())
    /// The arrow after the title: down while the menu is closed, up while it is open, empty without filters.
    DERIVED_PROPERTY(QString, MenuArrowText, !HasFilter() ? QString() : isMenuOpen_.Get() ? ChevronUp : ChevronDown)
    /// Only the first page of the stack, with a logo in the theme, takes the logo and the list header's colours.
    DERIVED_PROPERTY(bool, ShallUseLogoAndCustomColors, isFirstPage_ && logoConfig_->IsLogoConfigDefined())
    DERIVED_PROPERTY(bool, IsCustomBackgroundDefined, ComputeIsCustomBackgroundDefined())
    DERIVED_PROPERTY(Korvid::ApplicationStyle, ExpandedHeaderBackgroundColor,
                     HeaderStyle(ApplicationStyle::Neutral_Intensity100))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, CollapsedHeaderBackgroundColor,
                     HeaderStyle(ApplicationStyle::General_IntensityWhiteX1))
    DERIVED_PROPERTY(double, ExpandedHeaderElevation, IsCustomBackgroundDefined() ? 16 : 0)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, ForegroundPrimaryColorMobile,
                     ShallUseLogoAndCustomColors() ? ApplicationStyle::ListHeaderCompact_ForegroundPrimary
                                                   : ApplicationStyle::Neutral_Intensity1000)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, ForegroundSecondaryMobile,
                     ShallUseLogoAndCustomColors() ? ApplicationStyle::ListHeaderCompact_ForegroundSecondary
                                                   : ApplicationStyle::Neutral_Intensity600)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, OrbekColorMobile,
                     ShallUseLogoAndCustomColors() ? ApplicationStyle::ListHeaderCompact_Orbek
                                                   : ApplicationStyle::Primary_Intensity400)
    VIEW_PROPERTY(Korvid::LogoConfigContainer*, LogoConfig, ShownLogoConfig, CONSTANT)

public:
    /// The arrows of the solid icon font.
    static inline const QString ChevronDown = u" \uf107"_s;
    static inline const QString ChevronUp = u" \uf106"_s;

    ListPageViewModel(const std::shared_ptr<ObservableObject>& owner, std::shared_ptr<ListPageModel> model);

    const std::shared_ptr<LogoConfigContainer>& LogoConfig() const { return logoConfig_; }
    LogoConfigContainer* ShownLogoConfig() const { return logoConfig_.get(); }

    /// Opens the filter menu at `anchor`; nothing without filters, or while it is open.
    VIEW_INVOKABLE(void, openMenu, (QQuickItem * anchor), OpenMenuImpl(anchor))
    void OpenMenuImpl(QQuickItem* anchor);
    /// Ends once the menu has closed again.
    Task<> OpenMenuAsync(QQuickItem* anchor);

Q_SIGNALS:
    /// The user picked a filter option; the page's list starts from the top again.
    void filterChanged();

private:
    bool ComputeIsCustomBackgroundDefined();
    Korvid::ApplicationStyle HeaderStyle(Korvid::ApplicationStyle fallback);
    void AdaptLogoConfig(const std::optional<Korvid::LogoConfig>& config);

    const std::shared_ptr<ListPageModel> model_;
    const std::shared_ptr<LogoConfigContainer> logoConfig_ = Make<LogoConfigContainer>();
    const bool isFirstPage_;
    Observable<bool> isMenuOpen_{false};
    Subscription themeChanges_;
    Subscription filterChanges_;
};

} // namespace Korvid
