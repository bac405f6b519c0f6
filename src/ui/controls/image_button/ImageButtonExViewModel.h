#pragma once

#include "ui/controls/image_button/ImageButtonExModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// An `ImageButtonExModel` for an image button or a text button. Without a model it is invisible and disabled.
/// Belongs to the UI thread.
class ImageButtonExViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, Model)

    DERIVED_PROPERTY(QString, AutomationId, Model() ? Model()->Id() : QString())
    DERIVED_PROPERTY(QString, Source, Model() ? Model()->Source() : QString())
    DERIVED_PROPERTY(QString, Caption, Model() ? Model()->Caption() : QString())
    DERIVED_PROPERTY(Korvid::ColorStyle, ColorStyle, Model() ? Model()->ColorStyle() : Korvid::ColorStyle::Primary)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, ApplicationStyle,
                     Model() ? Model()->ApplicationStyle() : Korvid::ApplicationStyle::Transparent)
    DERIVED_PROPERTY(bool, IsVisible, Model() && Model()->IsVisible())
    DERIVED_PROPERTY(bool, IsTinted, Model() && Model()->IsTinted())
    DERIVED_PROPERTY(bool, IsEnabled, Model() && Model()->IsEnabled())
    /// Its parameter is the tapped view.
    DERIVED_OBJECT(ICommand, CommandAsync, CommandOf(Model()))

    // The owner sets these.
    STORED_PROPERTY(QString, Heading)
    STORED_PROPERTY(Korvid::ApplicationStyle, StyleNormal)
    STORED_PROPERTY(Korvid::ApplicationStyle, StyleMouseover)
    STORED_PROPERTY(Korvid::ApplicationStyle, StylePress)
    STORED_PROPERTY(Korvid::ApplicationStyle, StyleDisabled)
    STORED_PROPERTY(Korvid::ApplicationStyle, StyleFill)

public:
    explicit ImageButtonExViewModel(std::shared_ptr<ImageButtonExModel> model = nullptr) { SetModel(std::move(model)); }

    /// A placeholder for where a page has no button.
    static std::shared_ptr<ImageButtonExViewModel> Empty() { return Make<ImageButtonExViewModel>(); }

private:
    static std::shared_ptr<ICommand> CommandOf(std::shared_ptr<ImageButtonExModel> model);
};

} // namespace Korvid
