#pragma once

#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// What stands in the place of an element that failed: a script's `errorElement` (`{errorMessage, callstack}`), an
/// update that threw, or a keyword or model that nothing shows. Belongs to the UI thread.
class ErrorElementModel : public ElementModelBase {
    /// Fixed at construction, in the language of that moment.
    STORED_VALUE(QString, Title)
    STORED_VALUE(QString, Description)
    /// Null until an update or the constructor gives one.
    STORED_VALUE(QString, ErrorMessage)
    STORED_VALUE(QString, Callstack)

public:
    /// With the general title and description, for a script's error element.
    ErrorElementModel();
    /// Keeps the texts as they are, null ones included, and logs nothing: whoever failed has logged already.
    ErrorElementModel(QString title, QString description, QString errorMessage, QString callstack);

    /// A missing text is empty. Each change of either text is logged as an error, once.
    void Update(const IJsObject& props, const IJsObject& children) override;

private:
    /// Whether both texts have been given, also as empty ones; a null one is not equal to an empty one here.
    bool hasTexts_ = false;
};

} // namespace Korvid
