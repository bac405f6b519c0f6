#include "ui/web/WebRendererLibrary.h"

#include "framework/tasks/ThreadAffinity.h"
#include "platform/files/SiblingLibrary.h"

#include <QOpenGLContext>
#include <QQuickWindow>

// Qt's own, exported although no public header declares it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace Korvid {
namespace {

QOpenGLContext* browserContext = nullptr;

/// The browser takes for granted the context that Qt creates at start under Qt::AA_ShareOpenGLContexts, and looks for
/// it as soon as its library is loaded. That context would cost every start, also one that shows no web page, so the
/// browser gets one only now. The windows' contexts were made before and do not share it, so the browser composites
/// its pages in software and hands them over as pictures.
void ProvideShareContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    browserContext = new QOpenGLContext();
    // Where the windows draw in software, the client has no OpenGL on X (see RendererChoice), and the browser only
    // reads the context's format.
    if (QQuickWindow::sceneGraphBackend() != u"software")
        browserContext->create();
    qt_gl_set_global_share_context(browserContext);
    // Registered before the browser's own, which so end first.
    qAddPostRoutine([] {
        qt_gl_set_global_share_context(nullptr);
        delete std::exchange(browserContext, nullptr);
    });
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
}

CreateWebViewRenderer LoadLibrary() {
    ProvideShareContext();
    return reinterpret_cast<CreateWebViewRenderer>(
        SiblingLibrary::Resolve(QStringLiteral(TAMBREL_WEB_RENDERER_FILE), CreateWebViewRendererSymbol,
                                reinterpret_cast<const void*>(&WebRendererLibrary::CreateRenderer)));
}

} // namespace

std::unique_ptr<IWebViewRenderer> WebRendererLibrary::CreateRenderer(HybridWebView& view) {
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    static const CreateWebViewRenderer create = LoadLibrary();
    return std::unique_ptr<IWebViewRenderer>(create(view));
}

} // namespace Korvid
