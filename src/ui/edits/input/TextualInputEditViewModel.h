#pragma once

#include "ui/edits/input/InputEditViewModel.h"
#include "ui/edits/input/TextualInputEditModel.h"

namespace Korvid {

/// The view-model of a text entry: the keyboard, the scanner button and the character counter. Belongs to the UI
/// thread.
template <class T>
class TextualInputEditViewModel : public InputEditViewModel<T> {
public:
    TextualInputEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                              std::shared_ptr<TextualInputEditModel<T>> model)
        : InputEditViewModel<T>(std::move(slot), model), textualModel_(std::move(model)) {}

    const std::shared_ptr<TextualInputEditModel<T>>& TextualModel() const { return textualModel_; }

protected:
    /// The scanner button.
    bool TrailingViewVisible() override { return textualModel_->UseBarcodeScanner(); }
    QString CharCounterText() override {
        const std::optional<double> maximum = textualModel_->MaximumNumberOfChars();
        if (textualModel_->ReadOnly() || !maximum)
            return u""_s;
        return EditUtils::GetCharCounterText(maximum, int(textualModel_->Text().size()));
    }

    const std::shared_ptr<TextualInputEditModel<T>> textualModel_;
};

/// moc and QML see the base of the textual edits' view-models as EditViewModelBase, which it is to Qt as well.
#ifdef Q_MOC_RUN
#define TEXTUAL_INPUT_EDIT_VIEW_MODEL(T) EditViewModelBase
#else
#define TEXTUAL_INPUT_EDIT_VIEW_MODEL(T) TextualInputEditViewModel<T>
#endif

} // namespace Korvid
