#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Lets an input finish the edit that has the focus. Belongs to the UI thread.
class FocusedEdit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    VIEW_INVOKABLE(void, done, () const, DoneImpl())
    void DoneImpl() const;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
