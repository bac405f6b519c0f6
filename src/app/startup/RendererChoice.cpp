#include "app/startup/RendererChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

/// Mesa's drivers that rasterize on the processor, as `GALLIUM_DRIVER` names them.
const QStringList SoftwareGalliumDrivers{u"llvmpipe"_s, u"softpipe"_s, u"swr"_s};

/// A switch in Mesa's sense: set, and neither empty nor "0" nor "false".
bool IsSwitchedOn(const QString& value) {
    return !value.isEmpty() && value != u"0"_s && value.compare(u"false"_s, Qt::CaseInsensitive) != 0;
}

} // namespace

RendererChoice::RendererChoice(QProcessEnvironment environment, QString devices)
    : environment_(std::move(environment)), devices_(std::move(devices)) {}

bool RendererChoice::IsGivenByUser() const {
    return environment_.contains(u"QT_QUICK_BACKEND"_s) || environment_.contains(u"QSG_RHI_BACKEND"_s);
}

bool RendererChoice::IsOpenGlInSoftware() const {
    if (IsSwitchedOn(environment_.value(u"LIBGL_ALWAYS_SOFTWARE"_s)))
        return true;
    if (SoftwareGalliumDrivers.contains(environment_.value(u"GALLIUM_DRIVER"_s).toLower()))
        return true;
    return !HasGpuDevice();
}

bool RendererChoice::HasGpuDevice() const {
    // Mesa's hardware drivers open a node of the kernel's rendering manager; the proprietary NVIDIA driver has its own
    // control device and may have none of those.
    const QDir rendering(devices_ + u"/dri"_s);
    if (!rendering.entryList({u"card*"_s, u"renderD*"_s}, QDir::System | QDir::Files | QDir::NoDotAndDotDot).isEmpty())
        return true;
    return QFileInfo::exists(devices_ + u"/nvidiactl"_s);
}

void RendererChoice::Apply() const {
    if (!PrefersSoftwareRenderer())
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The browser asks Qt at its start whether OpenGL may run on threads, and on X Qt answers by making a context,
    // which brings in Mesa, LLVM and llvmpipe's threads whatever the browser is told; with no OpenGL on X at all,
    // the browser composites its pages in software as the windows draw theirs.
    if (!environment_.contains(u"QT_XCB_GL_INTEGRATION"_s))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

} // namespace Korvid
