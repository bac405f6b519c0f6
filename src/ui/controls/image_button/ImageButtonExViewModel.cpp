#include "ui/controls/image_button/ImageButtonExViewModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"

#include <QQuickItem>

namespace Korvid {

void ImageButtonExViewModel::SetModel(std::shared_ptr<ImageButtonExModel> model) {
    model_ = model;
    if (!model)
        return;
    const ChangeBatch batch;
    const QString id = [&] {
        const Untracked untracked;
        return model->Id();
    }();
    SetAttachedId(id);
    SetShown(std::move(model));
}

std::shared_ptr<ICommand> ImageButtonExViewModel::CommandOf(std::shared_ptr<ImageButtonExModel> model) {
    if (!model)
        return nullptr;
    if (auto command = model->Command())
        return command;
    return MakeCommandOf<QQuickItem*>([model](QQuickItem* view) { return model->RunActionAsync(view); },
                                      [model](QQuickItem*) { return bool(model->ActionAsync()); });
}

} // namespace Korvid
