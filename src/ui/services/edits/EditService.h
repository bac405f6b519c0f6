#pragma once

#include "framework/observables/ObservableObject.h"
#include "navigation/IEditService.h"
#include "ui/services/edits/IKeyboardHelper.h"

#include <map>

namespace Korvid {

/// Follows the input edit that has the focus, for the edit toolbar. One for the whole run. Belongs to the UI thread.
///
/// Focus may move in either order: when B reports its focus before A reports the loss of its own, B is current and
/// A's leaving only ends what this service heard from A.
class EditService : public ObservableObject, public IEditService {
    STORED_VALUE(bool, IsClearButtonVisible)
    STORED_VALUE(bool, IsClearButtonActive)
    STORED_VALUE(bool, IsToggleVisible)
    STORED_VALUE(bool, DoneButtonEnabled)
    STORED_VALUE(bool, ShouldShowToolbar)
    STORED_VALUE(bool, IsToolbarVisible)

public:
    /// Without a keyboard helper, HideKeyboard does nothing.
    explicit EditService(std::shared_ptr<IKeyboardHelper> keyboardHelper = nullptr);

    void NotifyGotFocus(std::shared_ptr<IEditWithToolbarSupport> edit) override;
    void NotifyLeftFocus(std::shared_ptr<IEditWithToolbarSupport> edit) override;
    void NotifyLeftFocusObsolete() override;

    std::shared_ptr<IEditWithToolbarSupport> CurrentEdit() const override { return currentEdit_; }
    bool EnforceKeepFocus() const override { return enforceKeepFocus_; }
    void SetEnforceKeepFocus(bool enforce) override { enforceKeepFocus_ = enforce; }

    void ClearButtonClicked() override;
    void ToggleButtonClicked() override;
    void DoneButtonClicked() override;
    void CancelButtonClickedAsync() override;

    void HideKeyboard() override;

private:
    /// Ends what this service heard from the edit.
    void Unsubscribe(const IEditWithToolbarSupport* edit);
    void ReleaseCurrentEdit();
    void TellReleased() const;
    /// Done once the verdict on the typed text is in, if the edit still has the focus then.
    Task<> DoneOnceJudgedAsync(std::shared_ptr<IEditWithToolbarSupport> edit);

    const std::shared_ptr<IKeyboardHelper> keyboardHelper_;
    std::shared_ptr<IEditWithToolbarSupport> currentEdit_;
    bool enforceKeepFocus_ = false;
    std::map<const IEditWithToolbarSupport*, std::vector<Subscription>> subscriptions_;
};

} // namespace Korvid
