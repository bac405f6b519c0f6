#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"
#include "navigation/IDropdownMenuProvider.h"
#include "ui/edits/selection/DropdownOptionsViewModel.h"

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

/// Opens a dropdown edit's option list under the edit's frame and closes it again: on a second request, on a choice,
/// on Escape, or on a press beside both the list and the edit. Only one opening or closing runs at a time; whatever
/// way it ends, the next request is heard. Belongs to the UI thread.
class DropdownEditController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(Korvid::SelectionDropdownViewModel*, viewModel, ViewModel, SetViewModel,
                           NOTIFY viewModelChanged)
    /// The edit's view: the list opens under the frame inside it, and presses on it keep the list open.
    Q_PROPERTY(QQuickItem* edit MEMBER edit_ NOTIFY editChanged)
    VIEW_PROPERTY(bool, isOpen, IsOpen, NOTIFY isOpenChanged)
    VIEW_PROPERTY(Korvid::DropdownOptionsViewModel*, list, List, NOTIFY isOpenChanged)

public:
    explicit DropdownEditController(QObject* parent = nullptr);
    ~DropdownEditController() override;

    SelectionDropdownViewModel* ViewModel() const { return viewModel_.get(); }
    void SetViewModel(SelectionDropdownViewModel* viewModel);
    bool IsOpen() const { return menu_ != nullptr; }
    DropdownOptionsViewModel* List() const { return list_.get(); }
    bool IsSettingInProgress() const {
        thread_.Check();
        return settingInProgress_;
    }

    /// Opens a closed list, closes an open one.
    VIEW_INVOKABLE(void, toggle, (), ToggleImpl())
    void ToggleImpl();
    VIEW_INVOKABLE(void, open, (), OpenImpl())
    void OpenImpl();
    VIEW_INVOKABLE(void, close, (), CloseImpl())
    void CloseImpl();
    /// The arrow keys in the open list.
    VIEW_INVOKABLE(void, moveHighlight, (int step), MoveHighlightImpl(step))
    void MoveHighlightImpl(int step);
    /// Enter in the open list.
    VIEW_INVOKABLE(void, chooseHighlighted, (), ChooseHighlightedImpl())
    void ChooseHighlightedImpl();

    /// A press at `point`, in window coordinates, beside the list: closes it unless it lies on the edit.
    void OnPressBeside(QPointF point);

Q_SIGNALS:
    void viewModelChanged();
    void editChanged();
    void isOpenChanged();

private:
    Task<> OpenAsync();
    Task<> CloseAsync();
    void OnChosen(const SelectionOptionPtr& option);
    /// Forgets a list that closed without this controller asking, as a navigation closes it.
    void OnMenuClosed(const IDropdownMenu* menu);
    QQuickItem* Anchor() const;

    std::shared_ptr<SelectionDropdownViewModel> viewModel_;
    QPointer<QQuickItem> edit_;
    std::shared_ptr<DropdownOptionsViewModel> list_;
    std::shared_ptr<IDropdownMenu> menu_;
    bool settingInProgress_ = false;
    Subscription chosen_;
    Subscription menuClosed_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
