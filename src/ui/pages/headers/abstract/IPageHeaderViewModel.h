#pragma once

#include "foundation/colors/ColorStyle.h"

namespace Korvid {

/// What every header view reads of its view-model: the colours of its title and buttons, and whether it is drawn in
/// the brand colours. UI thread.
class IPageHeaderViewModel {
public:
    virtual ~IPageHeaderViewModel() = default;

    virtual ApplicationStyle TitleApplicationStyle() const = 0;
    virtual ApplicationStyle BackButtonFillColorApplicationStyle() const = 0;
    virtual ApplicationStyle BackButtonBackgroundColorApplicationStyle() const = 0;
    virtual ApplicationStyle AssistantButtonFillColorApplicationStyle() const = 0;
    virtual bool IsDefaultStyle() const = 0;
};

} // namespace Korvid
