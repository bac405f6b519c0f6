/*
 * Keeps the id, model and sort order given at construction; no update ever runs here, so
 * GetModelAsync has nothing to wait for.
 */
#include "ui/elements/base/VirtualCustomElementModel.h"

#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

VirtualCustomElementModel::VirtualCustomElementModel(QString id, std::shared_ptr<ElementModelBase> model,
                                                     double sortOrder)
    : id_(std::move(id)), model_(std::move(model)), sortOrder_(sortOrder) {}

Task<std::shared_ptr<ElementModelBase>> VirtualCustomElementModel::GetModelAsync() {
    co_return model_;
}

} // namespace Korvid
