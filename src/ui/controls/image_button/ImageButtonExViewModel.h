#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// An `ImageButtonExModel` for an image button or a text button. Without a model it is invisible and disabled; once it
/// has shown one, it keeps showing the values that model had when it was taken away, until another comes. Its
/// automation id is the model's id when the model came. Belongs to the UI thread.
class ImageButtonExViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The model attached, or a still copy of the last one after a null.
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, Shown)
    STORED_VALUE(QString, AttachedId)

    DERIVED_PROPERTY(QString, AutomationId, AttachedId())
    DERIVED_PROPERTY(QString, Source, Shown() ? Shown()->Source() : QString())
    DERIVED_PROPERTY(QString, Caption, Shown() ? Shown()->Caption() : QString())
    DERIVED_PROPERTY(Korvid::ColorStyle, ColorStyle, Shown() ? Shown()->ColorStyle() : Korvid::ColorStyle::Primary)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, ApplicationStyle,
                     Shown() ? Shown()->ApplicationStyle() : Korvid::ApplicationStyle::Transparent)
    DERIVED_PROPERTY(bool, IsVisible, Shown() && Shown()->IsVisible())
    DERIVED_PROPERTY(bool, IsTinted, Shown() && Shown()->IsTinted())
    DERIVED_PROPERTY(bool, IsEnabled, Shown() && Shown()->IsEnabled())
    /// Its parameter is the tapped view.
    DERIVED_OBJECT(ICommand, CommandAsync, CommandOf(Shown()))

    // The owner sets these.
    STORED_PROPERTY(QString, Heading)
    STORED_PROPERTY(Korvid::ApplicationStyle, StyleNormal)
    STORED_PROPERTY(Korvid::ApplicationStyle, StyleMouseover)
    STORED_PROPERTY(Korvid::ApplicationStyle, StylePress)
    STORED_PROPERTY(Korvid::ApplicationStyle, StyleDisabled)
    STORED_PROPERTY(Korvid::ApplicationStyle, StyleFill)

public:
    explicit ImageButtonExViewModel(std::shared_ptr<ImageButtonExModel> model = nullptr) { SetModel(std::move(model)); }

    /// Null after a null was attached, while the values of the model before it still show.
    const std::shared_ptr<ImageButtonExModel>& Model() const { return model_; }
    void SetModel(std::shared_ptr<ImageButtonExModel> model);

    /// A placeholder for where a page has no button.
    static std::shared_ptr<ImageButtonExViewModel> Empty() { return Make<ImageButtonExViewModel>(); }

private:
    static std::shared_ptr<ICommand> CommandOf(std::shared_ptr<ImageButtonExModel> model);

    std::shared_ptr<ImageButtonExModel> model_;
};

} // namespace Korvid
