#pragma once

#include "ui/shell/links/IUriSchemeProtocol.h"

#include <memory>

namespace Korvid {

class ISignInRedirectReceiver;

/// Hands the identity provider's redirect, which reaches the application through the desktop, to the sign-in page
/// that waits for it. Belongs to the UI thread.
class UriSchemeProtocolTambrelAuth final : public IUriSchemeProtocol {
public:
    explicit UriSchemeProtocolTambrelAuth(std::shared_ptr<ISignInRedirectReceiver> receiver);

    QString Scheme() const override;
    void Start(const QString& uri) override;

private:
    const std::shared_ptr<ISignInRedirectReceiver> receiver_;
};

} // namespace Korvid
