#pragma once

#include "ui/shell/links/IUriSchemeProtocol.h"

#include <memory>
#include <vector>

namespace Korvid {

class ISignInRedirectReceiver;

/// Hands the identity provider's redirect, which reaches the application through the desktop, to each sign-in that
/// may wait for it; those that do not wait ignore it. Belongs to the UI thread.
class UriSchemeProtocolTambrelAuth final : public IUriSchemeProtocol {
public:
    explicit UriSchemeProtocolTambrelAuth(std::vector<std::shared_ptr<ISignInRedirectReceiver>> receivers);

    QString Scheme() const override;
    void Start(const QString& uri) override;

private:
    const std::vector<std::shared_ptr<ISignInRedirectReceiver>> receivers_;
};

} // namespace Korvid
