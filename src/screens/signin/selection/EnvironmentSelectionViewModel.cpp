#include "screens/signin/selection/EnvironmentSelectionViewModel.h"

#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/texts/Texts.h"
#include "foundation/uris/UriUtils.h"
#include "foundation/utilities/StringUtils.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

REGISTER_VIEW(EnvironmentSelectionViewModel, "Tambrel.Screens", "EnvironmentSelectionUi");

namespace {

/// Removed in this order from an instance's host, so that the caption keeps only what tells instances apart: the
/// domains of our own services, then the CRM's personal domains before its general one, which ends them.
const QStringList InstanceHostSuffixes{u".hub.tambrel.com"_s, u".tambrel.com"_s,  u".tambrel.cloud"_s,
                                       u".tambrel.net"_s,     u".my.crm.cloud"_s, u".crm.cloud"_s};

int CompareTexts(const QString& left, const QString& right) {
    return left.localeAwareCompare(right);
}

bool IsBefore(const AuthenticationEnvironment& left, const AuthenticationEnvironment& right) {
    if (left.Type != right.Type)
        return left.Type < right.Type;
    for (const auto member :
         {&AuthenticationEnvironment::Description, &AuthenticationEnvironment::Id, &AuthenticationEnvironment::Scope}) {
        if (const int order = CompareTexts(left.*member, right.*member))
            return order < 0;
    }
    return false;
}

} // namespace

EnvironmentSelectionViewModel::EnvironmentSelectionViewModel(QUrl authServerBaseUrl,
                                                             QList<AuthenticationEnvironment> environments,
                                                             const QString& name, Callback environmentClicked)
    : authServerBaseUrl_(std::move(authServerBaseUrl)),
      clicked_(std::move(environmentClicked)),
      greetingTitle_(Texts::General("EnvironmentSelectionGreetingTitle", name)) {
    std::ranges::sort(environments, IsBefore);
    for (const AuthenticationEnvironment& environment : environments)
        buttons_.append(ButtonFor(environment));
}

QString EnvironmentSelectionViewModel::HostCaption(const QString& instanceUrl) {
    const QUrl url(instanceUrl);
    if (url.isRelative() || url.host().isEmpty())
        return {};
    return StringUtils::RemoveFromEnd(url.host(), InstanceHostSuffixes);
}

std::shared_ptr<ImageButtonExViewModel>
EnvironmentSelectionViewModel::ButtonFor(const AuthenticationEnvironment& environment) const {
    using UserAndEnvironmentUtils::AddScopeSuffix;
    auto model = Make<ImageButtonExModel>();
    model->SetId(AddScopeSuffix(environment.Id, environment.Scope, u"_"_s));
    const QString host = HostCaption(environment.InstanceUrl);
    model->SetCaption(host != environment.Description ? host : QString());
    model->SetSource(IconFor(environment));
    model->SetIsVisible(true);
    model->SetActionAsync([environment, clicked = clicked_](QQuickItem*) {
        clicked(environment);
        return Task<>();
    });
    auto button = Make<ImageButtonExViewModel>(std::move(model));
    button->SetHeading(
        AddScopeSuffix(environment.Description, environment.Scope, UserAndEnvironmentUtils::DescriptionScopeSeparator));
    return button;
}

QString EnvironmentSelectionViewModel::IconFor(const AuthenticationEnvironment& environment) const {
    if (!environment.ImagePath.isEmpty() && QUrl(environment.ImagePath).isRelative())
        return UriUtils::GetUri(authServerBaseUrl_, environment.ImagePath).toString();
    switch (environment.Type) {
    case EnvironmentType::Prod:
        return QString(Icon::EnvironmentSelectionProd);
    case EnvironmentType::Training:
        return QString(Icon::EnvironmentSelectionTraining);
    case EnvironmentType::Qa:
        return QString(Icon::EnvironmentSelectionQa);
    case EnvironmentType::Dev:
        return QString(Icon::EnvironmentSelectionDev);
    }
    throw ArgumentException(u"Unknown environment type "_s + QString::number(int(environment.Type)));
}

} // namespace Korvid
