#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A synchronization failed; the assessment tells the scheduler whether trying again can help.
class SynchronizationException : public Exception {
public:
    enum class DurationAssessment { Temporary, Permanent, AuthenticationRequired };

    /// Takes the message as it is.
    SynchronizationException(DurationAssessment assessment, QString message, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)), assessment_(assessment) {}

    static SynchronizationException New(const QString& message, std::exception_ptr inner = nullptr) {
        return {DurationAssessment::Temporary, u"SynchronizationManager Error: "_s + message, std::move(inner)};
    }

    DurationAssessment Assessment() const { return assessment_; }

private:
    DurationAssessment assessment_;
};

} // namespace Korvid
