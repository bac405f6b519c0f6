#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/frame/views/ListControllers.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace Korvid {

class ITabViewModel;

/// What both kinds of tab list share: they pass loading on to the tab's view-model and find its elements. Belongs to
/// the UI thread.
class ListControllerBase : public IListControllerBase, public IListControllerElements, public Quillmark::LifetimeBound {
public:
    /// Elements asked for per step while looking for one.
    static constexpr int MaxElementLoadingCount = 3;

    ~ListControllerBase() override;

    std::shared_ptr<Quillmark::ObservableObject> TabViewModel() const override { return tab_; }
    qreal LastScrollY() const override { return lastScrollY_; }
    QQuickItem* View() const override { return view_; }
    int TabIndex() const override { return tabIndex_; }
    bool IsSelected() const { return isSelected_; }

    void LoadView() override;
    void LoadMoreElements(std::optional<int> count = std::nullopt) override;
    Task<> LoadMoreElementsAsync(std::optional<int> count = std::nullopt) override;
    void UnloadView() override;
    void ResetToInitial(std::optional<int> count = std::nullopt) override;
    void NotifySelected() override {
        thread_.Check();
        isSelected_ = true;
    }
    void NotifyDeselected() override {
        thread_.Check();
        isSelected_ = false;
    }

    Task<std::optional<EditInfo>> GetElementInfoByIdAsync(QString id, QString subId) override;

    /// Frees the view now, while what it binds to still lives; work that still holds the controller finds none.
    void DiscardView();

    /// The first entry of `viewModels` that `matches`.
    static std::shared_ptr<Quillmark::ObservableObject>
    TryFindViewModel(const QList<std::shared_ptr<Quillmark::ObservableObject>>& viewModels,
                     const std::function<bool(const Quillmark::ObservableObject&)>& matches);

protected:
    /// `view` is the tab's content, made by the page; the controller owns it from now on.
    ListControllerBase(std::shared_ptr<Quillmark::ObservableObject> tab, int tabIndex, QQuickItem* view);

    ITabViewModel* Tab() const { return tabViewModel_; }
    void SetLastScrollY(qreal y) { lastScrollY_ = y; }

    /// Loads more until the tab shows an entry that `matches`; nothing once the tab can show no more.
    Task<std::shared_ptr<Quillmark::ObservableObject>>
    LoadViewModelAsync(std::function<bool(const Quillmark::ObservableObject&)> matches);

    Quillmark::Subscriptions subscriptions_;
    const ThreadAffinity thread_;

private:
    const std::shared_ptr<Quillmark::ObservableObject> tab_;
    ITabViewModel* const tabViewModel_;
    const int tabIndex_;
    QPointer<QQuickItem> view_;
    qreal lastScrollY_ = 0;
    bool isSelected_ = false;
};

} // namespace Korvid
