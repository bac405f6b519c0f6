#include "screens/html_viewer/HtmlViewerViewModel.h"

#include "foundation/services/Service.h"
#include "framework/tasks/Task.h"
#include "platform/desktop/IPlatformServices.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"
#include "ui/web/html/WebUtils.h"

#include <QRegularExpression>

namespace Korvid {

REGISTER_VIEW(HtmlViewerViewModel, "Tambrel.Screens", "HtmlViewerView");

namespace {

/// The text with the caption as its document's title, unless it has one: a screen reader names a document by its
/// title, and the texts that the viewer shows, such as the privacy policy, have none.
QString WithTitle(QString html, const QString& caption) {
    static const QRegularExpression title(u"<title[\\s>]"_s, QRegularExpression::CaseInsensitiveOption);
    if (caption.isEmpty() || html.contains(title))
        return html;
    // Into the head, or where the parser begins one: after the doctype and the document's element.
    static const QRegularExpression opening(u"^\\s*(<!doctype[^>]*>\\s*)?(<html[^>]*>\\s*)?(<head[^>]*>)?"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch start = opening.match(html);
    return html.insert(start.capturedEnd(), u"<title>"_s + caption.toHtmlEscaped() + u"</title>"_s);
}

} // namespace

HtmlViewerViewModel::HtmlViewerViewModel(QString content, QString caption, bool isNativeNavigation)
    : caption_(std::move(caption)),
      content_(WithTitle(content.replace(QLatin1String(HeadPlaceholder), HtmlHead()), caption_)),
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
