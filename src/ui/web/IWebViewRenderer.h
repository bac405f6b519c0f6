#pragma once

#include "ui/web/WebViewSource.h"

namespace Korvid {

class HybridWebView;

/// The browser behind a HybridWebView, which turns what happens there into the view's signals. It lives in a library
/// of its own, which WebRendererLibrary loads with the first view. Belongs to the UI thread.
class IWebViewRenderer {
public:
    virtual ~IWebViewRenderer() = default;

    /// These two do nothing when given nothing.
    virtual void Load(const QUrl& uri) = 0;
    virtual void LoadSource(const WebViewSource& source) = 0;
    virtual void Inject(const QString& script) = 0;
    virtual void Reload() = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    /// Asks the page whether one of its elements has the focus once it has drawn; the view's `pageFocusRead` answers.
    virtual void ReadFocus() = 0;
};

/// The one function that the renderer's library exports.
using CreateWebViewRenderer = IWebViewRenderer* (*)(HybridWebView& view);
inline constexpr char CreateWebViewRendererSymbol[] = "TambrelCreateWebViewRenderer";

} // namespace Korvid
