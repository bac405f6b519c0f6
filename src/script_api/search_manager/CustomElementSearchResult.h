#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "script_api/search_manager/SearchResult.h"
#include "script_api/search_manager/SearchTerm.h"

namespace Korvid {

class IElementModelFactory;
class ISearchManager;

/// One result on the search page: a slot of the page's grid that builds its element the first time somebody asks for
/// the model, by loading the business object and handing it to the element creator of the script handler. Serves
/// also as a placeholder, which never builds. UI thread.
class CustomElementSearchResult final : public ObservableObject {
public:
    using ElementModel = std::shared_ptr<ObservableObject>;

    static constexpr auto SearchResultElementType = "searchResultElement";
    static constexpr auto SearchContactElementType = "searchContactElement";

    /// A result; it builds once InitAsync has run.
    CustomElementSearchResult(SearchTerm term, const SearchResult& result,
                              std::shared_ptr<IElementModelFactory> elements);
    /// A placeholder without a model.
    CustomElementSearchResult(QString category, int sortOrder);
    /// A placeholder that shows a ready model.
    static std::shared_ptr<CustomElementSearchResult> GetEmptySearchResult(QString category, ElementModel model,
                                                                           int sortOrder, QString id);

    const QString& Category() const { return category_; }
    const QString& BusinessObjectUid() const { return businessObjectUid_; }
    const QString& BusinessObjectType() const { return businessObjectType_; }

    /// What the result was found for; a slot that takes another result's content takes its term too.
    STORED_VALUE(SearchTerm, Term)
    /// The element's type keyword; empty until it is built.
    STORED_VALUE(QString, ElementType)
    /// The "id" of the element's props, or the id of a placeholder.
    STORED_VALUE(QString, Id)
    /// The result's relevance.
    STORED_VALUE(double, SortOrder, 0.0)
    /// The element as built so far: see Model().
    STORED_VALUE(ElementModel, CurrentModel)

public:
    /// Lets the slot build its model: when it is first asked for.
    Task<> InitAsync(std::shared_ptr<ISearchManager> searchManager);
    /// Takes the new sort order and builds again once the model is asked for; does nothing for a placeholder.
    Task<> UpdateAsync(double sortOrder);
    /// The current model. Asks for it to be built, without waiting.
    ElementModel Model();
    /// The model once the build of the newest content has ended, also of content that comes while this waits. At once
    /// where nothing builds.
    Task<ElementModel> GetModelAsync();
    /// Makes a model of what the creator answered last.
    Task<> UpdateIfNeededAsync();
    /// Shows `other`'s result in this slot, which keeps its view: loads and builds again.
    Task<> ReplaceContentWithAsync(std::shared_ptr<CustomElementSearchResult> other);

    bool IsVisible() const { return true; }
    bool ShouldRender() const { return true; }
    bool IsSelected() const { return false; }
    /// Throws NotSupportedException: a result is never selected.
    void SetIsSelected(bool selected);

private:
    /// The content that one build shows, taken when it begins.
    struct Build {
        quint64 Generation = 0;
        QString BusinessObjectType;
        QString BusinessObjectUid;
        JsObjectPtr ElementCreatorArray;
        qint32 ElementCreatorsIndex = 0;
    };

    Task<> BuildWhenRequestedAsync();
    Task<> BuildModelAsync();
    Task<> LoadAndCreateAsync(const Build& build);
    /// Whether a build was asked for after `build` began; only the newest one shows.
    bool IsSuperseded(const Build& build) const;
    /// Ends a superseded build quietly, after each of its awaits.
    void ThrowIfSuperseded(const Build& build) const;

    bool createdByCustomizing_ = false;
    QString category_;
    QString businessObjectUid_;
    QString businessObjectType_;
    JsObjectPtr elementCreatorArray_;
    qint32 elementCreatorsIndex_ = 0;
    std::shared_ptr<IElementModelFactory> elements_;
    std::shared_ptr<ISearchManager> searchManager_;

    QString newType_;
    JsObjectPtr newElementProps_;
    TaskCompletionSource<> modelRequested_;
    /// Completed once the newest build asked for has ended; UpdateAsync renews it.
    TaskCompletionSource<> newestBuildDone_;
    AsyncMutex modelUpdateLock_;
    /// Counts the builds asked for.
    quint64 buildGeneration_ = 0;
};

} // namespace Korvid
