#pragma once

#include "framework/support/Prelude.h"

#include <QList>

namespace Quillmark {

/// `ImplicitError` is the severity of a text without a marker.
enum class ValidationSeverity { Info = 1, Warning = 2, ImplicitError = 3, Error = 4, None = -1 };

/// A text with a severity, which its one-line form carries as a leading marker. A value.
struct ValidationMessage {
    static constexpr QStringView InfoMarker = u"(i) ";
    static constexpr QStringView WarningMarker = u"/!\\ ";
    static constexpr QStringView ErrorMarker = u"(X) ";
    static constexpr char16_t Separator = u'\f';

    QString Message;
    ValidationSeverity Severity = ValidationSeverity::Error;

    static ValidationMessage Parse(const QString& text);
    static QList<ValidationMessage> ParseMultiple(const QString& text);
    /// Throws for the severity `None`.
    QString ToString() const;

    bool operator==(const ValidationMessage&) const = default;
};

} // namespace Quillmark
