#pragma once

#include <memory>

namespace Korvid {

class IDeviceConfiguration;

/// Scales a length of the download page's circle from the main display to the area that the circle is drawn in: a
/// length as wide as the display becomes the area's width. A plain value; the display's size may be read on any
/// thread.
class ProgressUtils {
public:
    explicit ProgressUtils(std::shared_ptr<const IDeviceConfiguration> device);

    /// The drawing area, in the units that the factored lengths come out in.
    void SetDevice(int height, int width);

    /// `value` ÷ the main display's width × the area's width.
    float GetFactoredWidth(float value) const;
    /// `value` ÷ the main display's height × the area's height.
    float GetFactoredHeight(float value) const;

private:
    std::shared_ptr<const IDeviceConfiguration> device_;
    float viewHeight_ = 1.0F;
    float viewWidth_ = 1.0F;
};

} // namespace Korvid
