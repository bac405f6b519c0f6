#pragma once

#include "framework/support/FunctionRef.h"

#include <QString>

#include <typeinfo>

class QObject;

namespace Quillmark {

enum class LoggingLevel { Normal, Verbose };

/// The framework's own trace, for debugging: off unless a class is enabled. Lines are Qt messages of the category
/// "quillmark.trace" and start with a number for the object that wrote them. UI thread.
namespace DebugLogger {

/// Enables objects of exactly this class. For a template, its name without arguments enables every instantiation.
void EnableLogging(const QString& fullTypeName, LoggingLevel level);
void EnableLogging(const std::type_info& type, LoggingLevel level);
/// Forgets all classes and objects.
void DisableLogging();

/// Calls `message` only if the line is written.
void WriteLine(const QObject& caller, LoggingLevel level, FunctionRef<QString()> message);

} // namespace DebugLogger
} // namespace Quillmark
