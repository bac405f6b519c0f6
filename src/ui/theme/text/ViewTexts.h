#pragma once

#include "framework/observables/ViewAccess.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The `Texts` singleton: `text: Texts.general("Cancel")`. Further arguments fill "{0}" to "{2}". Belongs to the UI
/// thread.
class ViewTexts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Texts)
    QML_SINGLETON

public:
    VIEW_INVOKABLE(QString, general,
                   (const QString& key, const QVariant& first = {}, const QVariant& second = {},
                    const QVariant& third = {}) const,
                   GeneralImpl(key, first, second, third))
    QString GeneralImpl(const QString& key, const QVariant& first = {}, const QVariant& second = {},
                        const QVariant& third = {}) const;
};

} // namespace Korvid
