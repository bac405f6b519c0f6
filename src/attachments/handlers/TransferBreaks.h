#pragma once

#include "framework/support/Prelude.h"

#include <QHash>
#include <QString>

#include <exception>

namespace Korvid {

/// What an upload that broke off without an outcome means; the one place that decides it, for one run of the upload
/// worker. UI thread.
///
/// A network that is away only makes the queue wait, in its order, and counts against no file: the device says it
/// has none, nothing answers at the hub's address, or a second file breaks off before the hub has answered anything
/// since the first. A file that breaks off is set aside until the next wait, so that the files behind it go first;
/// when one of them gets an answer from the hub, the break was that file's, and after `Limit` such breaks it fails
/// as an `Error` would.
class TransferBreaks {
public:
    /// Breaks that the hub's answers to other transfers show to be the file's own, before it fails.
    static constexpr int Limit = 3;

    enum class Meaning {
        /// The files behind it go first.
        FileBrokeOff,
        /// The queue waits for the network.
        NetworkAway,
    };

    /// A file whose breaks reached the limit, and what ended its last one.
    struct Failed {
        QString Uid;
        QString Cause;
    };

    /// `error` ended the transfer of `uid` before it had an outcome.
    Meaning BrokeOff(const QString& uid, const std::exception_ptr& error);
    /// The hub answered the transfer of `uid`, whatever it said. Gives the files whose breaks reached the limit with
    /// it, and forgets them, as it forgets `uid`.
    QList<Failed> Answered(const QString& uid);
    /// Broke off since the last wait: it waits for the next one.
    bool IsSetAside(const QString& uid) const;
    bool HasSetAside() const;
    /// After a wait, each file is tried again in its place; a break that no answer followed counts for none.
    void Waited();

private:
    struct Breaks {
        int Counted = 0;
        bool IsSetAside = false;
        /// No answer came since it broke off.
        bool IsUnanswered = false;
        QString Cause;
    };

    QHash<QString, Breaks> files_;
};

} // namespace Korvid
