#include "ui/pages/kinds/edit/EditPageModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "framework/observables/Observe.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "navigation/uris/NavigationUtils.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/controls/text_buttons/TextButtonModel.h"
#include "ui/edits/base/IEditAsPageElement.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/headers/simple/SimpleHeaderModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/theme/actions/JsActionsUtil.h"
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
    throw ArgumentException(u"'%1' is no mode of the edit page"_s.arg(Excerpt(word)));
}

/// Ends the page's one running action however the action ends.
struct ActionEnd {
    Observable<bool>& Running;
    ~ActionEnd() { Running.Set(false); }
};

} // namespace

EditPageModel::EditPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri)
    : BasePageModel(intrinsicPageStructure, std::move(navigationUri)),
      validation_([this] { return Slots(); }, *this, this, [this] { HideForAction(); }) {
    SetElementStyle(ElementStyle::Plain);
    Props props = ReadProps(intrinsicPageStructure);
    const int mode = props.Mode;
    ApplyProps(std::move(props));
    SetAreTabsSwipeable(true);
    CreateMode(mode);
}

EditPageModel::~EditPageModel() = default;

void EditPageModel::Dispose() {
    validation_.Dispose();
    subscriptions_.Clear();
}

// Props and mode

Task<> EditPageModel::DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) {
    const auto self = Shared(this);
    Props props = ReadProps(*intrinsicPageStructure);
    // The header is made once: later titles do not reach it, and its button is the trash button or none.
    if (!HeaderModel())
        SetHeaderModel(Make<SimpleHeaderModel>(std::static_pointer_cast<IBasePageModel>(self), Title(), trashButton_));
    co_await BasePageModel::DoUpdateAsync(std::move(intrinsicPageStructure), std::move(pageInitialized));
    ApplyProps(std::move(props));
}

EditPageModel::Props EditPageModel::ReadProps(const IJsObject& structure) {
    const JsObjectPtr given = structure.GetOrEmpty("props");
    Props props;
    QString mode;
    given->GetProperties("title", props.Title, "mode", mode, "primaryButtonCaption", props.PrimaryButtonCaption,
                         "closeActionAsync", props.CloseActionAsync, "validate", props.Validate, "saveAsync",
                         props.SaveAsync, "deleteAsync", props.DeleteAsync);
    props.Mode = ParseMode(mode);
    return props;
}

void EditPageModel::ApplyProps(Props props) {
    SetTitle(props.Title);
    SetPrimaryButtonCaption(props.PrimaryButtonCaption.value_or(QString()));
    if (props.Mode >= 0 && props.Mode <= int(EditPageMode::view))
        mode_ = EditPageMode(props.Mode);
    // The buttons read the functions when they run, so that they call the latest ones.
    validation_.SetFunctions(std::move(props.Validate), std::move(props.SaveAsync));
    closeActionAsync_ = std::move(props.CloseActionAsync);
    if (props.DeleteAsync)
        deleteAsync_ = std::move(props.DeleteAsync);
}

void EditPageModel::CreateMode(int mode) {
    if (mode < int(EditPageMode::add) || mode > int(EditPageMode::view))
        throw JsApiInvalidUsageException(u"Invalid Edit Page mode."_s);
    mode_ = EditPageMode(mode);
    if (mode_ == EditPageMode::view) {
        MakeEditsReadOnly();
        return;
    }
    validation_.FollowCommits([this] { OnValidFinalizeElement(); });
    isOpenedFromSearchPage_ = GetPreviousPageIsSearchPage();
    switch (mode_) {
    case EditPageMode::add:
        primaryButton_ = Make<TextButtonModel>(PrimaryButtonCaption().isNull() ? Texts::General(u"EditPageAddButton"_s)
                                                                               : PrimaryButtonCaption(),
                                               Command(&EditPageModel::PrimaryActionAsync));
        if (isOpenedFromSearchPage_) {
            secondaryButton_ = Make<TextButtonModel>(Texts::General(u"EditPageAddAndBackButton"_s),
                                                     Command(&EditPageModel::AddAndBackActionAsync));
        }
        break;
    case EditPageMode::addMultiple:
        primaryButton_ =
            Make<TextButtonModel>(Texts::General(u"EditPageAddButton"_s), Command(&EditPageModel::PrimaryActionAsync));
        secondaryButton_ = Make<TextButtonModel>(Texts::General(u"EditPageAddMultipleButton"_s),
                                                 Command(&EditPageModel::AddAndNewActionAsync));
        break;
    case EditPageMode::edit:
        primaryButton_ = Make<TextButtonModel>(PrimaryButtonCaption().isNull() ? Texts::General(u"EditPageSaveButton"_s)
                                                                               : PrimaryButtonCaption(),
                                               Command(&EditPageModel::PrimaryActionAsync));
        if (deleteAsync_) {
            trashButton_ = Make<ImageButtonExModel>();
            trashButton_->SetId(u"trashButton"_s);
            trashButton_->SetSource(QString(Icon::Trashcan));
            trashButton_->SetApplicationStyle(ApplicationStyle::Neutral_Intensity600);
            trashButton_->SetIsVisible(true);
            const auto remove = Command(&EditPageModel::DeleteActionAsync);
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
                if (auto edit = PageElementsValidationHandler::EditOf(slot->Model()))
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
    const std::optional<Korvid::NavigationUri> previous = PreviousPageUri();
    return previous && previous->Action() == NavigationPageType::SearchPage;
}

std::optional<Korvid::NavigationUri> EditPageModel::PreviousPageUri() const {
    // The stack lists the top first. The page's own entry, if it is there already, shares its identity; the page
    // beneath it is the first whose identity differs.
    for (const auto& entry : Service::Navigation->GetNavigationStackEntries()) {
        if (!NavigationUtils::HasSameIdentity(entry->NavigationUri(), NavigationUri()))
            return entry->NavigationUri();
    }
    return std::nullopt;
}

// Actions

std::function<Task<>()> EditPageModel::Command(Action action) {
    // A command that a view still holds may outlive the page; it then does nothing.
    return [this, action, alive = Lifetime()] { return alive.expired() ? Task<>() : RunActionAsync(action); };
}

Task<> EditPageModel::RunActionAsync(Action action) {
    const auto self = Shared(this);
    // One action of the page at a time, over all its buttons, not one per button: a delete pressed while a save runs
    // would remove the record that the save then goes on storing, or the other way round.
    if (IsActionRunning())
        co_return;
    isActionRunning_.Set(true);
    const ActionEnd end{isActionRunning_};
    const std::exception_ptr failure = co_await ErrorOf((this->*action)());
    ShowAgainIfStayed();
    if (failure)
        std::rethrow_exception(failure);
}

void EditPageModel::HideForAction() {
    isHiddenForAction_ = true;
    InvokeNotifyGetHidden();
}

void EditPageModel::ShowAgainIfStayed() {
    if (!std::exchange(isHiddenForAction_, false))
        return;
    // A save whose closing action keeps the page, or a delete that failed: the page is on show, and its runs that
    // the action held (the script's update, data that the save changed) go on.
    const std::optional<Korvid::NavigationUri> current = Service::Navigation->GetCurrentNavigationUri();
    if (current && NavigationUtils::HasSameIdentity(*current, NavigationUri()))
        InvokeNotifyShownAgain();
}

Task<> EditPageModel::PrimaryActionAsync() {
    if (!co_await validation_.SaveOrKeepValidatingAsync())
        co_return;
    // The script's function navigates if it wants to; its failure ends on the error page.
    if (closeActionAsync_)
        co_return co_await JsActionsUtil::CallActionAsync(closeActionAsync_);
    co_await LeaveAsync();
}

Task<> EditPageModel::AddAndBackActionAsync() {
    const Subscription block = Service::Navigation->BlockInput();
    // Unlike the other saves, this one leaves the validation of later corrections as it found it.
    if (co_await validation_.SaveIfValidAsync())
        co_await GoBackAfterStoringAsync();
}

Task<> EditPageModel::AddAndNewActionAsync() {
    if (!co_await validation_.SaveOrKeepValidatingAsync())
        co_return;
    const std::optional<Korvid::NavigationUri> current = Service::Navigation->GetCurrentNavigationUri();
    if (!current)
        throw InvalidOperationException(u"The edit page cannot open itself anew: there is no current page"_s);
    // The current page's own target, which may hold a later mode; from another page there is nothing to renew.
    if (!NavigationUtils::HasSameIdentity(*current, NavigationUri())) {
        Log::LogInfo("The edit page was left while it saved; it opens no fresh page.");
        co_return;
    }
    if (!co_await KeepSessionAsync())
        co_return;
    co_await Service::Navigation->GoBackAndForthAsync(*current, false);
    if (isOpenedFromSearchPage_)
        co_await Service::Navigation->GoBackFromAsync(NavigationUri(), false, true);
}

Task<> EditPageModel::DeleteActionAsync() {
    // Its failure ends on the error page, and the page stays.
    if (const std::exception_ptr failure = co_await ErrorOf(DeleteAndLeaveAsync()))
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure);
}

Task<> EditPageModel::DeleteAndLeaveAsync() {
    validation_.EndAutoValidation();
    HideForAction();
    const JsObjectPtr remove = deleteAsync_;
    co_await remove->CallAsyncThisAsync();
    co_await GoBackAfterStoringAsync();
}

Task<> EditPageModel::LeaveAsync() {
    // Read before going back: once this page has gone, its search page is the current one.
    const std::optional<Korvid::NavigationUri> searchPage = isOpenedFromSearchPage_ ? PreviousPageUri() : std::nullopt;
    // A queued back runs before this one, which goes only from the search page.
    const GoBackResult left = co_await GoBackAfterStoringAsync();
    if ((left == GoBackResult::Success || left == GoBackResult::Queued) && searchPage)
        co_await Service::Navigation->GoBackFromAsync(*searchPage, false, true);
}

Task<bool> EditPageModel::KeepSessionAsync() {
    // The user's save is the commit: the page's going back would otherwise discard the session that holds it.
    const auto host = CustomPageModel();
    if (!host)
        co_return true;
    // What the user saved may be gone with the session. The page keeps their values, for a save that stores them anew.
    if (const std::exception_ptr failure = co_await ErrorOf(host->CommitSessionAsync())) {
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure);
        co_return false;
    }
    co_return true;
}

Task<GoBackResult> EditPageModel::GoBackAfterStoringAsync() {
    const std::optional<Korvid::NavigationUri> current = Service::Navigation->GetCurrentNavigationUri();
    // A page that the user has gone on from stays, and so does its session, until the user comes back to decide.
    if (current && NavigationUtils::HasSameIdentity(*current, NavigationUri()) && !co_await KeepSessionAsync())
        co_return GoBackResult::NavigationRejected;
    co_return co_await Service::Navigation->GoBackFromAsync(NavigationUri(), false, true);
}

// Data

ObjectList<ICustomElementModel> EditPageModel::Slots() const {
    ObjectList<ICustomElementModel> slots;
    for (const auto& tab : Tabs())
        slots.append(tab->CustomModels());
    return slots;
}

Task<Value> EditPageModel::GetDataAsync() {
    const auto self = Shared(this);
    ValueMap data;
    for (const auto& slot : co_await validation_.SlotsWithModelsAsync()) {
        const auto edit = PageElementsValidationHandler::EditOf(co_await slot->GetModelAsync());
        if (!edit)
            continue;
        if (!data.TryAdd(slot->Id(), edit->CurrentValue()))
            throw ArgumentException(u"Two edits of the page have the id '%1'"_s.arg(slot->Id()));
    }
    co_return Value(std::move(data));
}

Task<> EditPageModel::UpdateDataAsync(ValueMap values) {
    const auto self = Shared(this);
    co_await PageElementsValidationHandler::UpdateValuesAsync(co_await validation_.SlotsWithModelsAsync(),
                                                              std::move(values));
}

// Leaving

Task<bool> EditPageModel::GetDoInputsHaveChangedAsync() {
    co_return validation_.HaveInputsChanged();
}

std::optional<Value> EditPageModel::PendingDataValues() const {
    const EditPageValidation::Holder holder = validation_.Values();
    return Value(ValueMap{{u"currentValues"_s, Value(holder.CurrentValues)},
                          {u"originalValues"_s, Value(holder.OriginalValues)}});
}

// Validation

Task<> EditPageModel::ValidateElementsAsync() {
    const auto self = Shared(this);
    co_await validation_.ValidateAsync();
}

void EditPageModel::OnValidFinalizeElement() {
    // The commit that raised it has ended; the verdict follows without holding it up.
    if (IsAutoValidationOn())
        Detach(ValidateElementsAsync());
}

} // namespace Korvid
