#include "ui/edits/autocomplete/menu/AutoCompleteEditMenuViewModel.h"

#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"
#include "ui/edits/autocomplete/variants/AutoCompleteComboEditModel.h"
#include "ui/edits/autocomplete/variants/AutoCompleteDropdownEditModel.h"
#include "ui/edits/autocomplete/variants/AutoCompleteTextEditModel.h"
#include "ui/edits/frame/EditFrameSupport.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("autoCompleteTextEdit", AutoCompleteTextEditModel, AutoCompleteTextEditViewModel, "Tambrel.Edits",
                 "AutoCompleteEditView");
REGISTER_ELEMENT("autoCompleteComboEdit", AutoCompleteComboEditModel, AutoCompleteComboEditViewModel, "Tambrel.Edits",
                 "AutoCompleteEditView");
REGISTER_ELEMENT("autoCompleteDropdownEdit", AutoCompleteDropdownEditModel, AutoCompleteDropdownEditViewModel,
                 "Tambrel.Edits", "AutoCompleteEditView");
REGISTER_VIEW(AutoCompleteEditMenuContentViewModel, "Tambrel.Edits", "AutoCompleteEditMenuView");

AutoCompleteEditMenuViewModel::AutoCompleteEditMenuViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                             std::shared_ptr<Korvid::AutoCompleteEditModel> model)
    : AutoCompleteEditBaseViewModel(std::move(slot), model), isOptionsBased_(model->IsOptionsBased()) {}

// What the menu shows.

ObjectList<AutoCompleteEditOption>
AutoCompleteEditMenuViewModel::GetOptionsForMenu(bool isUseOptionPresent, const QString& assistiveText,
                                                 const ObjectList<AutoCompleteEditOption>& matches) {
    // The row of the typed text and the assistive text each take the room of one suggestion, both together one.
    const int rows = isUseOptionPresent || !assistiveText.isEmpty() ? MenuRowCount - 1 : MenuRowCount;
    return GetNonEmptyMatches(matches, rows);
}

QString AutoCompleteEditMenuViewModel::GetButtonCaption(const ObjectList<AutoCompleteEditOption>& matches,
                                                        const QString& text, int shownCount) {
    const qsizetype count = CountNonEmptyMatches(matches);
    if (count == 0)
        return Texts::General(u"AutoCompleteEdit_NoResults"_s);
    const QString label = text.isEmpty()       ? Texts::General(u"AutoCompleteEdit_ShowAll"_s)
                          : count > shownCount ? Texts::General(u"AutoCompleteEdit_ShowMore"_s)
                                               : Texts::General(u"AutoCompleteEdit_View"_s);
    return u"%1 (%2)"_s.arg(label, QString::number(count));
}

namespace {

/// A status as scripts write it, or its number where it is none of them.
QString StatusName(ValidationResultOption status) {
    switch (status) {
    case ValidationResultOption::Valid:
        return u"valid"_s;
    case ValidationResultOption::NotYetValid:
        return u"notYetValid"_s;
    case ValidationResultOption::Invalid:
        return u"invalid"_s;
    }
    return QString::number(int(status));
}

} // namespace

std::pair<QString, ApplicationStyle>
AutoCompleteEditMenuViewModel::GetAssistiveTextInMenu(bool supportsFreeTextInput,
                                                      const std::optional<ValidationResult>& result) {
    const std::pair<QString, ApplicationStyle> empty{QString(), ApplicationStyle::Neutral_Intensity400};
    if (!result || result->Status == ValidationResultOption::Valid)
        return empty;
    // A dropdown that waits for a choice says so only when it is left.
    if (result->Status == ValidationResultOption::NotYetValid && !supportsFreeTextInput)
        return empty;
    if (result->Status != ValidationResultOption::NotYetValid && result->Status != ValidationResultOption::Invalid)
        throw InvalidOperationException(u"Unknown status: "_s + StatusName(result->Status));
    return {result->AssistiveText, GetApplicationStyle(*result)};
}

ApplicationStyle AutoCompleteEditMenuViewModel::GetApplicationStyle(const ValidationResult& result) {
    switch (result.Status) {
    case ValidationResultOption::NotYetValid:
        return ApplicationStyle::Primary_Intensity400;
    case ValidationResultOption::Invalid:
        return result.CurrentValueEqualsInitialValue ? ApplicationStyle::Attention_Intensity400
                                                     : ApplicationStyle::Danger_Intensity400;
    case ValidationResultOption::Valid:
        break;
    }
    // A valid result has no colour of its own: the menu shows no feedback for it.
    throw InvalidOperationException(u"Unknown validation status: "_s + StatusName(result.Status));
}

// What the menu does.

Task<> AutoCompleteEditMenuViewModel::HandleSelectionFromMenuAsync(std::shared_ptr<AutoCompleteEditOption> option) {
    const auto self = Shared(this);
    co_await AutoCompleteEditModel()->AssignChosenOptionAsync(std::move(option));
}

void AutoCompleteEditMenuViewModel::ChooseOptionImpl(AutoCompleteEditOption* option) {
    if (option) {
        // A suggestion that a load took away meanwhile leaves the entry and its menu open with what is offered now.
        auto offered = AutoCompleteEditModel()->OfferedOptionFor(Shared(option));
        if (!offered)
            return;
        // The selection is in place before the task first waits, so leaving the entry next commits it.
        Detach(HandleSelectionFromMenuAsync(std::move(offered)));
    }
    Q_EMIT chosenInMenu();
}

QVariantList AutoCompleteEditMenuViewModel::RowsOf(const ObjectList<AutoCompleteEditOption>& options) {
    QVariantList rows;
    for (const auto& option : options)
        rows.append(QVariant::fromValue<QObject*>(option.get()));
    return rows;
}

bool AutoCompleteEditMenuViewModel::MoveHighlightImpl(int step) {
    const ObjectList<AutoCompleteEditOption> options = OptionsForMenu();
    const int count = int(options.size());
    if (!IsMenuOpen() || count == 0)
        return false;
    const int current = HighlightedIndex();
    SetHighlighted(options[current < 0 ? (step > 0 ? 0 : count - 1) : std::clamp(current + step, 0, count - 1)]);
    return true;
}

bool AutoCompleteEditMenuViewModel::ChooseHighlightedImpl() {
    const std::shared_ptr<AutoCompleteEditOption> highlighted = Highlighted();
    if (!IsMenuOpen() || !highlighted || HighlightedIndex() < 0)
        return false;
    chooseOption(highlighted.get());
    return true;
}

// Opening and closing the menu.

void AutoCompleteEditMenuViewModel::InputFocusedImpl(QQuickItem* view) {
    if (ReadOnly())
        return;
    // Not the whole view: the menu shows the assistive text itself, over the line that holds it under the box.
    anchor_ = EditFrameSupport::FrameBox(view);
    hasInputFocus_ = true;
    // A page update reloads the options, often just as the user taps: the menu then opens once they are in, since an
    // entry without its suggestions would take only text that no option matches.
    if (IsLoadingOptionsInProgress()) {
        Detach(OpenDropdownWhenLoadedAsync());
        return;
    }
    if (settingDropdownViewInProgress_ || dropdownView_)
        return;
    Detach(OpenDropdownAsync());
}

void AutoCompleteEditMenuViewModel::InputUnfocusedImpl() {
    hasInputFocus_ = false;
    OnUnfocused();
    CloseDropdown(std::nullopt);
}

bool AutoCompleteEditMenuViewModel::CloseMenuImpl() {
    if (!dropdownView_)
        return false;
    CloseDropdown(std::nullopt);
    return true;
}

Task<> AutoCompleteEditMenuViewModel::OpenDropdownAsync() {
    const auto self = Shared(this);
    settingDropdownViewInProgress_ = true;
    try {
        co_await OnFocusedAsync();
        if (isOptionsBased_)
            Q_EMIT selectAllRequested();
        menu_ = Make<AutoCompleteEditMenuContentViewModel>(self);
        std::weak_ptr<AutoCompleteEditMenuViewModel> weak = self;
        dropdownView_ = co_await Service::ViewServices->ShowDropdownAsync(menu_, anchor_, [weak](QPointF point) {
            if (const auto viewModel = weak.lock())
                viewModel->CloseDropdown(point);
        });
        SetHighlighted(nullptr);
        SetIsMenuOpen(dropdownView_ != nullptr);
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               Format("The suggestions of '{}' could not be shown.", Caption()));
        menu_.reset();
    }
    settingDropdownViewInProgress_ = false;
    // The entry may have lost the focus while the menu opened.
    if (dropdownView_ && !AutoCompleteEditModel()->IsFocused())
        CloseDropdown(std::nullopt);
}

Task<> AutoCompleteEditMenuViewModel::OpenDropdownWhenLoadedAsync() {
    const auto self = Shared(this);
    co_await AutoCompleteEditModel()->WaitForOptionsLoadingAsync();
    if (hasInputFocus_ && !ReadOnly() && !settingDropdownViewInProgress_ && !dropdownView_)
        co_await OpenDropdownAsync();
}

void AutoCompleteEditMenuViewModel::CloseDropdown(std::optional<QPointF> point) {
    if (settingDropdownViewInProgress_ || !dropdownView_ || (point && IsPointContainedInAnchor(*point)))
        return;
    Detach(CloseDropdownAsync());
}

Task<> AutoCompleteEditMenuViewModel::CloseDropdownAsync() {
    const auto self = Shared(this);
    settingDropdownViewInProgress_ = true;
    const std::shared_ptr<IDropdownMenu> dropdown = std::exchange(dropdownView_, nullptr);
    try {
        co_await dropdown->CloseAsync();
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               Format("The suggestions of '{}' could not be closed.", Caption()));
    }
    menu_.reset();
    SetIsMenuOpen(false);
    settingDropdownViewInProgress_ = false;
}

bool AutoCompleteEditMenuViewModel::IsPointContainedInAnchor(QPointF windowPoint) const {
    // The menu reports the press in window coordinates, and the anchor's bounds are taken in the same.
    return EditFrameSupport::Covers(anchor_, windowPoint);
}

void AutoCompleteEditMenuViewModel::OnDispose() {
    AutoCompleteEditBaseViewModel::OnDispose();
    CloseDropdown(std::nullopt);
    AutoCompleteEditModel()->EndLoads();
}

} // namespace Korvid
