#pragma once

#include "foundation/values/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace Korvid {

/// One parameter that a report template asks for, with the values offered for it.
struct ReportParameter {
    QString Description;
    QStringList Values;
};

/// A report template as a package describes it. Part of the report vocabulary; the report module's operations take
/// plain texts and do not use it.
struct ReportTemplate {
    QString Author;
    QString Email;
    QString Engine;
    Value Options;
    QList<ReportParameter> Parameters;
    QString Path;

    void SetPath(QString path) { Path = std::move(path); }
};

/// The keys of a report template as a script object.
struct IJsReportTemplate {
    static constexpr std::array<const char*, 6> Keys{"path", "email", "author", "engine", "options", "parameters"};
};

} // namespace Korvid
