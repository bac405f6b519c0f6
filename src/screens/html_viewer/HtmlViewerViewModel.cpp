#include "screens/html_viewer/HtmlViewerViewModel.h"

#include "foundation/services/Service.h"
#include "framework/tasks/Task.h"
#include "platform/desktop/IPlatformServices.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"
#include "ui/web/html/WebUtils.h"

namespace Korvid {

REGISTER_VIEW(HtmlViewerViewModel, "Tambrel.Screens", "HtmlViewerView");

HtmlViewerViewModel::HtmlViewerViewModel(QString content, QString caption, bool isNativeNavigation)
    : caption_(std::move(caption)),
      content_(content.replace(QLatin1String(HeadPlaceholder), HtmlHead())),
      isNativeNavigation_(isNativeNavigation) {}

const QString& HtmlViewerViewModel::HtmlHead() {
    static const QString head =
        u"<style>"_s + WebUtils::GetApplicationStyleCss() +
        u"</style><meta name='viewport' content='width=device-width' initial-scale='1.0' maximum-scale='1.0' "
        u"minimum-scale='1.0' user-scalable='no'></meta>"_s;
    return head;
}

bool HtmlViewerViewModel::ShouldOverrideUrlLoadingImpl(const QUrl& uri) const {
    static const QStringList desktopSchemes{u"tel"_s, u"sms"_s, u"mailto"_s, u"geo"_s};
    if (!desktopSchemes.contains(uri.scheme().toLower()))
        return false;
    Detach(Service::PlatformServices->NavigateToAsync(uri));
    return true;
}

} // namespace Korvid
