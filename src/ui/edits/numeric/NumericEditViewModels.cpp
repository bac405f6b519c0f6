#include "ui/edits/numeric/NumericEditViewModels.h"

#include "foundation/time/DateTimeUtils.h"
#include "framework/observables/Observe.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("numericEdit", NumericEditModel, NumericEditViewModel, "Tambrel.Edits", "NumericEditView");
REGISTER_ELEMENT("durationEdit", DurationEditModel, DurationEditViewModel, "Tambrel.Edits", "DurationEditView");

AbstractNumericEditViewModel::AbstractNumericEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                           std::shared_ptr<AbstractNumericEditModel> model)
    : CustomInputEditViewModel(std::move(slot), model), numericEditModel_(std::move(model)) {}

void AbstractNumericEditViewModel::InputFocusedImpl() {
    Detach(OnFocusedAsync());
}

void AbstractNumericEditViewModel::InputUnfocusedImpl() {
    OnUnfocused();
}

void AbstractNumericEditViewModel::AssignValueText(const QString& text) {
    // The boxes write decimal texts only; one that does not parse is no value.
    AssignValue(text.isEmpty() ? std::nullopt : Decimal::TryParse(text));
}

NumericEditViewModel::NumericEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                           std::shared_ptr<NumericEditModel> model)
    : AbstractNumericEditViewModel(std::move(slot), model), numericEditModel_(std::move(model)) {
    Hold(numericEditModel_->ToggleSignRequested.Subscribe([this] { Q_EMIT toggleSignRequested(); }));
    Hold(Follow([this] { return numericEditModel_->HasFormatInput() ? TypedModel()->Value() : std::nullopt; },
                [this](const std::optional<Decimal>& value) {
                    if (!value)
                        return;
                    // Until the script answers, the box shows the number as it would without a format, rather than an
                    // empty text that would also draw the caption into the frame.
                    SetFormattedInput(numericEditModel_->GetFormattedInput(*value));
                    // Queued, so that the view-model is owned before the script is asked.
                    QMetaObject::invokeMethod(
                        this, [this, value] { Detach(RefreshFormattedInputAsync(value)); }, Qt::QueuedConnection);
                }));
}

Task<> NumericEditViewModel::RefreshFormattedInputAsync(std::optional<Decimal> value) {
    const auto self = Shared(this);
    const QString text = co_await numericEditModel_->FormatInputAsync(*value);
    // An answer for a value that has been replaced meanwhile is dropped.
    if (TypedModel()->Value() == value)
        SetFormattedInput(text);
}

DurationEditViewModel::DurationEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                             std::shared_ptr<DurationEditModel> model)
    : AbstractNumericEditViewModel(std::move(slot), model), durationEditModel_(std::move(model)) {}

QString DurationEditViewModel::FormatDurationImpl(const QString& minutes) const {
    return DateTimeUtils::FormatDuration(minutes.isEmpty() ? std::nullopt : Decimal::TryParse(minutes));
}

} // namespace Korvid
