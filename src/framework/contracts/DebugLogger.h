#pragma once

#include "framework/support/FunctionRef.h"

#include <QString>

#include <atomic>
#include <typeinfo>

class QObject;

namespace Quillmark {

enum class LoggingLevel { Normal, Verbose };

/// What a change of a collection did, as a line names it.
enum class CollectionAction { Add, Remove, Replace, Move, Reset };

/// The framework's own trace, for debugging: off unless a class is enabled. Lines are Qt messages of the category
/// "quillmark.trace" and start with a number for the object that wrote them. Any thread.
namespace DebugLogger {

namespace Detail {
inline std::atomic<bool> isLoggingEnabled = false;
}

/// Whether any class is enabled. Code on a hot path asks this before it prepares a line.
inline bool IsLoggingEnabled() {
    return Detail::isLoggingEnabled.load(std::memory_order_relaxed);
}

/// Enables objects of exactly this class. For a template, its name without arguments enables every instantiation.
void EnableLogging(const QString& fullTypeName, LoggingLevel level);
void EnableLogging(const std::type_info& type, LoggingLevel level);
template <class Class>
void EnableLogging(LoggingLevel level) {
    EnableLogging(typeid(Class), level);
}
/// Forgets all classes and objects.
void DisableLogging();

/// Calls `message` only if the line is written.
void WriteLine(const QObject& caller, LoggingLevel level, FunctionRef<QString()> message);
/// The same for a caller that is no QObject, of the class `type`. Such a caller calls `Forget` as it ends, so that a
/// later object at its address does not inherit its number.
void WriteLine(const void* caller, const std::type_info& type, LoggingLevel level, FunctionRef<QString()> message);
void Forget(const void* caller);

/// How a line names the change that its caller heard of: "Property 'Name' changed".
QString ToString(const QString& changedProperty);
/// "Collection changed (Action: Add)".
QString ToString(CollectionAction action);

} // namespace DebugLogger
} // namespace Quillmark
