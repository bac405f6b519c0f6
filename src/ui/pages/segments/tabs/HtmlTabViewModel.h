#pragma once

#include "ui/pages/segments/tabs/HtmlTabModel.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The view-model of an HTML tab. Its budget is 2 or nothing: the document is shown whole or not at all. It starts
/// unloaded, as every tab does, and its view loads it. Belongs to the UI thread.
class HtmlTabViewModel : public ITabViewModel, public ICustomTabViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, u"tabContent:"_s + model_->Id())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    DERIVED_PROPERTY(QString, WebSource, model_->WebSource())
    DERIVED_PROPERTY(int, VisibleCount, visibleCount_.Get())
    DERIVED_PROPERTY(bool, IsLoaded, VisibleCount() > 0)
    DERIVED_PROPERTY(int, MaxElementCount, CountSlots(false))
    DERIVED_PROPERTY(int, MaxElementCountToRender, CountSlots(true))
    DERIVED_LIST(ObservableObject, Elements, ComputeElements())

public:
    explicit HtmlTabViewModel(std::shared_ptr<HtmlTabModel> model);

    const std::shared_ptr<HtmlTabModel>& Model() const { return model_; }
    int NumberOfColumns() const override { return numberOfColumns_; }
    bool SetNumberOfColumns(int numberOfColumns) override;
    std::shared_ptr<IContextActionsModel> TabActions() const override { return nullptr; }
    /// The document is no grid, so its layout is never being worked out.
    bool IsUpdatingLayoutData() const { return false; }

    /// Never above what the tab can show.
    void SetVisibleCount(int visibleCount);
    void GetMoreElements(std::optional<int> count = std::nullopt) override;
    Task<> GetMoreElementsAndWaitTillIsLoadedAsync(std::optional<int> count = std::nullopt) override;
    void LoadView() override;
    void UnloadView() override;
    void ResetToInitial(std::optional<int> count = std::nullopt) override;
    void GenerateReport() { model_->GenerateReport(); }
    void UpdateReport() { model_->UpdateReport(); }

private:
    static constexpr int Budget = 2;

    int CountSlots(bool toRender);
    Quillmark::ObjectList<ObservableObject> ComputeElements();

    const std::shared_ptr<HtmlTabModel> model_;
    Quillmark::Observable<int> visibleCount_{{this, "VisibleCount"}, 0};
    int numberOfColumns_ = 1;
};

} // namespace Korvid
