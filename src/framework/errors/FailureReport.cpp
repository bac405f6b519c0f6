#include "framework/errors/FailureReport.h"

#include "framework/errors/Exception.h"

#include <QDebug>

namespace Quillmark {

void ReportFailure(const QString& what, const std::exception_ptr& error, std::source_location where) {
    QMessageLogger(where.file_name(), static_cast<int>(where.line()), where.function_name(), "quillmark")
            .critical()
            .noquote()
        << what << Describe(error);
}

} // namespace Quillmark
