/*
 * Converts validation messages to and from text, where a leading marker stands for the severity.
 * Text without a marker becomes an implicit error, which is written back without one. One marker
 * table serves both directions, so the two stay in step.
 */
#include "framework/observables/ValidationMessage.h"

#include "framework/errors/Exception.h"

#include <QStringList>

namespace Quillmark {
namespace {

constexpr std::pair<ValidationSeverity, QStringView> Markers[] = {
    {ValidationSeverity::Info, ValidationMessage::InfoMarker},
    {ValidationSeverity::Warning, ValidationMessage::WarningMarker},
    {ValidationSeverity::Error, ValidationMessage::ErrorMarker},
};

} // namespace

ValidationMessage ValidationMessage::Parse(const QString& text) {
    for (const auto& [severity, marker] : Markers) {
        // The marker must be the very first characters; after a leading space it stays part of an
        // implicit error's text.
        if (text.startsWith(marker))
            return {severity, text.sliced(MarkerLength)};
    }
    return {ValidationSeverity::ImplicitError, text};
}

QList<ValidationMessage> ValidationMessage::ParseMultiple(const QString& text) {
    QList<ValidationMessage> messages;
    // Blank lines are kept as empty messages, so an empty text gives a list of one, not an empty
    // list.
    for (const QString& line : text.split(Separator))
        messages.append(Parse(line.trimmed()));
    return messages;
}

QString ValidationMessage::ToString() const {
    if (Severity == ValidationSeverity::ImplicitError)
        return Message;
    for (const auto& [severity, marker] : Markers) {
        if (severity == Severity)
            return marker.toString() + Message;
    }
    throw ArgumentOutOfRangeException(u"Severity"_s, u"A validation message without a severity has no text form."_s);
}

bool ValidationMessage::IsEmpty() const {
    switch (Severity) {
    case ValidationSeverity::Info:
    case ValidationSeverity::Warning:
    case ValidationSeverity::Error:
        // A marked severity counts as a message even when its text is empty.
        return false;
    case ValidationSeverity::ImplicitError:
        return Message.isEmpty();
    default:
        return true;
    }
}

} // namespace Quillmark
