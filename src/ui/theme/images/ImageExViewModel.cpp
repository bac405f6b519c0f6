/*
 * Attaches a model by storing it in the values from which the header's derived properties are
 * computed.
 */
#include "ui/theme/images/ImageExViewModel.h"

#include "framework/observables/ChangeBatch.h"
#include "framework/observables/Untracked.h"

namespace Korvid {

void ImageExViewModel::SetModel(std::shared_ptr<ImageExModel> model) {
    model_ = model;
    const ChangeBatch batch;
    SetHasModel(model != nullptr);
    if (!model)
        return;
    const QString id = [&] {
        const Untracked untracked;
        return model->AutomationId();
    }();
    // A null id keeps the previous one; an empty id that is not null replaces it.
    if (!id.isNull())
        SetAttachedId(id);
    SetShown(std::move(model));
}

} // namespace Korvid
