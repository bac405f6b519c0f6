/*
 * Carries a choice from the search list to the edit and works out which rows and which caption the
 * page shows. A tap on a row leads straight to HandleResultFromSearchPageAsync or, where details
 * are supported, to a details page; that page's select action and the row's own button end in the
 * same method. Rows and details pages refer to the list only weakly, while the list's coroutines
 * hold it strongly until they end.
 */
#include "ui/edits/autocomplete/pages/AutoCompleteEditPageListViewModel.h"

#include "foundation/services/Service.h"
#include "ui/edits/autocomplete/pages/AutoCompleteEditPageListDetailsViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

REGISTER_VIEW(AutoCompleteEditPageListViewModel, "Tambrel.Edits", "AutoCompleteEditPageListView");

AutoCompleteEditListResultOptionViewModel::AutoCompleteEditListResultOptionViewModel(
    std::shared_ptr<AutoCompleteEditOption> option, const std::shared_ptr<AutoCompleteEditPageListViewModel>& parent)
    : option_(std::move(option)),
      parent_(parent),
      id_(option_->Id()),
      caption_(option_->Caption()),
      hasSelectButton_(parent->SupportShowDetails()) {}

// Empty once the list is gone, as a row can outlive it.
QString AutoCompleteEditListResultOptionViewModel::SearchTermOfParent() const {
    const auto parent = parent_.lock();
    return parent ? parent->Text() : QString();
}

Task<> AutoCompleteEditListResultOptionViewModel::SelectAsync() {
    // `parent` lives to the end of the `if` statement, so the list stays alive until the choice
    // has been handled.
    if (const auto parent = parent_.lock(); parent && hasSelectButton_)
        co_await parent->HandleResultFromSearchPageAsync(option_);
}

AutoCompleteEditPageListViewModel::AutoCompleteEditPageListViewModel(
    std::shared_ptr<Korvid::AutoCompleteEditModel> model)
    : AutoCompleteEditBaseViewModel(Make<VirtualCustomElementModel>(u"AutoCompleteEditPageListViewModel"_s),
                                    std::move(model)) {}

QString AutoCompleteEditPageListViewModel::GetPageCaption(const QString& caption,
                                                          const ObjectList<AutoCompleteEditOption>& matches) {
    // A count of 100 gives "Caption (100)"; 250 gives "Caption (100 of 250)", with the word
    // between the numbers taken from the general texts.
    const qsizetype count = CountNonEmptyMatches(matches);
    if (count <= OptionsUiLimit)
        return u"%1 (%2)"_s.arg(caption, QString::number(count));
    // In one pass: the caption is the script's text and may hold "%1" itself.
    return u"%1 (%2 %3 %4)"_s.arg(caption, QString::number(OptionsUiLimit), Texts::General(u"Of"_s),
                                  QString::number(count));
}

ObjectList<AutoCompleteEditOption> AutoCompleteEditPageListViewModel::Rows() {
    // The row of the typed text counts against the limit.
    const int limit = IsUseOptionPresent() ? OptionsUiLimit - 1 : OptionsUiLimit;
    // With the typed text's row present at most 99 options are taken, so that both together stay
    // within 100.
    return GetNonEmptyMatches(AutoCompleteEditModel()->AllMatches(), limit);
}

Task<> AutoCompleteEditPageListViewModel::HandleListResultClickAsync(QObject* row) {
    const auto self = Shared(this);
    // The cast gives null for a row that is no option, such as that of the typed text, and null is
    // what stands for the typed text further on. The row itself is a plain pointer, so only its
    // shared option is passed to the coroutines, which may outlast the row.
    const auto* option = qobject_cast<AutoCompleteEditListResultOptionViewModel*>(row);
    if (option && SupportShowDetails())
        co_await OpenOptionDetailsPageAsync(option->Model());
    else
        co_await HandleResultFromSearchPageAsync(option ? option->Model() : nullptr);
}

Task<>
AutoCompleteEditPageListViewModel::HandleResultFromSearchPageAsync(std::shared_ptr<AutoCompleteEditOption> option) {
    const auto self = Shared(this);
    Service::EditService->HideKeyboard();
    // An option that a load took away meanwhile leaves the page open, listing what is offered now.
    if (!co_await AutoCompleteEditModel()->HandleResultFromSearchPageAsync(std::move(option)))
        co_return;
    // Set before the page closes, because OpenSearchListAsync reads it after the close to decide
    // whether the edit takes the focus back.
    optionSelected_ = true;
    co_await Service::NavigationHelper->CloseModalAsync(self);
}

Task<> AutoCompleteEditPageListViewModel::OpenOptionDetailsPageAsync(std::shared_ptr<AutoCompleteEditOption> option) {
    const auto self = Shared(this);
    // The edit leaves the focus without a commit, so that looking at details does not turn a
    // half-typed search text into the value.
    inputUnfocused();
    Service::EditService->HideKeyboard();
    std::optional<QString> additionalValues;
    // An option with an empty list still gets a text, an empty one, and so differs from an option
    // with no list at all. For "a" and "b" the text is "a, b" with an invisible U+FEFF before the
    // "b".
    if (option->AdditionalSearchValues())
        additionalValues = option->AdditionalSearchValues()->join(u", \uFEFF"_s);
    std::weak_ptr<AutoCompleteEditPageListViewModel> weak = self;
    const auto details = Make<AutoCompleteEditPageListDetailsViewModel>(
        Caption(),
        [weak, option]() -> Task<> {
            if (const auto list = weak.lock())
                return list->HandleResultFromSearchPageAsync(option);
            // With the list gone nothing is chosen, and the details page goes on to close itself.
            return {};
        },
        option->Caption(), option->Description(), additionalValues);
    // Waiting for the close keeps the tap command running while the details are open, and `self`
    // keeps the list alive for the select action.
    co_await Service::NavigationHelper->PushModalAsync(details, {.WaitForClose = true});
}

// With "abc" typed, the first press clears the text and a second one may scan. Scanning needs an
// empty text, an edit with a scanner and one that is not read-only.
Task<> AutoCompleteEditPageListViewModel::RightButtonAsync() {
    const auto self = Shared(this);
    if (!Text().isEmpty())
        SetText(u""_s);
    else if (AutoCompleteEditModel()->UseBarcodeScanner() && !ReadOnly())
        co_await AutoCompleteEditModel()->BarcodeScannerFunctionAsync();
}

} // namespace Korvid
