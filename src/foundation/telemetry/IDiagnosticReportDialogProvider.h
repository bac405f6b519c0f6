#pragma once

#include "framework/tasks/Task.h"

#include <QMap>
#include <QString>

namespace Korvid {

/// Opens the page on which the user describes a problem and sends a report. Belongs to the UI thread.
class IDiagnosticReportDialogProvider {
public:
    using ErrorDetails = QMap<QString, QString>;

    virtual ~IDiagnosticReportDialogProvider() = default;

    /// Ends when the page has been closed.
    virtual Task<> ShowDialogAsync(ErrorDetails error, bool demandUserDescription = false) = 0;
};

} // namespace Korvid
