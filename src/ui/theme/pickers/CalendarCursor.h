#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A place in the calendar and the page around it: the days of its month, the months of its year, or twelve years.
/// Dates are ISO texts ("2024-03-02"), which no time zone can shift on their way through a view. Belongs to the UI
/// thread.
class CalendarCursor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    VIEW_PROPERTY(QString, date, Date, NOTIFY changed)
    VIEW_PROPERTY(bool, showsDays, ShowsDays, NOTIFY changed)
    VIEW_PROPERTY(QString, title, Title, NOTIFY changed)
    VIEW_PROPERTY(QStringList, weekdays, Weekdays, NOTIFY changed)
    /// Maps of `date`, `text`, `isCursor`, `isToday`, `isSelected`, `isOnPage` and `isAllowed`.
    VIEW_PROPERTY(QVariantList, cells, Cells, NOTIFY changed)

public:
    /// Shows the days around `date`, or around today without one.
    VIEW_INVOKABLE(void, Reset, (const QString& date, bool isSelected, const QString& minimum, const QString& maximum),
                   ResetImpl(date, isSelected, minimum, maximum))
    void ResetImpl(const QString& date, bool isSelected, const QString& minimum, const QString& maximum);
    VIEW_INVOKABLE(void, MoveByCells, (int count), MoveTo(Shifted(date_, count)))
    VIEW_INVOKABLE(void, MoveByPages, (int count), MoveByPagesImpl(count))
    void MoveByPagesImpl(int count);
    VIEW_INVOKABLE(void, ZoomOut, (), ZoomOutImpl())
    void ZoomOutImpl();
    VIEW_INVOKABLE(void, ZoomInto, (const QString& date), ZoomIntoImpl(date))
    void ZoomIntoImpl(const QString& date);

    QString Date() const { return date_.toString(Qt::ISODate); }
    bool ShowsDays() const { return unit_ == Unit::Day; }
    QString Title() const;
    QStringList Weekdays() const;
    QVariantList Cells() const;

Q_SIGNALS:
    void changed();

private:
    /// What one cell stands for.
    enum class Unit { Day, Month, Year };

    void MoveTo(QDate date);
    QDate Shifted(QDate date, int cells) const;
    QDate StartOfCell(QDate date) const;
    QDate FirstCell() const;
    QString TextOf(QDate cell) const;

    Unit unit_ = Unit::Day;
    QDate date_;
    QDate selected_;
    QDate today_;
    QDate minimum_;
    QDate maximum_;
    QLocale language_;
    Qt::DayOfWeek firstWeekday_ = Qt::Monday;
};

} // namespace Korvid
