#include "framework/errors/FailureReport.h"

#include "framework/errors/Exception.h"
#include "framework/tasks/ApplicationClosing.h"

#include <QDebug>

namespace Quillmark {

void ReportFailure(const QString& what, const std::exception_ptr& error, std::source_location where) {
    const QMessageLogger logger(where.file_name(), static_cast<int>(where.line()), where.function_name(), "quillmark");
    if (ApplicationClosing::IsEndedByClose(error))
        logger.info().noquote() << what << "Ended by the close:" << Describe(error);
    else
        logger.critical().noquote() << what << Describe(error);
}

} // namespace Quillmark
