#include "app/startup/RendererChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

/// Mesa's drivers that rasterize on the processor, as `GALLIUM_DRIVER` names them.
const QStringList SoftwareGalliumDrivers{u"llvmpipe"_s, u"softpipe"_s, u"swr"_s};

/// The drivers of the faux bus, which holds devices that stand for no hardware, such as the kernel's virtual memory
/// manager (vgem) from Linux 6.15 on.
const QStringList VirtualDeviceDrivers{u"faux_driver"_s};

/// A switch in Mesa's sense: set, and neither empty nor "0" nor "false".
bool IsSwitchedOn(const QString& value) {
    return !value.isEmpty() && value != u"0"_s && value.compare(u"false"_s, Qt::CaseInsensitive) != 0;
}

} // namespace

RendererChoice::RendererChoice(QProcessEnvironment environment, QString devices, QString renderingNodes)
    : environment_(std::move(environment)), devices_(std::move(devices)), renderingNodes_(std::move(renderingNodes)) {}

bool RendererChoice::IsGivenByUser() const {
    // Qt reads an empty variable as none: it then picks its default, which is OpenGL.
    return !environment_.value(u"QT_QUICK_BACKEND"_s).isEmpty() || !environment_.value(u"QSG_RHI_BACKEND"_s).isEmpty();
}

bool RendererChoice::IsOpenGlInSoftware() const {
    if (IsSwitchedOn(environment_.value(u"LIBGL_ALWAYS_SOFTWARE"_s)))
        return true;
    if (SoftwareGalliumDrivers.contains(environment_.value(u"GALLIUM_DRIVER"_s).toLower()))
        return true;
    return !HasGpuDevice();
}

bool RendererChoice::HasGpuDevice() const {
    // Mesa's hardware drivers draw through a render node. A primary node alone ("card") is a display: a firmware frame
    // buffer or a virtual machine's screen, on which Mesa draws with llvmpipe. The proprietary NVIDIA driver has its
    // own control device and may have neither.
    const QStringList renderNodes =
        QDir(devices_ + u"/dri"_s).entryList({u"renderD*"_s}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& node : renderNodes) {
        if (IsBackedByHardware(node))
            return true;
    }
    return QFileInfo::exists(devices_ + u"/nvidiactl"_s);
}

bool RendererChoice::IsBackedByHardware(const QString& renderNode) const {
    const QString description = renderingNodes_ + u'/' + renderNode;
    // Where the kernel's descriptions cannot be read, as in some containers, the node is taken at its word.
    if (!QFileInfo::exists(description))
        return true;
    // A GPU's device is bound to its driver; the virtual memory manager's render node has no driver or a faux one.
    const QFileInfo driver(description + u"/device/driver"_s);
    return driver.exists() && !VirtualDeviceDrivers.contains(QFileInfo(driver.canonicalFilePath()).fileName());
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

QString RendererChoice::NameOf(QSGRendererInterface::GraphicsApi api) {
    switch (api) {
    case QSGRendererInterface::Software:
        return u"Qt Quick's software renderer"_s;
    case QSGRendererInterface::OpenGL:
        return u"OpenGL"_s;
    case QSGRendererInterface::Vulkan:
        return u"Vulkan"_s;
    default:
        return u"graphics interface %1"_s.arg(int(api));
    }
}

} // namespace Korvid
