#include "ui/edits/date/DateEditViewModel.h"

#include "foundation/culture/ICultureService.h"
#include "foundation/time/IDateTimeService.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("dateEdit", DateEditModel, DateEditViewModel, "Tambrel.Edits", "DateEditView");

DateEditViewModel::DateEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<DateEditModel> model)
    : CustomInputEditViewModel(std::move(slot), std::move(model)) {
    Hold(SubscribeClearRequested([this] { Q_EMIT clearRequested(); }));
}

void DateEditViewModel::InputFocusedImpl() {
    Detach(OnFocusedAsync());
}

void DateEditViewModel::InputUnfocusedImpl() {
    OnUnfocused();
}

QString DateEditViewModel::PickerDateImpl() const {
    const std::optional<DateTime> value = TypedModel()->Value();
    return IsoDayOf(value ? value : Service::DateTimeService->Now());
}

void DateEditViewModel::PickDateImpl(const QString& isoDay) {
    AssignValueFromPicker(DateOf(isoDay));
}

QString DateEditViewModel::IsoDayOf(const std::optional<DateTime>& value) {
    return value ? Service::DateTimeService->ToLocal(*value).Date().toString(Qt::ISODate) : QString();
}

std::optional<DateTime> DateEditViewModel::DateOf(const QString& isoDay) {
    const QDate day = QDate::fromString(isoDay, Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    return Service::DateTimeService->FromLocal(day);
}

QString DateEditViewModel::FormatCulturePattern() {
    return Service::CultureService->FormatCulture().ShortDatePattern();
}

} // namespace Korvid
