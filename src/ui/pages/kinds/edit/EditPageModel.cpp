#include "ui/pages/kinds/edit/EditPageModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "framework/observables/Observe.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "navigation/uris/NavigationUtils.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/controls/text_buttons/TextButtonModel.h"
#include "ui/edits/base/IEditAsPageElement.h"
#include "ui/edits/base/IValidationElement.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/pages/headers/simple/SimpleHeaderModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

/// The mode's number, or -1 for a word that names none. A whole number names the mode of that number, also one that
/// does not exist, which only the set-up refuses.
int ParseMode(const QString& word) {
    static const QStringView Names[] = {u"add", u"addMultiple", u"edit", u"view"};
    for (int mode = 0; mode < int(std::size(Names)); ++mode) {
        if (word == Names[mode])
            return mode;
    }
    bool isNumber = false;
    const int number = word.trimmed().toInt(&isNumber);
    if (isNumber)
        return number;
    throw ArgumentException(u"'%1' is no mode of the edit page"_s.arg(word));
}

std::shared_ptr<IEditAsPageElement> EditOf(const std::shared_ptr<ElementModelBase>& model) {
    const auto element = std::dynamic_pointer_cast<IValidationElement>(model);
    return element ? element->GetEdit() : nullptr;
}

/// Ends the page's one running action however the action ends.
struct ActionEnd {
    Observable<bool>& Running;
    ~ActionEnd() { Running.Set(false); }
};

} // namespace

EditPageModel::EditPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri)
    : BasePageModel(intrinsicPageStructure, std::move(navigationUri)) {
    SetElementStyle(ElementStyle::Plain);
    Init(intrinsicPageStructure);
    validationHandler_ = Make<PageElementsValidationHandler>([this] { return Slots(); }, *this);
    SetAreTabsSwipeable(true);
    CreateMode(ParseMode(intrinsicPageStructure.GetOrEmpty("props")->GetProperty("mode").StringOr()));
}

EditPageModel::~EditPageModel() = default;

bool EditPageModel::IsValid() const {
    return isValid_.Get() && (!validationHandler_ || validationHandler_->IsValid());
}

void EditPageModel::Dispose() {
    validFinalize_ = {};
    subscriptions_.Clear();
    validationHandler_.reset();
}

// Props and mode

Task<> EditPageModel::DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) {
    const auto self = Shared(this);
    Init(*intrinsicPageStructure);
    // The header is made once: later titles do not reach it, and its button is the trash button or none.
    if (!HeaderModel())
        SetHeaderModel(Make<SimpleHeaderModel>(std::static_pointer_cast<IBasePageModel>(self), Title(), trashButton_));
    co_await BasePageModel::DoUpdateAsync(std::move(intrinsicPageStructure), std::move(pageInitialized));
}

void EditPageModel::Init(const IJsObject& structure) {
    const JsObjectPtr props = structure.GetOrEmpty("props");
    QString title, mode;
    std::optional<QString> primaryButtonCaption;
    JsObjectPtr closeActionAsync, validate, saveAsync, deleteAsync;
    props->GetProperties("title", title, "mode", mode, "primaryButtonCaption", primaryButtonCaption, "closeActionAsync",
                         closeActionAsync, "validate", validate, "saveAsync", saveAsync, "deleteAsync", deleteAsync);
    SetTitle(title);
    SetPrimaryButtonCaption(primaryButtonCaption.value_or(QString()));
    const int parsed = ParseMode(mode);
    if (parsed >= 0 && parsed <= int(EditPageMode::view))
        mode_ = EditPageMode(parsed);
    // The buttons read the functions when they run, so that they call the latest ones.
    validate_ = std::move(validate);
    saveAsync_ = std::move(saveAsync);
    closeActionAsync_ = std::move(closeActionAsync);
    if (deleteAsync)
        deleteAsync_ = std::move(deleteAsync);
}

void EditPageModel::CreateMode(int mode) {
    if (mode < int(EditPageMode::add) || mode > int(EditPageMode::view))
        throw JsApiInvalidUsageException(u"Invalid Edit Page mode."_s);
    mode_ = EditPageMode(mode);
    if (mode_ == EditPageMode::view) {
        MakeEditsReadOnly();
        return;
    }
    validFinalize_ = validationHandler_->OnValidFinalizeElement.Subscribe([this] { OnValidFinalizeElement(); });
    // A command that a view still holds may outlive the page; it then does nothing.
    const auto action = [this](Task<> (EditPageModel::*run)()) {
        return [this, run, alive = Lifetime()] { return alive.expired() ? Task<>() : (this->*run)(); };
    };
    isOpenedFromSearchPage_ = GetPreviousPageIsSearchPage();
    switch (mode_) {
    case EditPageMode::add:
        primaryButton_ = Make<TextButtonModel>(PrimaryButtonCaption().isNull() ? Texts::General(u"EditPageAddButton"_s)
                                                                               : PrimaryButtonCaption(),
                                               action(&EditPageModel::PrimaryActionAsync));
        if (isOpenedFromSearchPage_) {
            secondaryButton_ = Make<TextButtonModel>(Texts::General(u"EditPageAddAndBackButton"_s),
                                                     action(&EditPageModel::AddAndBackActionAsync));
        }
        break;
    case EditPageMode::addMultiple:
        primaryButton_ =
            Make<TextButtonModel>(Texts::General(u"EditPageAddButton"_s), action(&EditPageModel::PrimaryActionAsync));
        secondaryButton_ = Make<TextButtonModel>(Texts::General(u"EditPageAddMultipleButton"_s),
                                                 action(&EditPageModel::AddAndNewActionAsync));
        break;
    case EditPageMode::edit:
        primaryButton_ = Make<TextButtonModel>(PrimaryButtonCaption().isNull() ? Texts::General(u"EditPageSaveButton"_s)
                                                                               : PrimaryButtonCaption(),
                                               action(&EditPageModel::PrimaryActionAsync));
        if (deleteAsync_) {
            trashButton_ = Make<ImageButtonExModel>();
            trashButton_->SetId(u"trashButton"_s);
            trashButton_->SetSource(QString(Icon::Trashcan));
            trashButton_->SetApplicationStyle(ApplicationStyle::Neutral_Intensity600);
            trashButton_->SetIsVisible(true);
            const auto remove = action(&EditPageModel::DeleteActionAsync);
            trashButton_->SetActionAsync([remove](QQuickItem*) { return remove(); });
        }
        break;
    case EditPageMode::view:
        break;
    }
}

void EditPageModel::MakeEditsReadOnly() {
    // Edits that come later, on new tabs or in place of other elements, are read-only too.
    subscriptions_ += Follow(
        [this] {
            QList<std::shared_ptr<IEditAsPageElement>> edits;
            for (const auto& slot : Slots()) {
                if (auto edit = EditOf(slot->Model()))
                    edits.append(std::move(edit));
            }
            return edits;
        },
        [](const QList<std::shared_ptr<IEditAsPageElement>>& edits) {
            for (const auto& edit : edits)
                edit->SetParentReadOnly(true);
        });
}

bool EditPageModel::GetPreviousPageIsSearchPage() const {
    // The stack lists the top first. The page's own entry, if it is there already, shares its identity; the page
    // beneath it is the first whose identity differs.
    for (const auto& entry : Service::Navigation->GetNavigationStackEntries()) {
        if (!NavigationUtils::HasSameIdentity(entry->NavigationUri(), NavigationUri()))
            return entry->NavigationUri().Action() == NavigationPageType::SearchPage;
    }
    return false;
}

// Actions

Task<> EditPageModel::PrimaryActionAsync() {
    const auto self = Shared(this);
    if (IsActionRunning())
        co_return;
    isActionRunning_.Set(true);
    const ActionEnd end{isActionRunning_};
    if (!co_await SaveOrKeepValidatingAsync())
        co_return;
    if (closeActionAsync_) {
        // The script's function navigates if it wants to; its failure ends on the error page.
        const JsObjectPtr close = closeActionAsync_;
        std::exception_ptr failure;
        try {
            co_await close->CallAsyncThisAsync();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            co_await HandleCustomizingExceptionAsync(failure);
        co_return;
    }
    co_await Service::Navigation->GoBackAsync(false, true);
    if (isOpenedFromSearchPage_)
        co_await Service::Navigation->GoBackAsync(false, true);
}

Task<> EditPageModel::AddAndBackActionAsync() {
    const auto self = Shared(this);
    if (IsActionRunning())
        co_return;
    isActionRunning_.Set(true);
    const ActionEnd end{isActionRunning_};
    const Subscription block = Service::Navigation->BlockInput();
    if (co_await ValidateAndSaveElementsAsync())
        co_await Service::Navigation->GoBackAsync(false, true);
}

Task<> EditPageModel::AddAndNewActionAsync() {
    const auto self = Shared(this);
    if (IsActionRunning())
        co_return;
    isActionRunning_.Set(true);
    const ActionEnd end{isActionRunning_};
    if (!co_await SaveOrKeepValidatingAsync())
        co_return;
    const std::optional<Korvid::NavigationUri> current = Service::Navigation->GetCurrentNavigationUri();
    if (!current)
        throw InvalidOperationException(u"The edit page cannot open itself anew: there is no current page"_s);
    co_await Service::Navigation->GoBackAndForthAsync(*current, false);
    if (isOpenedFromSearchPage_)
        co_await Service::Navigation->GoBackAsync(false, true);
}

Task<> EditPageModel::DeleteActionAsync() {
    const auto self = Shared(this);
    if (IsActionRunning())
        co_return;
    isActionRunning_.Set(true);
    const ActionEnd end{isActionRunning_};
    std::exception_ptr failure;
    try {
        EndAutoValidation();
        InvokeNotifyGetHidden();
        const JsObjectPtr remove = deleteAsync_;
        co_await remove->CallAsyncThisAsync();
        co_await Service::Navigation->GoBackAsync(false, true);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await HandleCustomizingExceptionAsync(failure);
}

// A save that the page's verdict stops leaves the page validating each change, so the marks follow the corrections.
Task<bool> EditPageModel::SaveOrKeepValidatingAsync() {
    const auto self = Shared(this);
    if (!co_await ValidateAndSaveElementsAsync()) {
        isAutoValidationOn_.Set(true);
        co_return false;
    }
    EndAutoValidation();
    co_return true;
}

void EditPageModel::EndAutoValidation() {
    isAutoValidationOn_.Set(false);
    validFinalize_ = {};
}

// Data

ObjectList<ICustomElementModel> EditPageModel::Slots() const {
    ObjectList<ICustomElementModel> slots;
    for (const auto& tab : Tabs())
        slots.append(tab->CustomModels());
    return slots;
}

Task<ObjectList<ICustomElementModel>> EditPageModel::GetEditValidationElementsAsync() {
    const auto self = Shared(this);
    const ObjectList<ICustomElementModel> slots = Slots();
    // Slots of tabs that were never shown are being evaluated too; each is awaited, one after another.
    for (const auto& slot : slots)
        co_await slot->GetModelAsync();
    co_return slots;
}

Task<Value> EditPageModel::GetDataAsync() {
    const auto self = Shared(this);
    ValueMap data;
    for (const auto& slot : co_await GetEditValidationElementsAsync()) {
        const auto edit = EditOf(co_await slot->GetModelAsync());
        if (!edit)
            continue;
        if (!data.TryAdd(slot->Id(), edit->CurrentValue()))
            throw ArgumentException(u"Two edits of the page have the id '%1'"_s.arg(slot->Id()));
    }
    co_return Value(std::move(data));
}

Task<> EditPageModel::UpdateDataAsync(ValueMap values) {
    const auto self = Shared(this);
    for (const auto& slot : co_await GetEditValidationElementsAsync()) {
        for (const auto& [id, value] : values) {
            if (id != slot->Id())
                continue;
            if (const auto edit = EditOf(co_await slot->GetModelAsync()))
                co_await edit->UpdateValueAsync(value);
        }
    }
}

Task<bool> EditPageModel::GetDoInputsHaveChangedAsync() {
    co_return validationHandler_ && !validationHandler_->IsCurrentValueEqualsInitialValue();
}

Task<Value> EditPageModel::ExecuteOnCloseWithPendingDataInternal(JsObjectPtr onCloseWithPendingData,
                                                                 BusinessObjectMap affectedBusinessObjects) {
    const auto self = Shared(this);
    Holder holder;
    if (validationHandler_)
        validationHandler_->GetValues(holder);
    ValueMap affected;
    for (auto entry = affectedBusinessObjects.cbegin(); entry != affectedBusinessObjects.cend(); ++entry)
        affected.Append(entry.key(), Value(entry.value()));
    const ValueMap values{{u"currentValues"_s, Value(holder.CurrentValues)},
                          {u"originalValues"_s, Value(holder.OriginalValues)}};
    co_return co_await onCloseWithPendingData->CallAsyncThisAsync({Value(std::move(affected)), Value(values)});
}

// Validation and saving

Task<bool> EditPageModel::ValidateAndSaveElementsAsync() {
    const auto self = Shared(this);
    // Every slot of every tab has its model then, also those of tabs that were never shown, so that the handler sees
    // every edit. A failure while the slots are collected ends the calling action.
    co_await GetEditValidationElementsAsync();
    std::exception_ptr failure;
    quint64 ticket = 0;
    try {
        if (!validationHandler_)
            co_return false;
        Holder holder;
        ticket = TakeVerdictTicket();
        validationHandler_->Validate(holder);
        if (!holder.IsValid) {
            Service::ViewServices->ShowSnackbar(Texts::General(u"EditPageSnackbarMessage_Validation_Invalid"_s), false);
        } else {
            const JsValidatePageResult result = co_await GetValidationResultAsync(holder);
            if (!IsLatestVerdict(ticket))
                co_return false; // a later validation judges newer values and shows its verdict
            if (result.Result == u"valid") {
                SetValidationFeedbackElements(std::nullopt);
                InvokeNotifyGetHidden();
                const bool saved = co_await SaveElementsAsync(std::move(holder));
                if (IsLatestVerdict(ticket))
                    SetVerdict(saved);
                co_return saved;
            }
            if (result.EditMessages)
                SetValidationFeedbackElements(result.EditMessages);
            Service::ViewServices->ShowSnackbar(
                result.Message.isNull()
                    ? Texts::General(u"EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"_s)
                    : result.Message,
                false);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await HandleCustomizingExceptionAsync(failure);
    if (ticket == 0 || IsLatestVerdict(ticket))
        SetVerdict(false);
    co_return false;
}

Task<> EditPageModel::ValidateElementsAsync() {
    const auto self = Shared(this);
    co_await GetEditValidationElementsAsync();
    std::exception_ptr failure;
    quint64 ticket = 0;
    try {
        if (!validationHandler_)
            co_return;
        Holder holder;
        ticket = TakeVerdictTicket();
        validationHandler_->Validate(holder);
        if (holder.IsValid) {
            const JsValidatePageResult result = co_await GetValidationResultAsync(holder);
            if (!IsLatestVerdict(ticket))
                co_return;
            if (result.Result == u"valid") {
                SetValidationFeedbackElements(std::nullopt);
                SetVerdict(true);
                co_return;
            }
            if (result.EditMessages)
                SetValidationFeedbackElements(result.EditMessages);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await HandleCustomizingExceptionAsync(failure);
    if (ticket == 0 || IsLatestVerdict(ticket))
        SetVerdict(false);
}

Task<JsValidatePageResult> EditPageModel::GetValidationResultAsync(Holder holder) {
    const auto self = Shared(this);
    const JsObjectPtr validate = validate_;
    if (!validate)
        throw JsApiInvalidUsageException(u"The edit page has no validate function."_s);
    const Value answer = co_await SnapshotAsync(co_await validate->CallSynchronousThisAsync(
        {Value(std::move(holder.CurrentValues)), Value(std::move(holder.OriginalValues))}));
    const JsObjectPtr object = AsJsObject(answer);
    if (!object)
        throw JsApiInvalidUsageException(u"validate function of the page must return an object."_s);
    std::optional<QString> result, message;
    std::optional<ValueList> editMessages;
    object->GetProperties("result", result, "message", message, "editMessages", editMessages);
    if (!result)
        throw JsApiInvalidUsageException(u"Result of the ValidatePageResult must be defined."_s);
    if (*result != u"valid" && *result != u"invalid")
        throw ArgumentException(u"'%1' is no result of a page validation"_s.arg(*result));
    JsValidatePageResult verdict{.Result = *result, .Message = message.value_or(QString())};
    if (editMessages) {
        QList<JsValidatePageResultItem> items;
        for (const Value& entry : *editMessages) {
            const JsObjectPtr item = AsJsObject(entry);
            if (!item)
                throw JsApiInvalidUsageException(u"An entry of editMessages must be an object."_s);
            QString id, text;
            item->GetProperties("id", id, "message", text);
            items.append({id, text});
        }
        verdict.EditMessages = std::move(items);
    }
    co_return verdict;
}

void EditPageModel::SetValidationFeedbackElements(const std::optional<QList<JsValidatePageResultItem>>& editMessages) {
    if (!validationHandler_)
        return;
    for (const auto& slot : Slots()) {
        if (!EditOf(slot->Model()))
            continue;
        bool named = false;
        for (const JsValidatePageResultItem& item : editMessages.value_or(QList<JsValidatePageResultItem>())) {
            if (item.Id != slot->Id())
                continue;
            // The last message for an edit is the one that it shows.
            validationHandler_->SetErrorForElement(true, item.Id, item.Message);
            named = true;
        }
        if (!named)
            validationHandler_->SetErrorForElement(false, slot->Id(), std::nullopt);
    }
}

Task<bool> EditPageModel::SaveElementsAsync(Holder holder) {
    const auto self = Shared(this);
    std::exception_ptr failure;
    try {
        const JsObjectPtr save = saveAsync_;
        if (!save)
            throw JsApiInvalidUsageException(u"The edit page has no saveAsync function."_s);
        co_await save->CallAsyncThisAsync(
            {Value(std::move(holder.CurrentValues)), Value(std::move(holder.OriginalValues))});
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await HandleCustomizingExceptionAsync(failure);
    co_return false;
}

Task<> EditPageModel::HandleCustomizingExceptionAsync(std::exception_ptr error) {
    co_await Service::ViewServices->ShowErrorOnErrorPageAsync(std::move(error));
}

void EditPageModel::OnValidFinalizeElement() {
    // The commit that raised it has ended; the verdict follows without holding it up.
    if (IsAutoValidationOn())
        Detach(ValidateElementsAsync());
}

} // namespace Korvid
