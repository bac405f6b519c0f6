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

INSTANTIATE_TEST_SUITE_P(
    Machines, RendererChoiceCases,
    testing::Values(RendererCase{"NoGpu", {}, {}, true}, RendererCase{"RenderNode", {}, {u"dri/renderD128"_s}, false},
                    RendererCase{"CardOnly", {}, {u"dri/card0"_s}, false},
                    RendererCase{"ProprietaryDriver", {}, {u"nvidiactl"_s}, false},
                    RendererCase{"MesaToldToRasterize", {{u"LIBGL_ALWAYS_SOFTWARE"_s, u"1"_s}}, {u"dri/renderD128"_s}, true},
                    RendererCase{"MesaSwitchOff", {{u"LIBGL_ALWAYS_SOFTWARE"_s, u"0"_s}}, {u"dri/renderD128"_s}, false},
                    RendererCase{"Llvmpipe", {{u"GALLIUM_DRIVER"_s, u"llvmpipe"_s}}, {u"dri/renderD128"_s}, true},
                    RendererCase{"HardwareGallium", {{u"GALLIUM_DRIVER"_s, u"radeonsi"_s}}, {u"dri/renderD128"_s}, false},
                    RendererCase{"UserNamedBackend", {{u"QT_QUICK_BACKEND"_s, u"rhi"_s}}, {}, false},
                    RendererCase{"UserNamedInterface", {{u"QSG_RHI_BACKEND"_s, u"opengl"_s}}, {}, false}),
    [](const testing::TestParamInfo<RendererCase>& info) { return info.param.Name; });

} // namespace
} // namespace Korvid
