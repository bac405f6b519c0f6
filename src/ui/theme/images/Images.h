#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Turns image names into what a QML `Image` needs; views use it through `AppImage`. Belongs to the UI thread.
class Images : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Empty for an empty name, and for one that ImageConverter refuses, which is logged. A stock key ("stock-Agenda")
    /// stands for its icon.
    /// With `covers`, the image is scaled to cover the requested size instead of fitting into it.
    VIEW_INVOKABLE(QUrl, Address, (const QString& name, const QColor& tint, bool covers, bool isCircular = false) const,
                   AddressImpl(name, tint, covers, isCircular))
    QUrl AddressImpl(const QString& name, const QColor& tint, bool covers, bool isCircular = false) const;
    /// Empty for a web image.
    VIEW_INVOKABLE(QSizeF, NaturalSize, (const QString& name) const, NaturalSizeImpl(name))
    QSizeF NaturalSizeImpl(const QString& name) const;
    VIEW_INVOKABLE(bool, IsEmbedded, (const QString& name) const, IsEmbeddedImpl(name))
    bool IsEmbeddedImpl(const QString& name) const;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
