#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

class ISectionModel;

/// The view-model of a tab of sections and cards. It turns only its budget of entries into view-models: in one
/// column the first `VisibleCount` rows in script order; in a grid of several columns whole sections, as long as a
/// unit of the budget is left when one begins. One per tab model, through Create. Belongs to the UI thread.
class TabViewModel : public ITabViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, u"tabContent:"_s + model_->Id())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    DERIVED_PROPERTY(int, VisibleCount, visibleCount_.Get())
    DERIVED_PROPERTY(bool, IsLoaded, VisibleCount() > 0)
    STORED_PROPERTY(int, NumberOfColumns, 1)
    DERIVED_PROPERTY(int, MaxElementCount, CountElements())
    DERIVED_PROPERTY(int, MaxElementCountToRender, CountElementsToRender())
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
    /// children, while a unit of the budget is left when it begins; a section costs one unit, each child one more.
    static QList<std::variant<std::shared_ptr<ISectionModel>, std::shared_ptr<ICustomElementModel>>>
    TakeCountButCompleteSection(
        const Quillmark::ObjectList<ISectionModel>& sections,
        const std::function<Quillmark::ObjectList<ICustomElementModel>(const ISectionModel&)>& getElements,
        int visibleCount);

private:
    int CountElements();
    int CountElementsToRender();
    std::shared_ptr<ObservableObject> CreatePlaceHolderView();
    Quillmark::ObjectList<ObservableObject> ComputeElements();

    const std::shared_ptr<ITabModel> model_;
    Quillmark::Observable<int> visibleCount_{{this, "VisibleCount"}, 0};
    Quillmark::AsyncMutex loadingViewModelLock_;
};

} // namespace Korvid
