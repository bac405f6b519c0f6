/*
 * Presents a `SnackbarModel` to QML. The derived properties are computed from the model's state
 * and the message calls are forwarded to it, so the view follows a change made through this class,
 * by the model's own timer or by the button's action alike.
 */
#pragma once

#include "ui/controls/snackbar/SnackbarModel.h"
#include "ui/controls/text_buttons/TextButtonViewModel.h"

namespace Korvid {

/// A snackbar for its view; the messages go to the model. Belongs to the UI thread.
class SnackbarViewModel : public ObservableObject, public ISnackbarMessage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(std::shared_ptr<SnackbarModel>, Model)

    DERIVED_PROPERTY(QString, Text, Model()->Text())
    DERIVED_PROPERTY(bool, IsVisible, Model()->IsVisible())
    DERIVED_PROPERTY(Korvid::SnackbarMessageMode, Mode, Model()->Mode())
    /// A value of Qt::Alignment.
    DERIVED_PROPERTY(int, TextAlignment, Model()->SmallSize() ? Qt::AlignHCenter : Qt::AlignLeft)
    DERIVED_OBJECT(TextButtonViewModel, Action,
                   Model()->Action() ? Make<TextButtonViewModel>(Model()->Action()) : nullptr)

public:
    // `model` must not be null, as the derived properties and the forwarded calls dereference it
    // without a test.
    explicit SnackbarViewModel(std::shared_ptr<SnackbarModel> model) { SetModel(std::move(model)); }

    // The model's task is passed on as it is, so it completes when the message leaves the bar.
    Task<> ShowMessageAsync(QString message, bool smallSize) override {
        return Model()->ShowMessageAsync(std::move(message), smallSize);
    }
    Task<> ShowMessageAsync(QString message, std::shared_ptr<TextButtonModel> action) override {
        return Model()->ShowMessageAsync(std::move(message), std::move(action));
    }
    void ShowMessage(QString message, bool smallSize) override { Model()->ShowMessage(std::move(message), smallSize); }
    // A null `action` makes the model throw straight to the caller, although nothing is awaited
    // here.
    void ShowMessage(QString message, std::shared_ptr<TextButtonModel> action) override {
        Model()->ShowMessage(std::move(message), std::move(action));
    }
    void HideMessage() override { Model()->HideMessage(); }
};

} // namespace Korvid
