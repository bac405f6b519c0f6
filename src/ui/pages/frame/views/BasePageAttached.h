#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

class BasePage;

/// `BasePage.headerBackgroundColor` for the views inside a page, such as its header. Belongs to the UI thread.
class BasePageAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_PROPERTY(QColor, headerBackgroundColor, HeaderBackgroundColor, NOTIFY headerBackgroundColorChanged)

public:
    explicit BasePageAttached(QObject* owner);

    QColor HeaderBackgroundColor() const;

Q_SIGNALS:
    void headerBackgroundColorChanged();

private:
    void FindPage();

    QPointer<BasePage> page_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
