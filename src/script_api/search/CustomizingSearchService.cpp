#include "script_api/search/CustomizingSearchService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {
namespace {

/// The hits as scripts see them: by type, each with "businessObjectType", "businessObjectUid" and "hits".
ValueMap ToScriptHits(const SearchHitsByType& hitsByType) {
    ValueMap byType;
    for (auto type = hitsByType.begin(); type != hitsByType.end(); ++type) {
        ValueList hits;
        for (const SearchHit& hit : type.value()) {
            ValueList records;
            for (const SearchHitDetail& record : hit.Hits)
                records.append(ValueMap{
                    {"recordType", record.ObjectType}, {"recordUid", record.ObjectUid}, {"fields", record.Fields}});
            hits.append(ValueMap{{"businessObjectType", hit.BusinessObjectType},
                                 {"businessObjectUid", hit.BusinessObjectUid},
                                 {"hits", std::move(records)}});
        }
        byType.Append(type.key(), std::move(hits));
    }
    return byType;
}

} // namespace

CustomizingSearchService::CustomizingSearchService(std::shared_ptr<ICustomizingEngine> engine)
    : engine_(std::move(engine)) {}

std::vector<ScriptModule> CustomizingSearchService::ProvidedInterfaces() {
    return {{.Name = "search",
             .Wrapper = ":/script_api/search/search.js",
             .Methods = {
                 {"RegisterCallback", this, &CustomizingSearchService::RegisterCallback},
                 {"RegisterBoType", this, &CustomizingSearchService::RegisterBoType},
             }}};
}

void CustomizingSearchService::RegisterCallback(JsObjectPtr callback) {
    const std::scoped_lock lock(mutex_);
    callback_ = std::move(callback);
}

void CustomizingSearchService::RegisterBoType(QString businessObjectName) {
    const std::scoped_lock lock(mutex_);
    supportedBusinessObjectNames_.append(std::move(businessObjectName));
}

QStringList CustomizingSearchService::GetSupportedBusinessObjectNames() const {
    const std::scoped_lock lock(mutex_);
    return supportedBusinessObjectNames_;
}

JsObjectPtr CustomizingSearchService::Callback() const {
    const std::scoped_lock lock(mutex_);
    return callback_;
}

Task<std::vector<SearchResult>> CustomizingSearchService::ProcessSearchResultsAsync(Value context,
                                                                                    SearchHitsByType hits,
                                                                                    QString searchTerm,
                                                                                    CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const JsObjectPtr callback = Callback();
    if (!callback || hits.isEmpty())
        co_return {};
    const JsObjectPtr scriptHits = co_await engine_->CreateJsObjectAsync(ToScriptHits(hits));
    token.ThrowIfCancellationRequested();
    const Value answer = co_await callback->CallSynchronousThisAsync({std::move(context), scriptHits, searchTerm});
    token.ThrowIfCancellationRequested();
    if (answer.IsNullOrUndefined())
        co_return {};
    const JsObjectPtr transfer = AsJsObject(answer);
    if (!transfer)
        throw JsApiInvalidUsageException(u"The search callback did not return an object."_s);
    const JsObjectPtr snapshot = co_await transfer->GetAsCachedObjectAsync();
    token.ThrowIfCancellationRequested();
    QString stringified;
    JsObjectPtr creators;
    snapshot->GetProperties("searchResultsStringified", stringified, "elementCreators", creators);
    if (stringified.isEmpty() || !creators)
        co_return {};
    co_return SearchResult::FromJson(stringified, creators);
}

Task<> CustomizingSearchService::ResetAsync() {
    const std::scoped_lock lock(mutex_);
    callback_ = nullptr;
    supportedBusinessObjectNames_.clear();
    co_return;
}

} // namespace Korvid
