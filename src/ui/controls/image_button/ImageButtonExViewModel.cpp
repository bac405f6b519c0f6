#include "ui/controls/image_button/ImageButtonExViewModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"

#include <QQuickItem>

namespace Korvid {

namespace {

/// What `shown` holds now, and `command` as its command, in a model that nobody changes.
std::shared_ptr<ImageButtonExModel> Frozen(const ImageButtonExModel& shown, std::shared_ptr<ICommand> command) {
    const auto frozen = Make<ImageButtonExModel>();
    frozen->SetId(shown.Id());
    frozen->SetSource(shown.Source());
    frozen->SetCaption(shown.Caption());
    frozen->SetColorStyle(shown.ColorStyle());
    frozen->SetApplicationStyle(shown.ApplicationStyle());
    frozen->SetIsVisible(shown.IsVisible());
    frozen->SetIsTinted(shown.IsTinted());
    frozen->SetIsEnabled(shown.IsEnabled());
    frozen->SetCommand(std::move(command));
    return frozen;
}

} // namespace

void ImageButtonExViewModel::SetModel(std::shared_ptr<ImageButtonExModel> model) {
    model_ = model;
    const ChangeBatch batch;
    if (!model) {
        // The button goes on showing the values of the model that went, and running its command, but no longer
        // follows that model's changes.
        const Untracked untracked;
        if (const auto shown = Shown())
            SetShown(Frozen(*shown, CommandAsync()));
        return;
    }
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
