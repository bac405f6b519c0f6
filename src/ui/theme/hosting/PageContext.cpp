#include "ui/theme/hosting/PageContext.h"

#include <QQuickItem>

namespace Korvid {

std::shared_ptr<PageContext> PageContext::Of(QQuickItem& item) {
    return Shared(PageContextLink::Of(item).Current());
}

void PageContext::ProvideTo(QQuickItem& item) {
    PageContextLink::Of(item).SetProvided(this);
}

Task<bool> PageContext::MayCloseAsync() const {
    // The copy keeps what the guard has captured, should the page go while it is asking.
    const CloseGuard guard = ActionBeforeClose();
    co_return !guard || co_await guard();
}

PageContextLink* PageContext::qmlAttachedProperties(QObject* object) {
    return new PageContextLink(object);
}

} // namespace Korvid
