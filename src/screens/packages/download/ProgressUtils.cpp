/*
 * Converts lengths by proportion, each axis on its own: on a display 1920 wide with an area 480
 * wide, 960 becomes 240.
 */
#include "screens/packages/download/ProgressUtils.h"

#include "foundation/device/IDeviceConfiguration.h"

namespace Korvid {

ProgressUtils::ProgressUtils(std::shared_ptr<const IDeviceConfiguration> device) : device_(std::move(device)) {}

// Height comes first. Until this is called the area is 1 by 1, so results are fractions of the
// display.
void ProgressUtils::SetDevice(int height, int width) {
    viewHeight_ = float(height);
    viewWidth_ = float(width);
}

float ProgressUtils::GetFactoredWidth(float value) const {
    return value / float(device_->MainDisplayInfo().Width) * viewWidth_;
}

float ProgressUtils::GetFactoredHeight(float value) const {
    return value / float(device_->MainDisplayInfo().Height) * viewHeight_;
}

} // namespace Korvid
