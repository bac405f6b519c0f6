#pragma once

#include "framework/observables/ViewAccess.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Lets a control change a property that its user may have bound. It has no state.
class TwoWay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Unlike an assignment in QML, this leaves the property's binding in place.
    VIEW_INVOKABLE(void, set, (QObject * control, const QString& property, const QJSValue& value) const,
                   SetImpl(control, property, value))
    void SetImpl(QObject* control, const QString& property, const QJSValue& value) const {
        // Converting an object would copy it.
        control->setProperty(property.toUtf8(), value.isObject() ? QVariant::fromValue(value) : value.toVariant());
    }
};

} // namespace Korvid
