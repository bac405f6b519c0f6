#pragma once

#include "ui/pages/footers/primary/PrimaryActionPageFooterModel.h"

namespace Korvid {

/// The "simpleFooter": the primary action alone, as a text button. Belongs to the UI thread.
class ISimpleFooterModel : public virtual IPrimaryActionPageFooterModel {};

class SimpleFooterModel : public PrimaryActionPageFooterModel, public virtual ISimpleFooterModel {
public:
    explicit SimpleFooterModel(const IJsObject& footer) { Update(footer); }
};

} // namespace Korvid
