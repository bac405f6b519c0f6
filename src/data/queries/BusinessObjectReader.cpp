#include "data/queries/BusinessObjectReader.h"

#include "data/queries/BusinessObjectBuilder.h"
#include "data/queries/ReadRows.h"
#include "data/queries/RecordTree.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DataExceptions.h"
#include "foundation/logging/Log.h"
#include "scripting/engine/ICustomizingEngine.h"

#include <QElapsedTimer>

namespace Korvid {

Task<LoadedBusinessObjects> BusinessObjectReader::ReadAsync(QString businessName, std::optional<QStringList> rootUids,
                                                            CancellationToken token) {
    QElapsedTimer watch;
    watch.start();
    const auto read = [=](const RowReader& rows) {
        return RecordTree::Read(rows, *rows.Model().GetBusinessDefinition(businessName).Root, rootUids, token);
    };
    try {
        RecordTree tree = co_await ReadRowsAsync(dependencies_.Database, read, ReadTiming::WhenSettled);
        LoadedBusinessObjects objects = co_await CreateObjectsAsync(std::move(tree), token);
        Log::LogInfo("Fetched '{}' business object(s) / view instances of type '{}' in {}ms", objects.size(),
                     businessName, watch.elapsed());
        co_return objects;
    } catch (...) {
        RethrowAsFailedQuery(rootUids ? Format("Failed to query business object of type '{}' with root uids [{}]",
                                               businessName, rootUids->join(u','))
                                      : Format("Failed to query business objects of type '{}'", businessName));
    }
}

Task<LoadedBusinessObjects> BusinessObjectReader::ReadPlaceAsync(std::shared_ptr<const BaseObjectDefinition> definition,
                                                                 std::optional<QStringList> rootUids,
                                                                 CancellationToken token) {
    const auto read = [=](const RowReader& rows) { return RecordTree::Read(rows, *definition, rootUids, token); };
    co_return co_await CreateObjectsAsync(co_await ReadRowsAsync(dependencies_.Database, read), token);
}

Task<QStringList> BusinessObjectReader::ReadUidsAsync(QString businessName, QString filterJson, ValueList additions) {
    const auto read = [=](const RowReader& rows) {
        return rows.QueryUidsByFilter(rows.Model().GetBusinessDefinition(businessName, true), filterJson, additions);
    };
    return ReadRowsAsync(dependencies_.Database, read, ReadTiming::WhenSettled);
}

Task<LoadedBusinessObjects> BusinessObjectReader::CreateObjectsAsync(RecordTree tree, CancellationToken token) {
    AttachmentFiles files;
    if (const QStringList uids = tree.AttachmentUids(); !uids.isEmpty())
        files = co_await dependencies_.Attachments()->GetAttachmentFilesAsync(uids);
    token.ThrowIfCancellationRequested();

    auto handles = co_await dependencies_.Engine->CreateJsObjectsAsync(BuildBusinessObjects(tree, files));
    LoadedBusinessObjects objects;
    objects.reserve(handles.size());
    for (size_t index = 0; index < handles.size(); ++index)
        objects.push_back({tree.Root.Rows[index].Uid, std::move(handles[index])});
    co_return objects;
}

void RethrowAsFailedQuery(const QString& logMessage) {
    const std::exception_ptr error = std::current_exception();
    if (IsCancellation(error))
        throw;
    Log::LogErrorException(error, logMessage);
    throw DataManagerException::New(u"Cannot query business objects."_s, error);
}

} // namespace Korvid
