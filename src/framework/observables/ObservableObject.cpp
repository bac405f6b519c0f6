#include "framework/observables/ObservableObject.h"

#include "framework/contracts/DebugLogger.h"
#include "framework/support/Format.h"

#include <QJSEngine>
#include <QPointer>

namespace Quillmark {

ObservableObject::ObservableObject() {
    // Otherwise QML would delete an object that an invokable function returned to it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

void ObservableObject::Announce(PropertyIdentity property) {
    // A view would answer by reading properties whose fields are already gone.
    if (IsBeingDestroyed())
        return;
    DebugLogger::WriteLine(*this, LoggingLevel::Normal, [&] { return Format("PropertyChanged({})", property.Name); });
    // Most changes reach nobody, such as the new places of a long list's cards that have no view; holding the object
    // for them would cost more than the change itself.
    if (!property.UpdateViews && !PropertyChanged.HasSubscribers())
        return;
    // A handler may release the last owner, or delete an object that is not shared.
    const auto owner = weak_from_this().lock();
    const QPointer<ObservableObject> self(this);
    if (property.UpdateViews)
        property.UpdateViews(this);
    if (self && PropertyChanged.HasSubscribers())
        PropertyChanged.Raise(QString::fromLatin1(property.Name));
}

bool ObservableObject::IsBeingDestroyed() const {
    const auto self = weak_from_this();
    const decltype(self) neverShared;
    return self.expired() && (self.owner_before(neverShared) || neverShared.owner_before(self));
}

} // namespace Quillmark
