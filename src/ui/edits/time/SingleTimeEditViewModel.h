#pragma once

#include "foundation/culture/ICultureService.h"
#include "framework/observables/ViewAccess.h"
#include "ui/edits/input/CustomInputEditViewModel.h"
#include "ui/edits/time/SingleTimeEditModel.h"
#include "ui/theme/inputs/DateAndTimeTextInput.h"

namespace Korvid {

/// What the time view binds to: the time as the time box takes it, "09:30", the clock's minutes and interval, and the
/// input format. Belongs to the UI thread.
class SingleTimeEditViewModel : public CUSTOM_INPUT_EDIT_VIEW_MODEL(std::optional<TimeSpan>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "09:30", empty for none. Written by the time box: validated, committed on leaving.
    TWO_WAY_PROPERTY(QString, Value, TextOf(TypedModel()->Value()), AssignValueText(value))
    /// The button at the end of the frame: the view opens its picker.
    COMMAND_IF(OpenPicker, !ReadOnly(), Q_EMIT openPickerRequested())
    /// The short time pattern of the format culture, shown while the empty box has the focus.
    DERIVED_PROPERTY(QString, FormatHintTime, DateAndTimeTextInput::TimeHint(Service::CultureService->FormatCulture()))
    /// The minutes that the clock offers are its multiples.
    DERIVED_PROPERTY(int, Interval, timeModel_->Interval())

public:
    SingleTimeEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<SingleTimeEditModel> model);

    VIEW_INVOKABLE(void, inputFocused, (), InputFocusedImpl())
    void InputFocusedImpl();
    VIEW_INVOKABLE(void, inputUnfocused, (), InputUnfocusedImpl())
    void InputUnfocusedImpl();
    VIEW_INVOKABLE(void, enforceValidation, (), EnforceValidation())
    /// Where the clock opens, in minutes since midnight: the value, else the current local time.
    VIEW_INVOKABLE(int, pickerTime, () const, PickerTimeImpl())
    int PickerTimeImpl() const;
    /// A time chosen on the clock is aligned, validated and committed at once.
    VIEW_INVOKABLE(void, pickTime, (int minutes), PickTimeImpl(minutes))
    void PickTimeImpl(int minutes);

Q_SIGNALS:
    void openPickerRequested();

private:
    void AssignValueText(const QString& text);
    static QString TextOf(const std::optional<TimeSpan>& value);
    static std::optional<TimeSpan> TimeOf(const QString& text);

    const std::shared_ptr<SingleTimeEditModel> timeModel_;
};

} // namespace Korvid
