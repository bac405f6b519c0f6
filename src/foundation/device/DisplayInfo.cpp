#include "foundation/device/DisplayInfo.h"

#include <algorithm>

namespace Korvid {

QString NameOf(ScreenSize size) {
    constexpr const char* Names[] = {"ExtraSmall", "Small", "Medium", "Large", "ExtraLarge"};
    return Names[int(size)];
}

double DisplayInfo::GetShorterSide() const {
    return std::min(Width, Height) / Density;
}

double DisplayInfo::GetLongerSide() const {
    return std::max(Width, Height) / Density;
}

ScreenSize DisplayInfo::GetScreenSizeType(bool isDesktop) const {
    const double side = isDesktop ? GetLongerSide() : GetShorterSide();
    return side < 600    ? ScreenSize::ExtraSmall
           : side < 905  ? ScreenSize::Small
           : side < 1240 ? ScreenSize::Medium
           : side < 1440 ? ScreenSize::Large
                         : ScreenSize::ExtraLarge;
}

} // namespace Korvid
