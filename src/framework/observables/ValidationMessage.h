#pragma once

#include "framework/support/Format.h"

#include <QList>

namespace Quillmark {

/// `ImplicitError` is the severity of a text without a marker.
enum class ValidationSeverity { Info = 1, Warning = 2, ImplicitError = 3, Error = 4, None = -1 };

/// A text with a severity, which its one-line form carries as a leading marker. A value.
struct ValidationMessage {
    static constexpr QStringView InfoMarker = u"(i) ";
    static constexpr QStringView WarningMarker = u"/!\\ ";
    static constexpr QStringView ErrorMarker = u"(X) ";
    static constexpr qsizetype MarkerLength = 4;
    /// Between the messages of one text.
    static constexpr char16_t Separator = u'\f';

    /// The message of no error: empty, without a marker.
    ValidationMessage() = default;
    /// An error.
    explicit ValidationMessage(QString message) : Message(std::move(message)), Severity(ValidationSeverity::Error) {}
    ValidationMessage(ValidationSeverity severity, QString message) : Message(std::move(message)), Severity(severity) {}

    /// An error whose text fills "{0}", "{1}" ... of `format` with the arguments in their order.
    template <class First, class... Rest>
    ValidationMessage(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : ValidationMessage(ValidationSeverity::Error, format, std::forward<First>(first),
                            std::forward<Rest>(rest)...) {}

    template <class First, class... Rest>
    ValidationMessage(ValidationSeverity severity, fmt::format_string<First, Rest...> format, First&& first,
                      Rest&&... rest)
        : Message(Quillmark::Format(format, std::forward<First>(first), std::forward<Rest>(rest)...)),
          Severity(severity) {}

    QString Message;
    ValidationSeverity Severity = ValidationSeverity::ImplicitError;

    static ValidationMessage Parse(const QString& text);
    /// The messages between the separators, each read without the blanks around it.
    static QList<ValidationMessage> ParseMultiple(const QString& text);
    /// Throws for the severity `None`.
    QString ToString() const;
    /// Whether it reports nothing: its one-line form is empty, or it has none.
    bool IsEmpty() const;

    bool operator==(const ValidationMessage&) const = default;
};

} // namespace Quillmark
