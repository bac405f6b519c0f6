#include "data/queries/BusinessObjectReader.h"

#include "data/queries/BusinessObjectBuilder.h"
#include "data/queries/ReadRows.h"
#include "data/queries/RecordTree.h"
#include "data/queries/SystemProperties.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DataExceptions.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/TaskCombinators.h"
#include "scripting/engine/ICustomizingEngine.h"

#include <QElapsedTimer>

namespace Korvid {
namespace {

/// Small enough for the stages to overlap and for a batch to stay in the processor's cache, and a multiple of the
/// number of uids that one statement takes.
constexpr std::ptrdiff_t RootsPerBatch = 100;

/// What the database thread needs to finish a batch. It keeps no component alive.
struct BatchTarget {
    std::weak_ptr<ICustomizingEngine> Engine;
    std::shared_ptr<Executor> ScriptThread;
    Deferred<IDataAttachments> Attachments;
    std::weak_ptr<const void> Reader;
};

Task<AttachmentFiles> GetAttachmentFilesAsync(const BatchTarget& target, const QStringList& uids) {
    if (uids.isEmpty())
        return TaskFromResult(AttachmentFiles());
    return target.ScriptThread->RunAsync([target, uids] {
        if (target.Reader.expired())
            throw OperationCanceledException();
        return target.Attachments()->GetAttachmentFilesAsync(uids);
    });
}

Task<std::vector<JsObjectPtr>> HandToEngineAsync(const BatchTarget& target, std::vector<ValueMap> records) {
    if (const auto engine = target.Engine.lock())
        return engine->CreateJsObjectsAsync(std::move(records));
    throw OperationCanceledException();
}

Task<LoadedBusinessObjects> CreateObjectsAsync(BatchTarget target, RecordTree tree) {
    const AttachmentFiles files = co_await GetAttachmentFilesAsync(target, tree.AttachmentUids());
    // Building and encoding take as long as reading, so the pool does them while this thread reads the next batch.
    // The rows stay until the objects exist, to be freed here: freed on the pool, they would hold up this thread's
    // allocations of the next rows. The work ends before its task does, so it may refer to this frame.
    LoadedBusinessObjects objects;
    std::vector<JsObjectPtr> handles = co_await Executor::Pool()->RunAsync([&target, &tree, &files, &objects] {
        // A root that cannot be read has no object.
        std::vector<ValueMap> records = BuildBusinessObjects(tree, files);
        for (const ValueMap& record : records)
            objects.push_back({record[SystemProperties::Uid].AsString(), nullptr});
        return HandToEngineAsync(target, std::move(records));
    });
    for (size_t index = 0; index < objects.size(); ++index)
        objects[index].Object = std::move(handles[index]);
    co_return objects;
}

} // namespace

Task<LoadedBusinessObjects> BusinessObjectReader::ReadAsync(QString businessName, std::optional<QStringList> rootUids,
                                                            CancellationToken token) {
    thread_.Check();
    QElapsedTimer watch;
    watch.start();
    const auto findRoot = [businessName](const RowReader& rows) -> auto& {
        return *rows.Model().GetBusinessDefinition(businessName).Root;
    };
    try {
        LoadedBusinessObjects objects = co_await ReadInBatchesAsync(findRoot, rootUids, ReadTiming::WhenSettled, token);
        Log::LogInfo("Fetched '{}' business object(s) / view instances of type '{}' in {}ms", objects.size(),
                     businessName, watch.elapsed());
        co_return objects;
    } catch (...) {
        RethrowAsFailedQuery(rootUids ? Format("Failed to query business object of type '{}' with root uids [{}]",
                                               businessName, Excerpt(rootUids->join(u',')))
                                      : Format("Failed to query business objects of type '{}'", businessName));
    }
}

Task<LoadedBusinessObjects> BusinessObjectReader::ReadPlaceAsync(std::shared_ptr<const BaseObjectDefinition> definition,
                                                                 std::optional<QStringList> rootUids,
                                                                 CancellationToken token) {
    thread_.Check();
    return ReadInBatchesAsync([definition](const RowReader&) -> auto& { return *definition; }, std::move(rootUids),
                              ReadTiming::AtOnce, std::move(token));
}

Task<QStringList> BusinessObjectReader::ReadUidsAsync(QString businessName, QString filterJson, ValueList additions) {
    thread_.Check();
    const auto read = [=](const RowReader& rows) {
        return rows.QueryUidsByFilter(rows.Model().GetBusinessDefinition(businessName, true), filterJson, additions);
    };
    return ReadRowsAsync(dependencies_.Database, read, ReadTiming::WhenSettled);
}

Task<LoadedBusinessObjects> BusinessObjectReader::ReadInBatchesAsync(PlaceFinder findPlace,
                                                                     std::optional<QStringList> rootUids,
                                                                     ReadTiming timing, CancellationToken token) {
    const BatchTarget target{dependencies_.Engine, dependencies_.Engine->ScriptThread(), dependencies_.Attachments,
                             Lifetime()};
    const auto read = [=](const RowReader& rows) {
        const BaseObjectDefinition& place = findPlace(rows);
        std::vector<Task<LoadedBusinessObjects>> batches;
        RecordTree::ReadRootsInBatches(
            rows, place, rootUids, RootsPerBatch,
            [&](std::vector<DatabaseRecord> roots) {
                batches.push_back(CreateObjectsAsync(target, RecordTree::Read(rows, place, std::move(roots), token)));
            },
            token);
        return batches;
    };

    LoadedBusinessObjects objects;
    for (LoadedBusinessObjects& batch : co_await WhenAll(co_await ReadRowsAsync(dependencies_.Database, read, timing)))
        std::ranges::move(batch, std::back_inserter(objects));
    co_return objects;
}

void RethrowAsFailedQuery(const QString& logMessage) {
    const std::exception_ptr error = std::current_exception();
    if (IsCancellation(error))
        throw;
    Log::LogErrorException(error, logMessage);
    // The reason goes to the script too: mostly it is the script's mistake, a field or a type that the model lacks.
    throw DataManagerException::New(
        u"Cannot query business objects. "_s + Excerpt(MessageOf(error), MessageExcerptLength), error);
}

} // namespace Korvid
