#pragma once

#include "ui/pages/frame/BasePageModel.h"
#include "ui/pages/frame/IEditablePageModel.h"
#include "ui/pages/kinds/edit/EditPageValidation.h"

namespace Korvid {

enum class GoBackResult;
class ImageButtonExModel;
class TextButtonModel;

/// What an edit page is for: adding one record, adding several one after another, changing one, or only showing it.
enum class EditPageMode { add = 0, addMultiple = 1, edit = 2, view = 3 };

/// The page on which users create and change records ("editPage"). Its mode decides the footer's buttons and whether
/// the edits may be changed; its saves go through its page-wide validation (EditPageValidation). UI thread.
///
/// One save or deletion runs at a time, whichever button started it: a press while one runs does nothing.
class EditPageModel : public BasePageModel, public IEditablePageModel {
    STORED_VALUE(QString, Title)
    /// The caption that the script gives the primary button; null for the default.
    STORED_VALUE(QString, PrimaryButtonCaption)

public:
    /// Reads the props and sets up the mode: its buttons, its header, and read-only edits for "view". An unknown mode
    /// throws ArgumentException, a number outside the modes JsApiInvalidUsageException.
    EditPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri);
    ~EditPageModel() override;

    QString PageType() const override { return u"editPage"_s; }

    EditPageMode CustomMode() const { return mode_; }
    /// False while the last page verdict found fault or an edit is invalid.
    bool IsValid() const { return validation_.IsValid(); }
    bool IsAutoValidationOn() const override { return validation_.IsAutoValidationOn(); }
    /// Whether the page was opened from the search page, as the stack stood when it was created.
    bool IsOpenedFromSearchPage() const { return isOpenedFromSearchPage_; }
    /// True while a save or a deletion runs.
    bool IsActionRunning() const { return isActionRunning_.Get(); }

    /// Null where the mode has no such button.
    const std::shared_ptr<TextButtonModel>& PrimaryButtonModel() const { return primaryButton_; }
    const std::shared_ptr<TextButtonModel>& SecondaryButtonModel() const { return secondaryButton_; }
    /// The header's button in mode "edit" when the script can delete; null otherwise.
    const std::shared_ptr<ImageButtonExModel>& TrashButtonModel() const { return trashButton_; }

    /// Element id to value, for the edits of all tabs. Throws ArgumentException when two edits share an id.
    Task<Value> GetDataAsync() override;
    /// Pushes each value to the edit of its id; ids without an edit are ignored.
    Task<> UpdateDataAsync(ValueMap values) override;
    Task<bool> GetDoInputsHaveChangedAsync() override;

    /// Detaches from the edits; the page then validates nothing any more.
    void Dispose();

protected:
    Task<> DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) override;
    /// The edits' values: `{currentValues, originalValues}`.
    std::optional<Value> PendingDataValues() const override;

private:
    /// What the page's props say, read whole: a run is read before its tabs and applied after them, so that a
    /// refused run leaves the page, its title and its functions as they were.
    struct Props {
        QString Title;
        std::optional<QString> PrimaryButtonCaption;
        int Mode = 0;
        JsFunctionPtr CloseActionAsync;
        JsFunctionPtr Validate;
        JsFunctionPtr SaveAsync;
        JsFunctionPtr DeleteAsync;
    };

    static Props ReadProps(const IJsObject& structure);
    void ApplyProps(Props props);
    void CreateMode(int mode);
    void MakeEditsReadOnly();
    bool GetPreviousPageIsSearchPage() const;
    std::optional<Korvid::NavigationUri> PreviousPageUri() const;

    using Action = Task<> (EditPageModel::*)();
    /// The button's command: runs `action` unless another runs, and does nothing once the page is gone.
    std::function<Task<>()> Command(Action action);
    Task<> RunActionAsync(Action action);
    /// Holds the page's runs while an action stores, until the page has left or shows again.
    void HideForAction();
    void ShowAgainIfStayed();
    Task<> PrimaryActionAsync();
    Task<> AddAndBackActionAsync();
    Task<> AddAndNewActionAsync();
    Task<> DeleteActionAsync();
    Task<> DeleteAndLeaveAsync();
    /// Goes back from this page, and from the search page that opened it, unless the user has left it meanwhile.
    Task<> LeaveAsync();
    /// Commits the editing session in which the page runs, if any, since leaving would discard what the user saved.
    /// False, once the error page has shown why, when the commit failed: the page is to stay.
    Task<bool> KeepSessionAsync();
    /// Goes back after a save or a delete, keeping what it stored, unless the user has left the page meanwhile.
    Task<GoBackResult> GoBackAfterStoringAsync();

    /// Every slot of every tab, in order, observably.
    ObjectList<ICustomElementModel> Slots() const;
    Task<> ValidateElementsAsync();
    void OnValidFinalizeElement();

    EditPageMode mode_ = EditPageMode::add;
    bool isOpenedFromSearchPage_ = false;
    bool isHiddenForAction_ = false;
    Observable<bool> isActionRunning_{PropertyIdentity(this, "IsActionRunning"), false};
    EditPageValidation validation_;

    // The script's functions of the latest update; a missing `deleteAsync` keeps the last one.
    JsObjectPtr deleteAsync_;
    JsObjectPtr closeActionAsync_;

    std::shared_ptr<TextButtonModel> primaryButton_;
    std::shared_ptr<TextButtonModel> secondaryButton_;
    std::shared_ptr<ImageButtonExModel> trashButton_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
