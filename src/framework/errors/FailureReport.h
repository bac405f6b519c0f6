#pragma once

#include <QString>

#include <exception>
#include <source_location>

namespace Quillmark {

/// Logs an error that has no caller to go to. The framework lies below the logger, so this goes through Qt's message
/// handler, as a critical message of the category "quillmark".
void ReportFailure(const QString& what, const std::exception_ptr& error,
                   std::source_location where = std::source_location::current());

} // namespace Quillmark
