#pragma once

#include "devhub/faults/Fault.h"
#include "devhub/http/Request.h"

#include <mutex>
#include <vector>

namespace DevHub {

/// Picks requests by one of `Paths`, or by the start of a path that ends in "*", and hub-data queries also by their
/// type. What is empty matches everything.
struct RequestFilter {
    RequestFilter(QString path = {}, QString type = {}) : Path(std::move(path)), Type(std::move(type)) {}

    bool Matches(const Request& request) const;

    QString Path;
    QString Type;
};

/// Decides which requests meet a fault. Any thread may call it.
class FaultScript {
public:
    /// For the next `times` matching requests. Where several entries match, the oldest is used up first.
    void Next(RequestFilter filter, Fault fault, int times = 1);
    void Always(RequestFilter filter, Fault fault);
    /// Spoils that share of the hub-data queries and uploads, in ways that a client must get over by trying again.
    /// The same seed gives the n-th request for a path and type the same fate, however the requests interleave.
    void AtRandom(quint32 seed, double probability);
    /// Ends the random faults too.
    void Clear();
    int AppliedCount() const;

    std::optional<Fault> TakeFor(const Request& request);

private:
    struct Entry {
        RequestFilter Filter;
        Fault What;
        int Remaining;
    };

    std::optional<Fault> TakeScripted(const Request& request);
    std::optional<Fault> Draw(const Request& request);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    quint32 seed_ = 0;
    double probability_ = 0;
    QMap<QString, quint32> drawCounts_;
    int appliedCount_ = 0;
};

} // namespace DevHub
