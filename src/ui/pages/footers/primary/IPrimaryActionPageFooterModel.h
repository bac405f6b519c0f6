#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/footers/base/IBaseFooterModel.h"

namespace Korvid {

/// A footer with one prominent action. Belongs to the UI thread.
class IPrimaryActionPageFooterModel : public virtual IBaseFooterModel {
public:
    /// Made by the first update and kept: later updates change it in place. Observable.
    virtual std::shared_ptr<ImageButtonExModel> PrimaryButtonModel() const = 0;
};

} // namespace Korvid
