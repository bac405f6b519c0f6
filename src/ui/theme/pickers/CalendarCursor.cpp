/*
 * Computes the title, weekday names and cells of a calendar page from one cursor date and a unit
 * of day, month or year. Reset sets the limits, the selection and the locales; later moves and
 * zooms change only the date and the unit, then signal the change so that views read everything
 * anew. New cursor dates pass through MoveTo, which keeps them between the limits.
 */
#include "ui/theme/pickers/CalendarCursor.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeService.h"
#include "framework/support/Format.h"
#include "ui/theme/pickers/PickerFormats.h"

namespace Korvid {
namespace {

constexpr int DaysPerWeek = 7;
// Six weeks, since 31 days starting in the last column need 6 + 31 = 37 cells, more than five rows
// hold.
constexpr int DayCells = 6 * DaysPerWeek;
constexpr int MonthOrYearCells = 12;

QDate Today() {
    return (Service::DateTimeService.IsSet() ? Service::DateTimeService->Now() : DateTimeService().Now()).Date();
}

QDate DateOr(const QString& text, QDate fallback) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? date : fallback;
}

} // namespace

void CalendarCursor::ResetImpl(const QString& date, bool isSelected, const QString& minimum, const QString& maximum) {
    language_ = Texts::Language().Locale();
    firstWeekday_ = PickerFormats::FormatCulture().Locale().firstDayOfWeek();
    today_ = Today();
    minimum_ = DateOr(minimum, {1, 1, 1});
    // Not below the minimum, as std::clamp in MoveTo needs ordered limits.
    maximum_ = std::max(minimum_, DateOr(maximum, {9999, 12, 31}));
    selected_ = isSelected ? DateOr(date, {}) : QDate();
    unit_ = Unit::Day;
    MoveTo(DateOr(date, today_));
}

void CalendarCursor::MoveByPagesImpl(int count) {
    MoveTo(ShowsDays() ? date_.addMonths(count) : Shifted(date_, count * MonthOrYearCells));
}

void CalendarCursor::ZoomOutImpl() {
    unit_ = ShowsDays() ? Unit::Month : Unit::Year;
    Q_EMIT changed();
}

void CalendarCursor::ZoomIntoImpl(const QString& date) {
    unit_ = unit_ == Unit::Year ? Unit::Month : Unit::Day;
    MoveTo(DateOr(date, date_));
}

QString CalendarCursor::Title() const {
    if (ShowsDays())
        return Texts::General("CalendarMonthOfYear", language_.standaloneMonthName(date_.month()), date_.year());
    if (unit_ == Unit::Month)
        return QString::number(date_.year());
    return Format("{} – {}", FirstCell().year(), FirstCell().year() + MonthOrYearCells - 1);
}

QStringList CalendarCursor::Weekdays() const {
    QStringList names;
    // Qt counts Monday as 1 and Sunday as 7: with Sunday first, (7 - 1 + 0) % 7 + 1 = 7, then 1
    // for Monday.
    for (int day = 0; day < DaysPerWeek; ++day)
        names += language_.standaloneDayName((firstWeekday_ - 1 + day) % DaysPerWeek + 1, QLocale::ShortFormat);
    return names;
}

QVariantList CalendarCursor::Cells() const {
    QVariantList cells;
    // Before the first Reset the date is invalid and there are no cells.
    for (int index = 0; date_.isValid() && index < (ShowsDays() ? DayCells : MonthOrYearCells); ++index) {
        const QDate cell = Shifted(FirstCell(), index);
        // A cell is compared with the start of the minimum's cell: with 15 March as minimum, the
        // month cell of 1 March stays allowed.
        cells += QVariantMap{{"date", cell.toString(Qt::ISODate)},
                             {"text", TextOf(cell)},
                             {"isCursor", cell == StartOfCell(date_)},
                             {"isToday", cell == StartOfCell(today_)},
                             {"isSelected", cell == StartOfCell(selected_)},
                             {"isOnPage", !ShowsDays() || cell.month() == date_.month()},
                             {"isAllowed", cell >= StartOfCell(minimum_) && cell <= maximum_}};
    }
    return cells;
}

void CalendarCursor::MoveTo(QDate date) {
    date_ = std::clamp(date, minimum_, maximum_);
    Q_EMIT changed();
}

QDate CalendarCursor::Shifted(QDate date, int cells) const {
    return ShowsDays() ? date.addDays(cells) : unit_ == Unit::Month ? date.addMonths(cells) : date.addYears(cells);
}

QDate CalendarCursor::StartOfCell(QDate date) const {
    return ShowsDays() ? date : QDate(date.year(), unit_ == Unit::Month ? date.month() : 1, 1);
}

QDate CalendarCursor::FirstCell() const {
    // Pages of years start at 1, 13, 25 and so on: 2024 - 2023 % 12 = 2017, so that page runs to
    // 2028.
    if (unit_ == Unit::Year)
        return {date_.year() - (date_.year() - 1) % MonthOrYearCells, 1, 1};
    if (unit_ == Unit::Month)
        return {date_.year(), 1, 1};
    const QDate first(date_.year(), date_.month(), 1);
    // 1 March 2024 is a Friday, 5; with Sunday, 7, as first weekday, (5 - 7 + 7) % 7 = 5 days back
    // gives 25 February.
    return first.addDays(-((first.dayOfWeek() - firstWeekday_ + DaysPerWeek) % DaysPerWeek));
}

QString CalendarCursor::TextOf(QDate cell) const {
    if (unit_ == Unit::Month)
        return language_.standaloneMonthName(cell.month(), QLocale::ShortFormat);
    return QString::number(ShowsDays() ? cell.day() : cell.year());
}

} // namespace Korvid
