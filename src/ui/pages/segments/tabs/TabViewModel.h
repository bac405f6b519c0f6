#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <variant>

namespace Korvid {

class ISectionModel;

/// A row of a tab's list: a section's own row or an element slot.
using TabEntry = std::variant<std::shared_ptr<ISectionModel>, std::shared_ptr<ICustomElementModel>>;

/// A section with its visible slots in order, as a grid of several columns takes it.
struct SectionEntries {
    std::shared_ptr<ISectionModel> Section;
    Quillmark::ObjectList<ICustomElementModel> Slots;
    friend bool operator==(const SectionEntries&, const SectionEntries&) = default;
};

/// The view-model of a tab of sections and cards. It turns only its budget of entries into view-models: in one
/// column the first `VisibleCount` rows in script order; in a grid of several columns whole sections, as long as a
/// unit of the budget is left when one begins. One per tab model, through Create. Belongs to the UI thread.
///
/// The order of every visible row is kept apart from the budget's cut, so that a card whose model arrives, or a
/// budget that grows as the list scrolls, reads only the rows up to the budget, not the whole tab again.
class TabViewModel : public ITabViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, u"tabContent:"_s + model_->Id())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    DERIVED_PROPERTY(int, VisibleCount, visibleCount_.Get())
    DERIVED_PROPERTY(bool, IsLoaded, VisibleCount() > 0)
    STORED_PROPERTY(int, NumberOfColumns, 1)
    DERIVED_PROPERTY(int, MaxElementCount, TryEvaluate([this] { return CountElements(); }))
    DERIVED_PROPERTY(int, MaxElementCountToRender, TryEvaluate([this] { return CountElementsToRender(); }))
    DERIVED_VALUE(std::shared_ptr<ObservableObject>, PlaceHolderView, CreatePlaceHolderView())
    DERIVED_VALUE(std::shared_ptr<IContextActionsModel>, TabActions, model_->TabActions())
    DERIVED_LIST(ObservableObject, Elements, ComputeElements())

public:
    /// The first budget: 10 entries on a desktop, 8 elsewhere.
    static int InitialVisibleCount();
    static constexpr int AddVisibleCount = 1;

    explicit TabViewModel(std::shared_ptr<ITabModel> model);

    /// The one view-model of a tab model while anyone holds it; an HTML tab gets an HtmlTabViewModel.
    static std::shared_ptr<ITabViewModel> Create(const std::shared_ptr<ITabModel>& model);

    const std::shared_ptr<ITabModel>& Model() const { return model_; }

    /// Never above what the tab can show, unless that is less than the first budget.
    void SetVisibleCount(int visibleCount);
    void GetMoreElements(std::optional<int> count = std::nullopt) override;
    Task<> GetMoreElementsAndWaitTillIsLoadedAsync(std::optional<int> count = std::nullopt) override;
    void LoadView() override;
    void UnloadView() override;
    void ResetToInitial(std::optional<int> count = std::nullopt) override;

    /// The sections and slots that a budget covers in a grid of several columns: each section, and all of its
    /// slots, while a unit of the budget is left when it begins; a section costs one unit, each slot one more.
    static QList<TabEntry> TakeCountButCompleteSection(const QList<SectionEntries>& sections, int visibleCount);
    /// A count of the tab's entries, taken again while it fails, as a card or section may fail to say whether it
    /// shows. After MaxEvaluations failures the last one is logged and the count is the largest int, so that the
    /// budget has no cap rather than the list no entries.
    static int TryEvaluate(const std::function<int()>& count);
    static constexpr int MaxEvaluations = 42;

private:
    int CountElements();
    int CountElementsToRender();
    std::shared_ptr<ObservableObject> CreatePlaceHolderView();
    Quillmark::ObjectList<ObservableObject> ComputeElements();
    QList<TabEntry> ComputeOrderedRows();
    QList<SectionEntries> ComputeOrderedSections();

    const std::shared_ptr<ITabModel> model_;
    Quillmark::Observable<int> visibleCount_{{this, "VisibleCount"}, 0};
    /// One column: every visible slot and headed section, in order.
    const Quillmark::Derived<QList<TabEntry>> orderedRows_{[this] { return ComputeOrderedRows(); }};
    /// A grid: every visible section, the implicit one too, with its visible slots, in order.
    const Quillmark::Derived<QList<SectionEntries>> orderedSections_{[this] { return ComputeOrderedSections(); }};
    Quillmark::AsyncMutex loadingViewModelLock_;
};

} // namespace Korvid
