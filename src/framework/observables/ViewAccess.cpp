#include "framework/observables/ViewAccess.h"

#include "framework/errors/FailureReport.h"
#include "framework/observables/Untracked.h"
#include "framework/support/Format.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimerEvent>

namespace Quillmark {
namespace {

/// Holds released objects until the deferred deletions that were posted before them have run.
class ReleasedObjects final : public QObject {
public:
    ReleasedObjects(QObject* parent, std::vector<std::shared_ptr<QObject>> objects)
        : QObject(parent), objects_(std::move(objects)) {}

private:
    std::vector<std::shared_ptr<QObject>> objects_;
};

/// Holds objects until the event loop's next turn, and then until the views' own deferred deletions have run: views
/// delete their items with deleteLater, which a timer that is due may overtake. Deferred deletions run in the order of
/// posting, so the objects go once the items that were let go before the timer fired.
class PendingRelease final : public QObject {
public:
    explicit PendingRelease(QObject* parent) : QObject(parent) {}

    void Add(std::shared_ptr<QObject> object) {
        if (objects_.empty())
            startTimer(0);
        objects_.push_back(std::move(object));
    }

private:
    void timerEvent(QTimerEvent* event) override {
        killTimer(event->timerId());
        (new ReleasedObjects(parent(), std::exchange(objects_, {})))->deleteLater();
    }

    std::vector<std::shared_ptr<QObject>> objects_;
};

} // namespace

void RunForView(const char* property, FunctionRef<void()> access) {
    try {
        const Untracked untracked;
        access();
    } catch (...) {
        ReportFailure(Format("The property {} failed.", property), std::current_exception());
    }
}

void ReportViewCallFailure(const char* className, const char* function, const std::exception_ptr& error) {
    ReportFailure(Format("{}::{} failed.", className, function), error);
}

void ReleaseAfterViews(std::shared_ptr<QObject> object) {
    static QPointer<PendingRelease> pending;
    if (!object || !QCoreApplication::instance())
        return;
    if (!pending)
        pending = new PendingRelease(QCoreApplication::instance());
    pending->Add(std::move(object));
}

void ShownObject::Hold(std::shared_ptr<QObject> object) {
    if (object != object_)
        ReleaseAfterViews(std::exchange(object_, std::move(object)));
}

} // namespace Quillmark
