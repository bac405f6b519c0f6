/*
 * Hands each event to Qt and catches whatever a handler throws, ending the process when the logger
 * returns false for it.
 */
#include "app/GuardedApplication.h"

#include "foundation/logging/Logger.h"

namespace Korvid {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        if (!Logger::LogNativeException(std::current_exception(), MessageOf(std::current_exception())))
            std::abort();
        return true;
    }
}

} // namespace Korvid
