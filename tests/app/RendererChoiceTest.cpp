#include "app/startup/RendererChoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

/// A node of the rendering manager as the kernel describes it: its name and the driver that its device is bound to,
/// empty for a device that no driver took.
struct NodeDescription {
    QString Node;
    QString Driver;
};

struct RendererCase {
    const char* Name;
    std::vector<std::pair<QString, QString>> Variables;
    /// Device files under the folder of devices, as the kernel makes them.
    QStringList Devices;
    /// What the kernel's descriptions say of those nodes; a node left out has no description, as in a container.
    std::vector<NodeDescription> Descriptions;
    bool Software;

    friend void PrintTo(const RendererCase& machine, std::ostream* out) { *out << machine.Name; }
};

/// Lays out a device's description as the kernel links it: the node's entry leads to the node under its device, the
/// node's `device` back to the device, and the device's `driver` to the driver.
void Describe(const QDir& kernel, const NodeDescription& description, int index) {
    const QString device = u"devices/device%1"_s.arg(index);
    const QString node = device + u"/drm/"_s + description.Node;
    ASSERT_TRUE(kernel.mkpath(node));
    ASSERT_TRUE(kernel.mkpath(u"class/drm"_s));
    ASSERT_TRUE(QFile::link(kernel.filePath(node), kernel.filePath(u"class/drm/"_s + description.Node)));
    ASSERT_TRUE(QFile::link(kernel.filePath(device), kernel.filePath(node + u"/device"_s)));
    if (!description.Driver.isEmpty()) {
        const QString driver = u"bus/drivers/"_s + description.Driver;
        ASSERT_TRUE(kernel.mkpath(driver));
        ASSERT_TRUE(QFile::link(kernel.filePath(driver), kernel.filePath(device + u"/driver"_s)));
    }
}

class RendererChoiceCases : public testing::TestWithParam<RendererCase> {};

TEST_P(RendererChoiceCases, TheSoftwareRendererOnlyWhereOpenGlWouldBeDrawnByTheProcessorAndTheUserNamedNone) {
    const QTemporaryDir root;
    const QDir devices(root.filePath(u"dev"_s));
    const QDir kernel(root.filePath(u"sys"_s));
    ASSERT_TRUE(devices.mkpath(u"dri"_s));
    ASSERT_TRUE(kernel.mkpath(u"."_s));
    for (const QString& device : GetParam().Devices) {
        QFile file(devices.filePath(device));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    int index = 0;
    for (const NodeDescription& description : GetParam().Descriptions)
        Describe(kernel, description, index++);
    QProcessEnvironment environment;
    for (const auto& [name, value] : GetParam().Variables)
        environment.insert(name, value);

    EXPECT_EQ(RendererChoice(environment, devices.path(), kernel.filePath(u"class/drm"_s)).PrefersSoftwareRenderer(),
              GetParam().Software);
}

const QStringList RenderNode{u"dri/card0"_s, u"dri/renderD128"_s};
const std::vector<NodeDescription> Gpu{{u"card0"_s, u"i915"_s}, {u"renderD128"_s, u"i915"_s}};

const RendererCase Machines[] = {
    {"NoGpu", {}, {}, {}, true},
    {"RenderNodeOfAGpu", {}, RenderNode, Gpu, false},
    // A firmware frame buffer or a virtual machine's screen: a display, drawn to by llvmpipe.
    {"DisplayOnly", {}, {u"dri/card0"_s}, {{u"card0"_s, u"simpledrm"_s}}, true},
    {"DisplayBesideAGpu",
     {},
     {u"dri/card0"_s, u"dri/card1"_s, u"dri/renderD128"_s},
     {{u"card0"_s, u"sun4i-drm"_s}, {u"card1"_s, u"panfrost"_s}, {u"renderD128"_s, u"panfrost"_s}},
     false},
    {"VirtualMemoryManager", {}, RenderNode, {{u"card0"_s, {}}, {u"renderD128"_s, {}}}, true},
    {"VirtualMemoryManagerOnTheFauxBus", {}, RenderNode, {{u"renderD128"_s, u"faux_driver"_s}}, true},
    {"VirtualMemoryManagerBesideAGpu",
     {},
     {u"dri/renderD128"_s, u"dri/renderD129"_s},
     {{u"renderD128"_s, {}}, {u"renderD129"_s, u"amdgpu"_s}},
     false},
    {"RenderNodeThatTheKernelDoesNotDescribe", {}, RenderNode, {}, false},
    {"ProprietaryDriver", {}, {u"nvidiactl"_s}, {}, false},
    {"MesaToldToRasterize", {{u"LIBGL_ALWAYS_SOFTWARE"_s, u"1"_s}}, RenderNode, Gpu, true},
    {"MesaSwitchOff", {{u"LIBGL_ALWAYS_SOFTWARE"_s, u"0"_s}}, RenderNode, Gpu, false},
    {"Llvmpipe", {{u"GALLIUM_DRIVER"_s, u"llvmpipe"_s}}, RenderNode, Gpu, true},
    {"HardwareGallium", {{u"GALLIUM_DRIVER"_s, u"radeonsi"_s}}, RenderNode, Gpu, false},
    {"UserNamedBackend", {{u"QT_QUICK_BACKEND"_s, u"rhi"_s}}, {}, {}, false},
    // An empty variable names nothing: Qt would take OpenGL, drawn by the processor here.
    {"UserNamedNothing", {{u"QT_QUICK_BACKEND"_s, {}}, {u"QSG_RHI_BACKEND"_s, {}}}, {}, {}, true},
    {"UserNamedInterfaceOnADisplayOnly",
     {{u"QSG_RHI_BACKEND"_s, u"opengl"_s}},
     {u"dri/card0"_s},
     {{u"card0"_s, u"simpledrm"_s}},
     false},
};

INSTANTIATE_TEST_SUITE_P(Machines, RendererChoiceCases, testing::ValuesIn(Machines),
                         [](const testing::TestParamInfo<RendererCase>& info) { return info.param.Name; });

} // namespace
} // namespace Korvid
