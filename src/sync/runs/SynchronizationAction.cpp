/*
 * Turns an action into its display text; a number without a case, such as 2, comes out as that
 * number, here "2".
 */
#include "sync/runs/SynchronizationAction.h"

#include "framework/support/Prelude.h"

namespace Korvid {

QString NameOf(SynchronizationAction action) {
    switch (action) {
    case SynchronizationAction::Delta:
        return u"Delta"_s;
    case SynchronizationAction::Full:
        return u"Full"_s;
    case SynchronizationAction::SendModifications:
        return u"SendModifications"_s;
    }
    return QString::number(static_cast<int>(action));
}

} // namespace Korvid
