#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Korvid {

/// Lets an input finish the edit that has the focus. Belongs to the UI thread.
///
/// Escape in an input leaves the input first (`leave`): its edit ends as after a tap beside it, and the focus rests
/// in it, where a second Escape goes on to the window and closes the page.
class FocusedEdit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    VIEW_INVOKABLE(void, done, () const, DoneImpl())
    void DoneImpl() const;
    /// False where `input` has not the focus, so that the key goes on.
    VIEW_INVOKABLE(bool, leave, (QQuickItem * input) const, LeaveImpl(input))
    bool LeaveImpl(QQuickItem* input) const;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
