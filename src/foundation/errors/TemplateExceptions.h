#pragma once

#include "framework/errors/Exception.h"

#include <QStringList>

namespace Korvid {

/// No view is registered for a view-model's type or any of its bases.
class NoDataTemplateMatchException : public Exception {
public:
    NoDataTemplateMatchException(const QString& attemptedMatch, QStringList typeNamesExamined)
        : Exception(Format("Could not find a template for type [{}]", attemptedMatch)),
          attemptedMatch_(attemptedMatch),
          typeNamesExamined_(std::move(typeNamesExamined)) {}

    const QString& AttemptedMatch() const { return attemptedMatch_; }
    const QStringList& TypeNamesExamined() const { return typeNamesExamined_; }

private:
    QString attemptedMatch_;
    QStringList typeNamesExamined_;
};

/// A template created something that cannot be shown.
class InvalidVisualObjectException : public Exception {
public:
    InvalidVisualObjectException(const QString& inflatedType, const QString& memberName)
        : Exception(Format("Invalid template inflated in {}. Datatemplates must inflate to Item (and subclasses).\n"
                           "Actual Type received: [{}]",
                           memberName, inflatedType)),
          inflatedType_(inflatedType),
          memberName_(memberName) {}

    const QString& InflatedType() const { return inflatedType_; }
    const QString& MemberName() const { return memberName_; }

private:
    QString inflatedType_;
    QString memberName_;
};

} // namespace Korvid
