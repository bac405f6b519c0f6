#include "ui/edits/time/SingleTimeEditViewModel.h"

#include "foundation/time/IDateTimeService.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

// The date-time edit makes its time child through the factory's view-model lookup.
REGISTER_ELEMENT_VIEW_MODEL(SingleTimeEditModel, SingleTimeEditViewModel, "Tambrel.Edits", "SingleTimeEditView");

SingleTimeEditViewModel::SingleTimeEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                 std::shared_ptr<SingleTimeEditModel> model)
    : CustomInputEditViewModel(std::move(slot), model), timeModel_(std::move(model)) {}

void SingleTimeEditViewModel::InputFocusedImpl() {
    Detach(OnFocusedAsync());
}

void SingleTimeEditViewModel::InputUnfocusedImpl() {
    OnUnfocused();
}

int SingleTimeEditViewModel::PickerTimeImpl() const {
    const std::optional<TimeSpan> value = TypedModel()->Value();
    const TimeSpan time = value ? *value : Service::DateTimeService->Now().TimeOfDay();
    return int(time.TotalMinutes());
}

void SingleTimeEditViewModel::PickTimeImpl(int minutes) {
    AssignValueFromPicker(TimeSpan(std::chrono::minutes(minutes)));
}

void SingleTimeEditViewModel::AssignValueText(const QString& text) {
    // The box hands back the text of every value that it is given. A time with seconds, as a script may give it, shows
    // without them, and that echo is no change of the user's.
    if (text != TextOf(TypedModel()->Value()))
        AssignValue(TimeOf(text));
}

QString SingleTimeEditViewModel::TextOf(const std::optional<TimeSpan>& value) {
    if (!value)
        return {};
    return u"%1:%2"_s.arg(value->Hours(), 2, 10, QChar(u'0')).arg(value->Minutes(), 2, 10, QChar(u'0'));
}

std::optional<TimeSpan> SingleTimeEditViewModel::TimeOf(const QString& text) {
    const QTime time = QTime::fromString(text, u"HH:mm"_s);
    if (!time.isValid())
        return std::nullopt;
    return TimeSpan(std::chrono::minutes(time.hour() * 60 + time.minute()));
}

} // namespace Korvid
