#pragma once

#include "ui/web/IWebViewRenderer.h"

#include <memory>

namespace Korvid {

/// Qt WebEngine costs tens of megabytes as soon as its libraries are loaded, so only the library of the renderer
/// links it, and that is loaded when the first web view starts its browser: a start that shows no web page never
/// pays for it. Belongs to the UI thread.
class WebRendererLibrary {
public:
    /// Throws IOException when the library cannot be loaded.
    static std::unique_ptr<IWebViewRenderer> CreateRenderer(HybridWebView& view);
};

} // namespace Korvid
