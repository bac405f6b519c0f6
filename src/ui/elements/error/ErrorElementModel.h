#pragma once

#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// What stands in the place of an element that failed: a script's `errorElement` (`{errorMessage, callstack}`), an
/// update that threw, or a keyword or model that nothing shows. Belongs to the UI thread.
class ErrorElementModel : public ElementModelBase {
    STORED_VALUE(QString, Title)
    STORED_VALUE(QString, Description)
    STORED_VALUE(QString, ErrorMessage)
    STORED_VALUE(QString, Callstack)

public:
    /// With the general title and description, for a script's error element.
    ErrorElementModel();
    ErrorElementModel(QString title, QString description, QString errorMessage, QString callstack);

    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
