#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Korvid {

/// Lets an edit's view move the focus of its input when the model asks, at the event loop's next turn, so that a
/// request from inside a focus change does not fight it. Belongs to the UI thread.
class EditFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// A read-only edit takes no focus.
    VIEW_INVOKABLE(void, focus, (QQuickItem * input, bool readOnly) const, FocusImpl(input, readOnly))
    void FocusImpl(QQuickItem* input, bool readOnly) const;
    VIEW_INVOKABLE(void, unfocus, (QQuickItem * input) const, UnfocusImpl(input))
    void UnfocusImpl(QQuickItem* input) const;
    /// Selects an entry's whole text, so that typing replaces it.
    VIEW_INVOKABLE(void, selectAll, (QQuickItem * entry) const, SelectAllImpl(entry))
    void SelectAllImpl(QQuickItem* entry) const;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
