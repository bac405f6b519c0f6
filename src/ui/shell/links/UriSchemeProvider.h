#pragma once

#include "ui/shell/links/IUriSchemeProtocol.h"

#include <memory>
#include <vector>

namespace Korvid {

/// Picks the first protocol whose scheme is the URI's, in any case. Belongs to the UI thread.
class UriSchemeProvider final : public IUriSchemeProvider {
public:
    explicit UriSchemeProvider(std::vector<std::shared_ptr<IUriSchemeProtocol>> protocols);

    bool StartProtocol(const QString& uri) override;

private:
    const std::vector<std::shared_ptr<IUriSchemeProtocol>> protocols_;
};

} // namespace Korvid
