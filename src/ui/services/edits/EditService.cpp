/*
 * Keeps track of the input edit that has the focus, copies its state into the values behind the
 * edit toolbar, and passes the toolbar's buttons back to it. NotifyGotFocus makes an edit current
 * and subscribes to its validation and, where it has a clear button, its text. Subscriptions are
 * stored per edit, so one that leaves late ends its own and not those of its successor.
 */
#include "ui/services/edits/EditService.h"

#include "foundation/logging/Log.h"
#include "framework/observables/Observe.h"

namespace Korvid {

EditService::EditService(std::shared_ptr<IKeyboardHelper> keyboardHelper)
    : keyboardHelper_(std::move(keyboardHelper)) {}

void EditService::NotifyGotFocus(std::shared_ptr<IEditWithToolbarSupport> edit) {
    Log::LogDebug("EditService.NotifyGotFocus called with Edit with id {}.", edit->InternalId());
    currentEdit_ = edit;
    // The raw pointer serves as an identity only, for the map and for the comparisons with
    // currentEdit_; this class does not read through it.
    const IEditWithToolbarSupport* key = edit.get();
    SetIsToolbarVisible(edit->GetIsToolbarVisible());

    std::vector<Subscription>& heard = subscriptions_[key];
    // The same edit may report its focus twice: dropping the earlier subscriptions keeps one
    // change from being handled twice.
    heard.clear();
    // An edit that is no longer current may still validate as it goes; that is not the current edit's state.
    heard.push_back(edit->LastValidationResultChanged.Subscribe([this, key](std::optional<ValidationResult> result) {
        // An empty result carries no verdict and leaves the Done button as it was.
        if (result && currentEdit_.get() == key)
            SetDoneButtonEnabled(result->Status == ValidationResultOption::Valid);
    }));
    SetIsClearButtonVisible(edit->GetIsClearButtonVisible());
    if (IsClearButtonVisible()) {
        // Held weakly, so that following the text does not keep the edit alive; an edit that is
        // gone counts as one without text.
        heard.push_back(Follow(
            [edit = std::weak_ptr(edit)] {
                const auto followed = edit.lock();
                return followed && !followed->Text().isEmpty();
            },
            [this, key](bool hasText) {
                if (currentEdit_.get() == key)
                    SetIsClearButtonActive(hasText);
            }));
    }
    SetIsToggleVisible(edit->GetIsToggleButtonVisible());
    SetShouldShowToolbar(true);
}

void EditService::NotifyLeftFocus(std::shared_ptr<IEditWithToolbarSupport> edit) {
    Log::LogDebug("EditService.NotifyLeftFocus called with Edit with id {}.", edit->InternalId());
    TellReleased();
    Unsubscribe(edit.get());
    if (edit == currentEdit_) {
        Log::LogDebug("CurrentEdit equals Edit from the parameter of NotifyLeftFocus call.");
        ReleaseCurrentEdit();
    } else {
        Log::LogDebug("CurrentEdit with ID {} NOT EQUALS Edit from the parameter of NotifyLeftFocus call!!!.",
                      currentEdit_ ? currentEdit_->InternalId() : QString());
    }
}

void EditService::NotifyLeftFocusObsolete() {
    // Both calls read currentEdit_, so they come before the release that clears it. Without a
    // current edit they find nothing to do.
    TellReleased();
    Unsubscribe(currentEdit_.get());
    ReleaseCurrentEdit();
}

void EditService::TellReleased() const {
    if (auto* listener = dynamic_cast<IEditServiceItemEvent*>(currentEdit_.get()))
        listener->NotifyLeftFocus();
}

void EditService::Unsubscribe(const IEditWithToolbarSupport* edit) {
    subscriptions_.erase(edit);
}

void EditService::ReleaseCurrentEdit() {
    currentEdit_ = nullptr;
    // The request to keep the focus ends with the edit, so it does not carry over to one that gets
    // the focus later.
    enforceKeepFocus_ = false;
    SetShouldShowToolbar(false);
}

void EditService::ClearButtonClicked() {
    if (currentEdit_)
        currentEdit_->ClearButtonClicked();
}

void EditService::ToggleButtonClicked() {
    // Asks the edit itself, as IsToggleVisible is a copy taken when the focus came.
    if (currentEdit_ && currentEdit_->GetIsToggleButtonVisible())
        currentEdit_->ToggleSign();
}

void EditService::DoneButtonClicked() {
    if (!currentEdit_)
        return;
    // Enter right after a keystroke: the verdict on the text that was typed decides, not the one on the text before.
    if (currentEdit_->IsVerdictPending()) {
        Detach(DoneOnceJudgedAsync(currentEdit_));
        return;
    }
    if (DoneButtonEnabled())
        currentEdit_->DoneButtonClicked();
}

Task<> EditService::DoneOnceJudgedAsync(std::shared_ptr<IEditWithToolbarSupport> edit) {
    const auto self = Shared(this);
    co_await edit->WaitForVerdictAsync();
    // The focus may have moved during the wait, and Done must not reach the edit that took it.
    // Going through DoneButtonClicked again also waits again if more typing has left a new verdict
    // pending.
    if (edit == currentEdit_)
        DoneButtonClicked();
}

void EditService::CancelButtonClickedAsync() {
    if (currentEdit_)
        Detach(currentEdit_->CancelButtonClickedAsync());
}

void EditService::HideKeyboard() {
    if (keyboardHelper_)
        keyboardHelper_->HideKeyboard();
}

} // namespace Korvid
