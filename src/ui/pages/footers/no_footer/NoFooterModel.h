#pragma once

#include "ui/pages/footers/base/BaseFooterModel.h"

namespace Korvid {

/// The footer of a page whose script gives none. Its view still shows the info bar, snackbar, floating action button
/// and edit toolbar. Belongs to the UI thread.
class INoFooterModel : public virtual IBaseFooterModel {};

class NoFooterModel : public BaseFooterModel, public INoFooterModel {
public:
    void Update(const IJsObject&) override {}
};

} // namespace Korvid
