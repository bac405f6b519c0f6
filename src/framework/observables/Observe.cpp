#include "framework/observables/Observe.h"

#include "framework/errors/FailureReport.h"
#include "framework/observables/Untracked.h"

namespace Quillmark {

Subscription Observer::Start(std::shared_ptr<Observer> observer, bool reportFirstValue) {
    try {
        const Untracked untracked;
        observer->Update(reportFirstValue);
    } catch (...) {
        ReportFailure(u"An observer failed."_s, std::current_exception());
    }
    return Subscription([observer] { observer->isEnded_ = true; });
}

void Observer::Notify() {
    // The handler may end the subscription. No owner is left while the handler's captures are being destroyed.
    if (const auto self = weak_from_this().lock(); self && !isEnded_)
        Update(true);
}

} // namespace Quillmark
