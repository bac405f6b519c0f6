#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QObject>

#include <qqml.h>

class QQuickItem;

namespace Korvid {

/// `AutoFocus.isEnabled: true` gives an item the keyboard each time it appears in a window, but not at the moment of
/// being switched on. Belongs to the UI thread.
class AutoFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Korvid::AutoFocus)
    Q_PROPERTY(bool isEnabled MEMBER isEnabled_ NOTIFY isEnabledChanged)

public:
    explicit AutoFocus(QObject* item);
    static AutoFocus* qmlAttachedProperties(QObject* item) { return new AutoFocus(item); }

Q_SIGNALS:
    void isEnabledChanged();

private:
    void FocusIfShown();

    QQuickItem* const item_;
    bool isEnabled_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
