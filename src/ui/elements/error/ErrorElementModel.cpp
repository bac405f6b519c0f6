#include "ui/elements/error/ErrorElementModel.h"

#include "foundation/texts/Texts.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

ErrorElementModel::ErrorElementModel() {
    SetTitle(Texts::General(u"ErrorTitle"_s));
    SetDescription(Texts::General(u"ErrorDescription"_s));
}

ErrorElementModel::ErrorElementModel(QString title, QString description, QString errorMessage, QString callstack) {
    SetTitle(std::move(title));
    SetDescription(std::move(description));
    SetErrorMessage(std::move(errorMessage));
    SetCallstack(std::move(callstack));
}

void ErrorElementModel::Update(const IJsObject& props, const IJsObject&) {
    const QString message = props.GetOr("errorMessage", QString(u""_s));
    const QString callstack = props.GetOr("callstack", QString(u""_s));
    const ChangeBatch batch;
    SetErrorMessage(message);
    SetCallstack(callstack);
}

} // namespace Korvid
