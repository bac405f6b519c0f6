#include "app/startup/RendererChoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

struct RendererCase {
    const char* Name;
    std::vector<std::pair<QString, QString>> Variables;
    /// Device files under the folder of devices, as the kernel makes them for a GPU.
    QStringList Devices;
    bool Software;

    friend void PrintTo(const RendererCase& machine, std::ostream* out) { *out << machine.Name; }
};

class RendererChoiceCases : public testing::TestWithParam<RendererCase> {};

TEST_P(RendererChoiceCases, TheSoftwareRendererOnlyWhereOpenGlWouldBeDrawnByTheProcessorAndTheUserNamedNone) {
    const QTemporaryDir devices;
    QDir(devices.path()).mkpath(u"dri"_s);
    for (const QString& device : GetParam().Devices) {
        QFile file(devices.filePath(device));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment environment;
    for (const auto& [name, value] : GetParam().Variables)
        environment.insert(name, value);

    EXPECT_EQ(RendererChoice(environment, devices.path()).PrefersSoftwareRenderer(), GetParam().Software);
}

const QStringList RenderNode{u"dri/renderD128"_s};

const RendererCase Machines[] = {
    {"NoGpu", {}, {}, true},
    {"RenderNode", {}, RenderNode, false},
    {"CardOnly", {}, {u"dri/card0"_s}, false},
    {"ProprietaryDriver", {}, {u"nvidiactl"_s}, false},
    {"MesaToldToRasterize", {{u"LIBGL_ALWAYS_SOFTWARE"_s, u"1"_s}}, RenderNode, true},
    {"MesaSwitchOff", {{u"LIBGL_ALWAYS_SOFTWARE"_s, u"0"_s}}, RenderNode, false},
    {"Llvmpipe", {{u"GALLIUM_DRIVER"_s, u"llvmpipe"_s}}, RenderNode, true},
    {"HardwareGallium", {{u"GALLIUM_DRIVER"_s, u"radeonsi"_s}}, RenderNode, false},
    {"UserNamedBackend", {{u"QT_QUICK_BACKEND"_s, u"rhi"_s}}, {}, false},
    {"UserNamedInterface", {{u"QSG_RHI_BACKEND"_s, u"opengl"_s}}, {}, false},
};

INSTANTIATE_TEST_SUITE_P(Machines, RendererChoiceCases, testing::ValuesIn(Machines),
                         [](const testing::TestParamInfo<RendererCase>& info) { return info.param.Name; });

} // namespace
} // namespace Korvid
