#pragma once

#include "framework/events/Event.h"
#include "framework/observables/Properties.h"
#include "framework/observables/Untracked.h"
#include "framework/tasks/LifetimeBound.h"

#include <QObject>

#include <memory>

namespace Quillmark {

/// The base of every model and view-model, whose properties are declared with the macros of Properties.h. It belongs
/// to the UI thread, is created with `Make`, and is never owned by QML.
class ObservableObject : public QObject, public LifetimeBound, public std::enable_shared_from_this<ObservableObject> {
    Q_OBJECT

public:
    /// Carries the name of whichever property changed. To follow a particular one, use `Observe`.
    Event<QString> PropertyChanged;

protected:
    ObservableObject();

private:
    friend ChangeSource;

    void Announce(PropertyIdentity property);
    bool IsBeingDestroyed() const;
};

/// A further owner of `object`, with its type: `Shared(this)`. Not for constructors and destructors.
template <class Type>
std::shared_ptr<Type> Shared(Type* object) {
    return std::shared_ptr<Type>(object->shared_from_this(), object);
}

} // namespace Quillmark
