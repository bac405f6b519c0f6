#pragma once

#include "attachments/handlers/AttachmentHandlers.h"
#include "foundation/queue/ConcurrentQueue.h"
#include "framework/support/Prelude.h"

#include <QHash>
#include <QString>

#include <exception>

namespace Korvid {

/// What a transfer that broke off without an outcome means; the one place that decides it, for a queue's worker
/// across its runs in one session, uploads and downloads alike. A time-out of the client is such a break too. UI
/// thread.
///
/// A network that is away only makes the queue wait, in its order, and counts against no file: the device says it
/// has none, nothing answers at the hub's address, or a second file breaks off before the hub has answered anything
/// since the first. A file that breaks off is set aside until the next wait, so that the files behind it go first.
/// Its break counts against it once the hub is shown to be there: at once when the hub had answered its transfer
/// before the break (`TransferBrokeOffException`), else when another file gets an answer. A counted break is on the
/// file's card, and after `Limit` of them it fails and goes last. Set aside behind files that go first, it waits as a
/// queued file does; a queue that waits keeps its first file as it was. A synchronization stops the download queue
/// and its adoption starts it again, each minute: the counted breaks outlive the run, so that they reach `Limit`.
class TransferBreaks {
public:
    using Queue = ReadOnlyConcurrentQueue<std::shared_ptr<AttachmentHandler>>;

    /// Breaks that the hub's answers to other transfers show to be the file's own, before it fails.
    static constexpr int Limit = 3;

    enum class Next {
        /// The files behind it go first, or it is gone from its queue anyway.
        GoOn,
        /// The queue waits for the network.
        Wait,
    };

    /// A file whose break has just been counted against it, and what ended its last one.
    struct Counted {
        QString Uid;
        QString Cause;
        /// Its breaks reached `Limit`: it fails, and is forgotten here.
        bool IsFailed = false;
    };

    struct Verdict {
        Next Then = Next::GoOn;
        QList<Counted> Counted;
    };

    /// `error` ended the transfer of `handler` from `queue` before it had an outcome. Logs it as an unexpected error,
    /// with what it means beside it, and sets a handler that other files pass back to waiting; one that `handlers` no
    /// longer keeps or that left `queue` meanwhile counts for nothing.
    Verdict BrokeOff(const std::shared_ptr<AttachmentHandler>& handler, const AttachmentHandlers& handlers,
                     const Queue& queue, const std::exception_ptr& error);
    /// The hub answered the transfer of `uid`, whatever it said: the breaks that no answer had followed count. Gives
    /// them, and forgets `uid`.
    QList<Counted> Answered(const QString& uid);
    /// Broke off since the last wait: it waits for the next one.
    bool IsSetAside(const QString& uid) const;
    bool HasSetAside() const;
    /// After a wait, each file is tried again in its place; a break that no answer followed counts for none.
    void Waited();
    /// A run of the worker begins: as after a wait, and the breaks of another `session` than the last run's are
    /// forgotten.
    void Begin(int session);

private:
    struct Breaks {
        int Counted = 0;
        bool IsSetAside = false;
        /// No answer came since it broke off.
        bool IsUnanswered = false;
        QString Cause;
    };

    /// Sets the file aside, unless the break shows that the network is away; whether it did.
    bool SetAside(const QString& uid, const std::exception_ptr& error, const QString& cause);
    /// Counts the breaks that no answer had followed, but that of `except`.
    QList<Counted> CountUnanswered(const QString& except);
    /// Counts one break of `uid`'s.
    Counted Count(const QString& uid);
    /// Another file of `queue` than `handler` is not set aside, and goes before it.
    bool HasOtherToTry(const std::shared_ptr<AttachmentHandler>& handler, const Queue& queue) const;

    QHash<QString, Breaks> files_;
    int session_ = 0;
};

} // namespace Korvid
