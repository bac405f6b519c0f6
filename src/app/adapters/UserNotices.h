#pragma once

#include "hub/adapter/IHubNotices.h"
#include "sync/cleanup/ICleanupAlerts.h"

namespace Korvid {

class IViewServices;

/// Shows the alerts and notices of the lower layers, which know no views, through the view services. Any thread, as
/// those take any.
class UserNotices final : public ICleanupAlerts, public IHubNotices {
public:
    explicit UserNotices(std::shared_ptr<IViewServices> views) : views_(std::move(views)) {}

    Task<> DisplayAlertAsync(QString title, QString message, QString button) override;
    void ShowNotice(const QString& text) override;

private:
    const std::shared_ptr<IViewServices> views_;
};

} // namespace Korvid
