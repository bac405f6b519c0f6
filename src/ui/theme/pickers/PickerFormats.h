#pragma once

#include "foundation/culture/ICultureService.h"
#include "foundation/services/Service.h"
#include "framework/observables/ViewAccess.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The regional formats that the pickers follow; the invariant ones before start-up has set any. It has no state.
class PickerFormats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Culture FormatCulture() {
        return Service::CultureService.IsSet() ? Service::CultureService->FormatCulture() : Culture();
    }

    VIEW_INVOKABLE(QString, shortTimePattern, () const, FormatCulture().ShortTimePattern())
    /// "AM" and "PM".
    VIEW_INVOKABLE(QStringList, dayPeriods, () const, DayPeriodsImpl())
    QStringList DayPeriodsImpl() const {
        const QLocale locale = FormatCulture().Locale();
        return {locale.amText(), locale.pmText()};
    }
};

} // namespace Korvid
