/*
 * Picks at most one fault for a request. TakeFor first looks through the scripted entries in the
 * order they were added and makes a random draw only if none applies. One mutex guards all of the
 * script's state; TakeScripted and Draw run under the lock that TakeFor holds, so they must not
 * take it themselves.
 */
#include "devhub/faults/FaultScript.h"

#include "devhub/Paths.h"
#include "devhub/hub/HubError.h"

#include <QRandomGenerator>

namespace DevHub {
namespace {

// The inner draw gives 4 to 15, so the offset stays below a power of two between 16 and 32768; a
// 10, for example, allows 0 to 1023. The order and number of the faults below decide what a seed
// leads to, so changing the list changes the outcome of known seeds.
Fault RecoverableFault(QRandomGenerator& random, bool isQuery) {
    // Small and large offsets are equally likely: most answers are short, and their heads are the delicate part.
    const qint64 offset = random.bounded(1 << random.bounded(4, 16));
    std::vector faults{Fault::Status(204),
                       Fault::Status(500),
                       Fault::Status(502, "<h1>Bad Gateway</h1>", "text/html"),
                       Fault::Status(503),
                       Fault::Status(504).AfterProcessing(),
                       Fault::HubError(401, HubErrorCode::AccessDenied),
                       Fault::Disconnect(),
                       Fault::Disconnect().AfterProcessing(),
                       Fault::CutOff(offset),
                       Fault::Slow(4096, std::chrono::milliseconds(5))};
    // These three keep the normal status and spoil only the content, so they are left to queries.
    // The choice is then among 13 faults instead of 10.
    if (isQuery)
        faults.insert(faults.end(), {Fault::Truncated(offset), Fault::Garbled(offset), Fault::Unfinished()});
    return faults[random.bounded(quint32(faults.size()))];
}

} // namespace

bool RequestFilter::Matches(const Request& request) const {
    const bool isPrefix = Path.endsWith(u'*');
    // "/a*" matches whatever starts with "/a", including "/a" itself.
    return (Path.isEmpty() || Path == request.Path || (isPrefix && request.Path.startsWith(Path.chopped(1)))) &&
           (Type.isEmpty() || Type == request.QueriedType());
}

void FaultScript::Next(RequestFilter filter, Fault fault, int times) {
    const std::scoped_lock lock(mutex_);
    entries_.push_back({std::move(filter), std::move(fault), times});
}

void FaultScript::Always(RequestFilter filter, Fault fault) {
    // Next takes the lock, so taking it here as well would deadlock.
    Next(std::move(filter), std::move(fault), std::numeric_limits<int>::max());
}

void FaultScript::AtRandom(quint32 seed, double probability) {
    const std::scoped_lock lock(mutex_);
    seed_ = seed;
    probability_ = probability;
    // Each series starts again at its first request, so calling this with the same seed repeats
    // the same run.
    drawCounts_.clear();
}

// The count of applied faults is kept.
void FaultScript::Clear() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
    probability_ = 0;
}

int FaultScript::AppliedCount() const {
    const std::scoped_lock lock(mutex_);
    return appliedCount_;
}

std::optional<Fault> FaultScript::TakeFor(const Request& request) {
    const std::scoped_lock lock(mutex_);
    std::optional<Fault> fault = TakeScripted(request);
    if (!fault)
        fault = Draw(request);
    appliedCount_ += fault.has_value();
    return fault;
}

std::optional<Fault> FaultScript::TakeScripted(const Request& request) {
    for (Entry& entry : entries_) {
        // Used-up entries stay in the list and are passed over.
        if (entry.Remaining > 0 && entry.Filter.Matches(request)) {
            --entry.Remaining;
            return entry.What;
        }
    }
    return std::nullopt;
}

std::optional<Fault> FaultScript::Draw(const Request& request) {
    const bool isQuery = request.Path == Paths::HubData;
    if (probability_ == 0 || !(isQuery || request.Path == Paths::Modifications))
        return std::nullopt;
    const QString series = request.Path + request.QueriedType();
    // Each request gets a generator of its own, seeded with its position in its series, so
    // requests for other paths or types do not shift its fate. The position advances even when no
    // fault results.
    const quint32 seeds[] = {seed_, qChecksum(series.toUtf8()), drawCounts_[series]++};
    QRandomGenerator random(seeds);
    // The number drawn is below 1, so a probability of 1 always gives a fault.
    if (random.generateDouble() >= probability_)
        return std::nullopt;
    return RecoverableFault(random, isQuery);
}

} // namespace DevHub
