#pragma once

#include "auth/user/AuthenticationEnvironment.h"
#include "framework/collections/ListProperties.h"
#include "framework/commands/Commands.h"
#include "screens/signin/container/ContainerContentViewModelBase.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"

#include <QUrl>

namespace Korvid {

/// After the browser, the choice among the environments and scopes that the user may work in. Belongs to the UI
/// thread.
class EnvironmentSelectionViewModel : public ContainerContentViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// By type, then description, id and scope.
    DERIVED_LIST(ImageButtonExViewModel, ListOfButtons, buttons_)
    DERIVED_PROPERTY(QString, GreetingTitle, greetingTitle_)
    /// Hands over no environment.
    COMMAND(BackCommand, clicked_(std::nullopt))

public:
    using Callback = std::function<void(std::optional<AuthenticationEnvironment>)>;

    EnvironmentSelectionViewModel(QUrl authServerBaseUrl, QList<AuthenticationEnvironment> environments,
                                  const QString& name, Callback environmentClicked);

    /// The host of the instance without the domains that every instance has; empty for an address that is not
    /// absolute.
    static QString HostCaption(const QString& instanceUrl);

private:
    std::shared_ptr<ImageButtonExViewModel> ButtonFor(const AuthenticationEnvironment& environment) const;
    QString IconFor(const AuthenticationEnvironment& environment) const;

    const QUrl authServerBaseUrl_;
    const Callback clicked_;
    const QString greetingTitle_;
    QList<std::shared_ptr<ImageButtonExViewModel>> buttons_;
};

} // namespace Korvid
