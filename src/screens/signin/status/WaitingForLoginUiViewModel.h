#pragma once

#include "screens/signin/container/ContainerContentViewModelBase.h"

namespace Korvid {

/// Stands in the sign-in overlay while the user signs in on the identity provider's page. Belongs to the UI thread.
class WaitingForLoginUiViewModel : public ContainerContentViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};

} // namespace Korvid
