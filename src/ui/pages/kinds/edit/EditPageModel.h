#pragma once

#include "ui/pages/frame/BasePageModel.h"
#include "ui/pages/frame/IEditablePageModel.h"
#include "ui/pages/frame/validation/JsValidatePageResult.h"
#include "ui/pages/frame/validation/PageElementsValidationHandler.h"

namespace Korvid {

class ImageButtonExModel;
class TextButtonModel;

/// What an edit page is for: adding one record, adding several one after another, changing one, or only showing it.
enum class EditPageMode { add = 0, addMultiple = 1, edit = 2, view = 3 };

/// The page on which users create and change records ("editPage"). Its mode decides the footer's buttons and whether
/// the edits may be changed; a save validates every edit of every tab, asks the script's `validate` for its verdict on
/// the whole page and only then calls `saveAsync`. After a failed save each committed value that leaves all edits
/// valid asks `validate` again, so that the messages follow the user's corrections. UI thread.
///
/// One save or deletion runs at a time, whichever button started it: a press while one runs does nothing. Of
/// overlapping validations only the one that read the latest values puts its verdict on show.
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
    bool IsValid() const;
    bool IsAutoValidationOn() const override { return isAutoValidationOn_.Get(); }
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

    /// Validates every edit of every tab, asks the script for its verdict, and saves only when all is valid. True when
    /// the record was saved. Failures of the script go to the error page and give false.
    Task<bool> ValidateAndSaveElementsAsync();
    Task<bool> SaveOrKeepValidatingAsync();
    /// The same validation, without snackbars and without saving.
    Task<> ValidateElementsAsync();

    /// Detaches from the edits; the page then validates nothing any more.
    void Dispose();

protected:
    Task<> DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) override;
    /// Also hands the script the edits' values: `{currentValues, originalValues}`.
    Task<Value> ExecuteOnCloseWithPendingDataInternal(JsObjectPtr onCloseWithPendingData,
                                                      BusinessObjectMap affectedBusinessObjects) override;

private:
    using Holder = PageElementsValidationHandler::ValidationElementValidatorHolder;

    void Init(const IJsObject& structure);
    void CreateMode(int mode);
    void MakeEditsReadOnly();
    bool GetPreviousPageIsSearchPage() const;

    Task<> PrimaryActionAsync();
    Task<> AddAndBackActionAsync();
    Task<> AddAndNewActionAsync();
    Task<> DeleteActionAsync();
    void EndAutoValidation();

    /// Every slot of every tab, in order, observably.
    ObjectList<ICustomElementModel> Slots() const;
    /// The slots once each has its model.
    Task<ObjectList<ICustomElementModel>> GetEditValidationElementsAsync();
    Task<JsValidatePageResult> GetValidationResultAsync(Holder holder);
    /// Clears the page's message on every edit, or puts the verdict's messages on the edits that they name.
    void SetValidationFeedbackElements(const std::optional<QList<JsValidatePageResultItem>>& editMessages);
    Task<bool> SaveElementsAsync(Holder holder);
    static Task<> HandleCustomizingExceptionAsync(std::exception_ptr error);
    void OnValidFinalizeElement();

    /// Takes a ticket for the verdict on the values that are read now; a later read makes it stale.
    quint64 TakeVerdictTicket() { return ++verdicts_; }
    bool IsLatestVerdict(quint64 ticket) const { return ticket == verdicts_; }
    void SetVerdict(bool isValid) { isValid_.Set(isValid); }

    EditPageMode mode_ = EditPageMode::add;
    bool isOpenedFromSearchPage_ = false;
    Observable<bool> isValid_{PropertyIdentity(this, "IsValid"), true};
    Observable<bool> isAutoValidationOn_{PropertyIdentity(this, "IsAutoValidationOn"), false};
    Observable<bool> isActionRunning_{PropertyIdentity(this, "IsActionRunning"), false};
    quint64 verdicts_ = 0;

    // The script's functions of the latest update; a missing `deleteAsync` keeps the last one.
    JsObjectPtr validate_;
    JsObjectPtr saveAsync_;
    JsObjectPtr deleteAsync_;
    JsObjectPtr closeActionAsync_;

    std::shared_ptr<TextButtonModel> primaryButton_;
    std::shared_ptr<TextButtonModel> secondaryButton_;
    std::shared_ptr<ImageButtonExModel> trashButton_;
    std::shared_ptr<PageElementsValidationHandler> validationHandler_;
    Subscription validFinalize_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
