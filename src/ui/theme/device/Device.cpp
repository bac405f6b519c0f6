/*
 * Keeps the configuration it is built with and gives QML the singleton that the engine's
 * ViewEngine supplies.
 */
#include "ui/theme/device/Device.h"

#include "ui/theme/application/ViewEngine.h"

namespace Korvid {

Device::Device(std::shared_ptr<IDeviceConfiguration> device) : device_(std::move(device)) {}

Device* Device::create(QQmlEngine* engine, QJSEngine*) {
    return ViewEngine::Of(engine).Singleton<Device>();
}

} // namespace Korvid
