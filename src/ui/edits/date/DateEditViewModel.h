#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/edits/date/DateEditModel.h"
#include "ui/edits/input/CustomInputEditViewModel.h"

namespace Korvid {

/// What the date view binds to: the day as the date box and the calendar take it, an ISO day in the device's time
/// zone, and the input format. The view reports its input's focus through inputFocused() and inputUnfocused().
/// Belongs to the UI thread.
class DateEditViewModel : public CUSTOM_INPUT_EDIT_VIEW_MODEL(std::optional<DateTime>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "2024-03-12", empty for none. Written by the date box: validated, committed on leaving.
    TWO_WAY_PROPERTY(QString, Value, IsoDayOf(TypedModel()->Value()), AssignIsoDay(value))
    /// The short date pattern of the format culture, shown while the empty box has the focus.
    /// The button at the end of the frame: the view opens its picker.
    COMMAND_IF(OpenPicker, !ReadOnly(), Q_EMIT openPickerRequested())
    DERIVED_PROPERTY(QString, FormatHint, FormatCulturePattern())

public:
    DateEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<DateEditModel> model);

    VIEW_INVOKABLE(void, inputFocused, (), InputFocusedImpl())
    void InputFocusedImpl();
    VIEW_INVOKABLE(void, inputUnfocused, (), InputUnfocusedImpl())
    void InputUnfocusedImpl();
    /// The box has no date for its text, and had none before, so no change of value tells the edit.
    VIEW_INVOKABLE(void, enforceValidation, (), EnforceValidation())
    /// Where the calendar opens: the value's day, else today.
    VIEW_INVOKABLE(QString, pickerDate, () const, PickerDateImpl())
    QString PickerDateImpl() const;
    /// A day chosen in the calendar is validated and committed at once.
    VIEW_INVOKABLE(void, pickDate, (const QString& isoDay), PickDateImpl(isoDay))
    void PickDateImpl(const QString& isoDay);

Q_SIGNALS:
    void openPickerRequested();
    /// The toolbar's Clear: the view empties its box.
    void clearRequested();

private:
    static QString IsoDayOf(const std::optional<DateTime>& value);
    static std::optional<DateTime> DateOf(const QString& isoDay);
    static QString FormatCulturePattern();
    void AssignIsoDay(const QString& isoDay) { AssignValue(DateOf(isoDay)); }
};

} // namespace Korvid
