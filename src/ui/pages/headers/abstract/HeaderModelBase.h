#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"
#include "ui/pages/headers/abstract/IPageHeaderModel.h"

#include <QStringView>

namespace Korvid {

/// What every header model shares: the colour style, and a page that cannot be minimized. UI thread.
class HeaderModelBase : public ObservableObject, public virtual IPageHeaderModel {
    STORED_VALUE(bool, IsDefaultStyle)

public:
    explicit HeaderModelBase(ColorStyle defaultColorStyle = ColorStyle::Primary)
        : defaultColorStyle_(defaultColorStyle) {}

    void Update(const IJsObject&) override {}
    bool Minimizable() const override { return false; }

    /// The script's "colorStyle", in any letter case, with "brand" for "primary": the header's own default style
    /// selects its default colours, any other text the neutral ones.
    void SetColorStyle(QStringView colorStyle);

private:
    const ColorStyle defaultColorStyle_;
};

} // namespace Korvid
