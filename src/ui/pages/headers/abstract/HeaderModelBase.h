#pragma once

#include "framework/observables/ObservableObject.h"
#include "ui/pages/headers/abstract/IPageHeaderModel.h"

#include <QStringView>

namespace Korvid {

/// What every header model shares: the colour style, and a page that cannot be minimized. UI thread.
class HeaderModelBase : public ObservableObject, public virtual IPageHeaderModel {
    STORED_VALUE(bool, IsDefaultStyle)

public:
    void Update(const IJsObject&) override {}
    bool Minimizable() const override { return false; }

    /// The script's "colorStyle": "brand" and "primary", in any letter case, select the brand colours.
    void SetColorStyle(QStringView colorStyle);
};

} // namespace Korvid
