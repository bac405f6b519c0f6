#include "script_api/search_manager/CustomElementSearchResult.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "script_api/search_manager/IElementModelFactory.h"
#include "script_api/search_manager/ISearchManager.h"

namespace Korvid {
namespace {

bool IsSearchResultKind(const QString& type) {
    return type.compare(QLatin1String(CustomElementSearchResult::SearchResultElementType), Qt::CaseInsensitive) == 0 ||
           type.compare(QLatin1String(CustomElementSearchResult::SearchContactElementType), Qt::CaseInsensitive) == 0;
}

} // namespace

CustomElementSearchResult::CustomElementSearchResult(SearchTerm term, const SearchResult& result,
                                                     std::shared_ptr<IElementModelFactory> elements)
    : category_(result.Category),
      businessObjectUid_(result.BusinessObjectUid),
      businessObjectType_(result.BusinessObjectType),
      elementCreatorArray_(result.ElementCreatorArray),
      elementCreatorsIndex_(result.ElementCreatorsIndex),
      elements_(std::move(elements)) {
    SetTerm(std::move(term));
    SetSortOrder(result.Relevance);
}

CustomElementSearchResult::CustomElementSearchResult(QString category, int sortOrder) : category_(std::move(category)) {
    SetSortOrder(sortOrder);
    // Nothing builds a placeholder's model, so waiting for a build would never end.
    newestBuildDone_.SetCompleted();
}

std::shared_ptr<CustomElementSearchResult>
CustomElementSearchResult::GetEmptySearchResult(QString category, ElementModel model, int sortOrder, QString id) {
    auto placeholder = Make<CustomElementSearchResult>(std::move(category), sortOrder);
    placeholder->SetId(std::move(id));
    placeholder->SetElementType(QString::fromLatin1(SearchResultElementType));
    placeholder->SetCurrentModel(std::move(model));
    return placeholder;
}

Task<> CustomElementSearchResult::InitAsync(std::shared_ptr<ISearchManager> searchManager) {
    createdByCustomizing_ = true;
    searchManager_ = std::move(searchManager);
    co_await UpdateAsync(SortOrder());
}

Task<> CustomElementSearchResult::UpdateAsync(double sortOrder) {
    if (!createdByCustomizing_)
        co_return;
    SetSortOrder(sortOrder);
    // Only the build that this starts may show; one that is still running ends without showing anything.
    ++buildGeneration_;
    if (newestBuildDone_.IsCompleted())
        newestBuildDone_ = TaskCompletionSource<>();
    // A result in a tab that is never shown never loads its business object.
    Detach(BuildWhenRequestedAsync());
}

CustomElementSearchResult::ElementModel CustomElementSearchResult::Model() {
    modelRequested_.TrySetCompleted();
    return CurrentModel();
}

Task<CustomElementSearchResult::ElementModel> CustomElementSearchResult::GetModelAsync() {
    modelRequested_.TrySetCompleted();
    if (!createdByCustomizing_)
        co_return CurrentModel();
    // The build of the newest content finishes first, also of content that comes while this waits.
    co_await newestBuildDone_.GetTask();
    co_return CurrentModel();
}

Task<> CustomElementSearchResult::BuildWhenRequestedAsync() {
    co_await modelRequested_.GetTask();
    co_await BuildModelAsync();
}

Task<> CustomElementSearchResult::BuildModelAsync() {
    const auto guard = co_await modelUpdateLock_.LockAsync();
    // What this build shows is what the slot held when it began; a later request supersedes it.
    const Build build{.Generation = buildGeneration_,
                      .BusinessObjectType = businessObjectType_,
                      .BusinessObjectUid = businessObjectUid_,
                      .ElementCreatorArray = elementCreatorArray_,
                      .ElementCreatorsIndex = elementCreatorsIndex_};
    try {
        co_await LoadAndCreateAsync(build);
    } catch (const OperationCanceledException&) {
        Log::LogDebug("'{}': Model update cancelled.", Id());
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (IsSuperseded(build)) {
            Log::LogDebug("'{}': A superseded model update failed.", Id());
            co_return;
        }
        Log::LogErrorException(error, Format("The search result '{}' of {} could not be shown", build.BusinessObjectUid,
                                             build.BusinessObjectType));
        SetCurrentModel(elements_->GetErrorElementModel(error));
    }
    // The newer build, which follows, ends the wait for the model.
    if (!IsSuperseded(build))
        newestBuildDone_.TrySetCompleted();
}

bool CustomElementSearchResult::IsSuperseded(const Build& build) const {
    return build.Generation != buildGeneration_;
}

void CustomElementSearchResult::ThrowIfSuperseded(const Build& build) const {
    if (IsSuperseded(build))
        throw OperationCanceledException();
}

Task<> CustomElementSearchResult::LoadAndCreateAsync(const Build& build) {
    const LoadedBusinessObjects objects =
        co_await searchManager_->GetBusinessObjectAsync(build.BusinessObjectType, {build.BusinessObjectUid});
    ThrowIfSuperseded(build);
    if (objects.empty())
        throw InvalidOperationException(
            Format("There is no {} with the uid '{}' any more.", build.BusinessObjectType, build.BusinessObjectUid));
    const Value creator =
        build.ElementCreatorArray
            ? co_await build.ElementCreatorArray->GetPropertyAsync(QString::number(build.ElementCreatorsIndex))
            : Value();
    ThrowIfSuperseded(build);
    const JsObjectPtr creatorFunction = AsJsObject(creator);
    if (!creatorFunction)
        throw JsApiInvalidUsageException(u"Element Creator is invalid"_s);
    const JsObjectPtr answer = AsJsObject(co_await creatorFunction->CallAsyncThisAsync({objects.front().Object}));
    ThrowIfSuperseded(build);
    if (!answer)
        throw JsApiInvalidUsageException(u"The element creator did not return an element."_s);
    const JsObjectPtr element = co_await answer->GetAsCachedObjectAsync();
    ThrowIfSuperseded(build);
    element->GetProperties("type", newType_, "props", newElementProps_);
    co_await UpdateIfNeededAsync();
}

Task<> CustomElementSearchResult::UpdateIfNeededAsync() {
    if (!newElementProps_) {
        SetCurrentModel(elements_->GetModel({}, nullptr));
        co_return;
    }
    if (!IsSearchResultKind(newType_))
        throw JsApiInvalidUsageException(u"only searchResultElement is supported"_s);
    ElementModel model = CurrentModel();
    if (newType_ != ElementType())
        model = nullptr;
    SetElementType(newType_);
    SetId(newElementProps_->GetProperty("id").StringOr());
    if (const auto updateable = std::dynamic_pointer_cast<IUpdateableModel>(model))
        updateable->Update(newElementProps_);
    else
        model = elements_->GetModel(newType_, newElementProps_);
    SetCurrentModel(std::move(model));
}

Task<> CustomElementSearchResult::ReplaceContentWithAsync(std::shared_ptr<CustomElementSearchResult> other) {
    businessObjectType_ = other->businessObjectType_;
    businessObjectUid_ = other->businessObjectUid_;
    SetTerm(other->Term());
    category_ = other->category_;
    elementCreatorArray_ = other->elementCreatorArray_;
    elementCreatorsIndex_ = other->elementCreatorsIndex_;
    co_await UpdateAsync(other->SortOrder());
}

void CustomElementSearchResult::SetIsSelected(bool) {
    throw NotSupportedException(u"A search result cannot be selected."_s);
}

} // namespace Korvid
