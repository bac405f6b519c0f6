/*
 * Moves the constructor's text into the Description value and leaves Update throwing, so script
 * props and children never reach the model.
 */
#include "ui/pages/kinds/search/SearchHintElementModel.h"

#include "framework/errors/Exception.h"

namespace Korvid {

SearchHintElementModel::SearchHintElementModel(QString description) {
    SetDescription(std::move(description));
}

void SearchHintElementModel::Update(const IJsObject&, const IJsObject&) {
    throw NotSupportedException(u"A search hint is not made from a script."_s);
}

} // namespace Korvid
