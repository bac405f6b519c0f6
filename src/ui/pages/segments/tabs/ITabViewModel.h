#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/collections/ObjectList.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Task.h"
#include "navigation/views/IPageTab.h"

#include <optional>

namespace Korvid {

class IContextActionsModel;

/// The view-model of one tab: the entries that its list shows (section rows and element cards as view-models),
/// built incrementally within a budget of `VisibleCount` entries that the page's list raises as it scrolls. A
/// budget of 0 means that the tab is not loaded. Belongs to the UI thread.
class ITabViewModel : public ObservableObject, public IPageTab {
public:
    /// "tabContent:" and the tab's id.
    virtual QString Id() const = 0;
    virtual QString Caption() const = 0;
    /// The entries within the budget, in script order; a section that has begun is always complete.
    virtual Quillmark::ObjectList<ObservableObject> Elements() const = 0;
    /// The entries that the tab could show at most.
    virtual int MaxElementCountToRender() const = 0;
    /// All entries, those that are not shown included.
    virtual int MaxElementCount() const = 0;
    virtual int VisibleCount() const = 0;
    virtual bool IsLoaded() const = 0;
    /// The columns that the tab's grid uses now: 1 in the narrowest class. The page's grid reports it.
    virtual int NumberOfColumns() const = 0;
    virtual bool SetNumberOfColumns(int numberOfColumns) = 0;
    virtual std::shared_ptr<IContextActionsModel> TabActions() const = 0;

    /// Raises the budget by `count` (1 when absent) beyond what is shown; nothing on a tab that is not loaded.
    virtual void GetMoreElements(std::optional<int> count = std::nullopt) = 0;
    /// The same, ending once the entries of the new budget are there. A tab that is not loaded is loaded.
    virtual Task<> GetMoreElementsAndWaitTillIsLoadedAsync(std::optional<int> count = std::nullopt) = 0;
    /// Gives a tab that is not loaded its first budget.
    virtual void LoadView() = 0;
    virtual void UnloadView() = 0;
    /// Sets the budget to `count`, or to the first one when absent.
    virtual void ResetToInitial(std::optional<int> count = std::nullopt) = 0;
};

/// A tab whose content is one view of its own, not a list of entries.
class ICustomTabViewModel {
public:
    virtual ~ICustomTabViewModel() = default;
};

} // namespace Korvid
