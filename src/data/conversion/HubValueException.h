#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// A value of a record from the hub that its field cannot hold. It names the record's type, uid and field and what is
/// wrong with the value, so that the office can mend it; its inner error is the conversion's.
class HubValueException : public Exception {
public:
    HubValueException(const QString& type, const QString& uid, const QString& field, std::exception_ptr conversion);

    /// "TimeEntry 'TimeEntry-1', field 'Minutes': 'ninety' is not a whole number.", for the user and the office.
    const QString& Summary() const { return summary_; }
    /// The type of the record, which may differ from that of the answer that holds it.
    const QString& Type() const { return type_; }
    const QString& Uid() const { return uid_; }

    /// The first such error in `error` or in its inner errors; null when there is none.
    static const HubValueException* Find(std::exception_ptr error);

private:
    QString summary_;
    QString type_;
    QString uid_;
};

} // namespace Korvid
