#pragma once

#include "screens/signin/container/ContainerContentViewModelBase.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"

namespace Korvid {

/// Why the sign-in cannot go on, with up to two ways out: trying again and signing out. Belongs to the UI thread.
class ErrorUiViewModel : public ContainerContentViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, ErrorHeader, header_)
    /// May be empty.
    DERIVED_PROPERTY(QString, ErrorDescription, description_)
    /// Null without a retry action.
    DERIVED_OBJECT(ICommand, RetryButtonCommand, retryCommand_)
    /// Empty without a retry action.
    DERIVED_PROPERTY(QString, RetryButtonCaption, retryCommand_ ? retryCaption_ : QString())
    DERIVED_OBJECT(ImageButtonExViewModel, LogoutButton, logoutButton_)

public:
    struct ErrorTexts {
        QString Header;
        QString Description;
        QString RetryCaption;
    };

    /// `logout` runs for the logout button, which is shown only with `isLogoutButtonVisible`. Without `retry` there
    /// is no retry button.
    ErrorUiViewModel(std::function<Task<>()> logout, std::shared_ptr<BannerViewModel> banner, ErrorTexts texts,
                     std::function<void()> retry, bool isLogoutButtonVisible);

private:
    const QString header_;
    const QString description_;
    const QString retryCaption_;
    const std::shared_ptr<ICommand> retryCommand_;
    const std::shared_ptr<ImageButtonExViewModel> logoutButton_;
};

} // namespace Korvid
