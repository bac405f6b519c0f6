#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/edits/input/TextualInputEditViewModel.h"
#include "ui/edits/text/AbstractTextEditModel.h"

namespace Korvid {

/// What the text and long-text views bind to. The view reports its input's focus through inputFocused() and
/// inputUnfocused(), and binds `Text` two-way. Belongs to the UI thread.
class AbstractTextEditViewModel : public TEXTUAL_INPUT_EDIT_VIEW_MODEL(QString) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Input method hints for the on-screen keyboard.
    DERIVED_PROPERTY(int, KeyboardType, int(TextualModel()->KeyboardType()))
    /// Disabled while a scan could do nothing (a read-only edit), so that the button says so and Tab passes it by.
    COMMAND_IF(BarcodeScannerCommand, TextualModel()->CanExecuteBarcodeScanner(),
               TextualModel()->BarcodeScannerFunctionAsync())

public:
    AbstractTextEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<AbstractTextEditModel> model);

    VIEW_INVOKABLE(void, inputFocused, (), InputFocusedImpl())
    void InputFocusedImpl();
    VIEW_INVOKABLE(void, inputUnfocused, (), InputUnfocusedImpl())
    void InputUnfocusedImpl();
};

class TextEditViewModel : public AbstractTextEditViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    TextEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<TextEditModel> model);
};

class LongTextEditViewModel : public AbstractTextEditViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    LongTextEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<LongTextEditModel> model);
};

} // namespace Korvid
