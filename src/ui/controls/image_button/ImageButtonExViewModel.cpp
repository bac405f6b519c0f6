#include "ui/controls/image_button/ImageButtonExViewModel.h"

#include "framework/commands/Commands.h"

#include <QQuickItem>

namespace Korvid {

std::shared_ptr<ICommand> ImageButtonExViewModel::CommandOf(std::shared_ptr<ImageButtonExModel> model) {
    if (!model)
        return nullptr;
    if (auto command = model->Command())
        return command;
    return MakeCommandOf<QQuickItem*>([model](QQuickItem* view) { return model->RunActionAsync(view); },
                                      [model](QQuickItem*) { return bool(model->ActionAsync()); });
}

} // namespace Korvid
