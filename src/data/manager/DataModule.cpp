/*
 * Describes the script module for business data as a table that ties each name a script can call
 * to the service that does the work. Queries, writes and the steps of a save go to different
 * services; the module adds no logic of its own beyond passing a token to the start of a save.
 */
#include "data/manager/DataModule.h"

#include "data/manager/DataServices.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

// The entries hold plain pointers into `services`, which must therefore outlive the module.
ScriptModule CreateDataModule(DataServices& services, const CancellationToken& generation) {
    using Queries = BusinessObjectQueries;
    Queries* const queries = &services.Queries;
    // Captured by the lambda for `StartSaveAsync`, which is there to add the generation's token,
    // an argument that the other entries do without. The lambda keeps its own copy of the token.
    SaveTransactions* const saves = &services.Saves;
    return {
        .Name = "data",
        .Wrapper = ":/data/data.js",
        .Methods =
            {
                {"QueryBusinessObjectsByTypeAsync", queries, &Queries::QueryBusinessObjectsByTypeAsync},
                {"QueryBusinessObjectsByTypeAndUidsAsync", queries, &Queries::QueryBusinessObjectsByTypeAndUidsAsync},
                {"QueryBusinessObjectByFilterAsync", queries, &Queries::QueryBusinessObjectByFilterAsync},
                {"UpdateAsync", &services.Update, &UpdateOperation::UpdateAsync},
                {"SetAsync", &services.Links, &LinkOperations::SetAsync},
                {"AddAsync", &services.Links, &LinkOperations::AddAsync},
                {"CreateRootAsync", &services.Create, &CreateOperation::CreateRootAsync},
                {"DeleteAsync", &services.Deletes, &DeleteOperations::DeleteAsync},
                {"RemoveAsync", &services.Deletes, &DeleteOperations::RemoveAsync},
                {"AddNewAttachmentAsync", &services.Attachments, &AttachmentOperations::AddNewAttachmentAsync},
                {"AddExistingAttachmentAsync", &services.Attachments,
                 &AttachmentOperations::AddExistingAttachmentAsync},
                {"StartSaveAsync", [=] { return saves->StartSaveAsync(generation); }},
                {"CommitSaveAsync", saves, &SaveTransactions::CommitSaveAsync},
                {"RollbackSave", saves, &SaveTransactions::RollbackSaveAsync},
                {"EndOfSaveAsync", saves, &SaveTransactions::EndOfSaveAsync},
            },
    };
}

} // namespace Korvid
