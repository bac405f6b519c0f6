#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/OrderedQueue.h"
#include "framework/tasks/TaskCombinators.h"
#include "ui/pages/segments/sections/ISectionModel.h"

#include <chrono>

namespace Korvid {

/// Turns the children of one tab of a script page into its sections and element slots. A section or slot whose id
/// (and, for a section, whose kind) the previous run had is updated in place, so that its models and view-models
/// live on; the others are made anew. Every section, card and footer gets its place from one running counter, which
/// restores the script's order wherever the entries are sorted. The base of the tab model. Belongs to the UI thread.
///
/// It also owns what all pages share: the ordered "modelUpdate" queue, on which the slots' model updates run, and
/// the lock that a page holds while it asks its script for its structure.
class ContentParser : public ObservableObject {
public:
    /// What one run gives, for its subclass to install.
    struct Content {
        Quillmark::ObjectList<ISectionModel> Sections;
        Quillmark::ObjectList<ICustomElementModel> CustomModels;
    };

    /// The tab's sections in content order; a footer stands right after its section.
    virtual Quillmark::ObjectList<ISectionModel> Sections() const { return sections_.Get(); }
    /// Throws JsApiInvalidUsageException for sections that share an id, where the configuration asks for that check,
    /// and then keeps the sections it has. Only the ids that the script gave count: not the implicit section's, nor a
    /// footer's.
    virtual void SetSections(Quillmark::ObjectList<ISectionModel> sections);
    /// Every element slot of the tab, in content order.
    virtual Quillmark::ObjectList<ICustomElementModel> CustomModels() const { return customModels_.Get(); }
    /// The same check as SetSections.
    virtual void SetCustomModels(Quillmark::ObjectList<ICustomElementModel> customModels);

    /// One reading of a tab's children, which Apply turns into the tab's content.
    class Reading;

    /// Reads `viewStructure`, an array of snapshots of `{type, props, children}`; null counts as empty. It changes
    /// nothing, so that a page can read all of its tabs before it changes any. Throws JsApiInvalidUsageException (or
    /// the error of a section's button or layout) for wrong input.
    std::shared_ptr<Reading> ReadSectionsAndElements(const JsObjectPtr& viewStructure, Task<> pageInitialized) const;
    /// Updates the sections and slots that `reading` kept, for its subclass to install, and queues each slot's model
    /// update, which first waits for the reading's `pageInitialized`. Refuses nothing.
    static Content Apply(Reading& reading);

    /// The longest that a script may take to give a page's or a wizard step's structure, or the page's preprocessing.
    static constexpr std::chrono::seconds StructureLimit{20};

    /// Fails with JsApiInvalidUsageException, which says that `what` has not finished, once `task` has taken longer
    /// than StructureLimit. A page is built under the navigation's lock, and its structure under the lock below: a
    /// promise of the script's that never settles would hold either for good. The task goes on; whatever it touches
    /// later must be its own.
    template <class T>
    static Task<T> WithinStructureLimitAsync(Task<T> task, QString what) {
        const Quillmark::CancellationSource limit;
        limit.CancelAfter(StructureLimit);
        std::exception_ptr failure;
        try {
            co_return co_await Quillmark::WithCancellation(std::move(task), limit.Token());
        } catch (...) {
            failure = std::current_exception();
        }
        // The script's own cancellation or timeout goes on as it is.
        if (limit.IsCancellationRequested())
            failure = TimedOut(what);
        std::rethrow_exception(failure);
    }

    /// Runs `build`, a script's building of a page's or a wizard step's structure, under the lock that every page
    /// shares, so that no two record their queries at once, and within StructureLimit.
    template <class Function>
    static Quillmark::TaskFor<Function> BuildUnderGlobalLockAsync(Function build, QString what) {
        const auto lock = co_await GlobalPageDataUpdateLock().LockAsync();
        co_return co_await WithinStructureLimitAsync(build(), std::move(what));
    }

    /// Queues work on "modelUpdate", as OrderedQueue::Enqueue does.
    template <class Function>
    static Quillmark::TaskFor<Function> EnqueueBackgroundTask(Function function) {
        return ModelUpdateQueue().Enqueue(std::move(function));
    }
    /// Ends when what "modelUpdate" holds now has run. The slot updates that it starts may go on.
    static Task<> WaitForBackgroundQueueAsync();
    /// The same for at most `timeout`: true once the queue has worked off what it held, false when the time ran out
    /// first. The queue goes on either way.
    static Task<bool> WaitForBackgroundQueueAsync(std::chrono::milliseconds timeout);
    /// The slot updates of every page that are queued or running: a slot waits for its page to settle before it
    /// builds its model, so these outlast the queue. Any thread.
    static int SlotUpdatesInFlight();

protected:
    ContentParser();

private:
    static Quillmark::OrderedQueue& ModelUpdateQueue();
    static Quillmark::AsyncMutex& GlobalPageDataUpdateLock();
    static std::exception_ptr TimedOut(const QString& what);
    /// The sections whose ids the script chose, for the duplicate-id check.
    static Quillmark::ObjectList<ISectionModel> NamedByScript(const Quillmark::ObjectList<ISectionModel>& sections);

    Quillmark::Observable<Quillmark::ObjectList<ISectionModel>> sections_;
    Quillmark::Observable<Quillmark::ObjectList<ICustomElementModel>> customModels_;
};

} // namespace Korvid
