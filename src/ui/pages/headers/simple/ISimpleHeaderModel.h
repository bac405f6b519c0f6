#pragma once

#include "ui/pages/headers/tabbed/ITabbedHeaderModel.h"

#include <QString>

namespace Korvid {

class ImageButtonExModel;

/// A header of one title line and one action button. UI thread.
class ISimpleHeaderModel : public virtual ITabbedHeaderModel {
public:
    virtual QString Title() const = 0;
    /// Kept for the model's whole life; hidden while the script gives no action.
    virtual std::shared_ptr<ImageButtonExModel> ButtonModel() const = 0;
};

} // namespace Korvid
