#pragma once

#include "framework/commands/ICommand.h"
#include "ui/controls/tags/TagModel.h"
#include "ui/theme/icons/IconUtils.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A tag as its views show it, in the shades of its colour style: a SimpleTag or a CompactTag. Reading a colour of a
/// tag whose style has no such shades, as General, throws JsApiInvalidUsageException. Belongs to the UI thread.
class SimpleTagViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The automation id: "[-]" for a tag without an id.
    DERIVED_PROPERTY(QString, Id, model_->Id().isNull() ? u"[-]"_s : model_->Id())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    /// The picture's resource, also for a script's stock key; empty for none.
    DERIVED_PROPERTY(QString, PrimaryImageSource,
                     model_->PrimaryImageSource().isEmpty() ? QString()
                                                            : IconUtils::GetIcon(model_->PrimaryImageSource()))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, ForegroundColor, ForegroundOf(model_->ColorStyle()))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, BackgroundColor, BackgroundOf(model_->ColorStyle()))

public:
    explicit SimpleTagViewModel(std::shared_ptr<TagModel> model) : model_(std::move(model)) {}

    std::shared_ptr<TagModel> Model() const { return model_; }

protected:
    static ApplicationStyle ForegroundOf(ColorStyle style);
    static ApplicationStyle BackgroundOf(ColorStyle style);

    const std::shared_ptr<TagModel> model_;
};

/// A tag that can be tapped, in a Tag: it darkens under the pointer and while pressed if it has an action.
class TagViewModel : public SimpleTagViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(Korvid::ApplicationStyle, HoverColor, ActiveShade(ColorIntensity::Intensity200))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, TappedColor, ActiveShade(ColorIntensity::Intensity300))
    /// Never null: a tag without an action taps into nothing.
    DERIVED_OBJECT(ICommand, Command, model_->Command() ? model_->Command() : CreateDummyCommand())
    /// A tag without one is a label: the keyboard passes it by.
    DERIVED_PROPERTY(bool, HasAction, model_->Command() != nullptr)

public:
    using SimpleTagViewModel::SimpleTagViewModel;

    static std::shared_ptr<ICommand> CreateDummyCommand();

private:
    /// The shade of the colour style, or the background for a tag without an action.
    ApplicationStyle ActiveShade(ColorIntensity intensity);
};

} // namespace Korvid
