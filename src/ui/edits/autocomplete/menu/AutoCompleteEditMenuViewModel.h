#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "navigation/IDropdownMenuProvider.h"
#include "ui/edits/autocomplete/AutoCompleteEditBaseViewModel.h"

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

class AutoCompleteEditMenuContentViewModel;

/// What the view of the three auto-complete edits shows: the entry, and the suggestion menu under it while the entry
/// has the focus: validation feedback, at most four suggestions and a button that opens the search list page.
/// Belongs to the UI thread.
class AutoCompleteEditMenuViewModel : public AutoCompleteEditBaseViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, IsLoadingOptionsInProgress, AutoCompleteEditModel()->IsLoadingOptionsInProgress())
    DERIVED_PROPERTY(QString, AssistiveTextInMenu, AssistiveText().first)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, AssistiveTextInMenuApplicationStyle, AssistiveText().second)
    DERIVED_LIST(AutoCompleteEditOption, OptionsForMenu,
                 GetOptionsForMenu(IsUseOptionPresent(), AssistiveTextInMenu(), AutoCompleteEditModel()->AllMatches()))
    /// The suggestions for the menu's rows, which stay in place while the suggestions change beneath them.
    DERIVED_PROPERTY(QVariantList, MenuRows, RowsOf(OptionsForMenu()))
    DERIVED_PROPERTY(QString, MenuFooterButtonCaption,
                     GetButtonCaption(AutoCompleteEditModel()->AllMatches(), Text(), int(OptionsForMenu().size())))
    DERIVED_PROPERTY(QString, SelectedOptionId,
                     AutoCompleteEditModel()->SelectedOption() ? AutoCompleteEditModel()->SelectedOption()->Id()
                                                               : QString())
    DERIVED_PROPERTY(bool, IsOptionsBased, isOptionsBased_)
    /// Whether the suggestion menu is shown.
    STORED_PROPERTY(bool, IsMenuOpen)
    /// The suggestion that the arrow keys reached. It is held rather than its row, so that new matches that move it
    /// keep it, and matches without it leave nothing highlighted.
    STORED_VALUE(std::shared_ptr<AutoCompleteEditOption>, Highlighted)
    /// Its row, -1 for none.
    DERIVED_PROPERTY(int, HighlightedIndex, Highlighted() ? int(OptionsForMenu().indexOf(Highlighted())) : -1)
    /// Opens the search list page, while there are matches.
    COMMAND_IF(MenuFooterButtonCommand, !AutoCompleteEditModel()->AllMatches().isEmpty(),
               AutoCompleteEditModel()->OpenSearchPageAsync())
    COMMAND_IF(BarcodeScannerCommand, AutoCompleteEditModel()->CanExecuteBarcodeScanner(),
               AutoCompleteEditModel()->BarcodeScannerFunctionAsync())

public:
    AutoCompleteEditMenuViewModel(std::shared_ptr<ICustomElementModel> slot,
                                  std::shared_ptr<Korvid::AutoCompleteEditModel> model);

    /// The entry got the focus: the menu opens under the bordered box of the edit's frame in `view`, once the options
    /// are in, unless the edit is read-only. A click on that box keeps it open, a click anywhere else closes it.
    VIEW_INVOKABLE(void, inputFocused, (QQuickItem * view), InputFocusedImpl(view))
    void InputFocusedImpl(QQuickItem* view);
    /// The entry lost the focus: the edit commits and the menu closes.
    VIEW_INVOKABLE(void, inputUnfocused, (), InputUnfocusedImpl())
    void InputUnfocusedImpl();
    /// A suggestion was chosen: it becomes the selection; leaving the entry commits it. One that is no longer offered
    /// changes nothing.
    VIEW_INVOKABLE(void, chooseOption, (Korvid::AutoCompleteEditOption * option), ChooseOptionImpl(option))
    void ChooseOptionImpl(Korvid::AutoCompleteEditOption* option);
    /// The row of the typed text was taken: leaving the entry commits the text.
    VIEW_INVOKABLE(void, chooseTypedText, (), Q_EMIT chosenInMenu())
    /// Escape: true when it closed the menu.
    VIEW_INVOKABLE(bool, closeMenu, (), CloseMenuImpl())
    bool CloseMenuImpl();
    /// The arrow keys move through the suggestions; true while the menu took the key.
    VIEW_INVOKABLE(bool, moveHighlight, (int step), MoveHighlightImpl(step))
    bool MoveHighlightImpl(int step);
    /// Enter: chooses the highlighted suggestion, if any.
    VIEW_INVOKABLE(bool, chooseHighlighted, (), ChooseHighlightedImpl())
    bool ChooseHighlightedImpl();

    Task<> HandleSelectionFromMenuAsync(std::shared_ptr<AutoCompleteEditOption> option);

    static ObjectList<AutoCompleteEditOption> GetOptionsForMenu(bool isUseOptionPresent, const QString& assistiveText,
                                                                const ObjectList<AutoCompleteEditOption>& matches);
    static QString GetButtonCaption(const ObjectList<AutoCompleteEditOption>& matches, const QString& text,
                                    int shownCount);
    static std::pair<QString, ApplicationStyle> GetAssistiveTextInMenu(bool supportsFreeTextInput,
                                                                       const std::optional<ValidationResult>& result);
    static ApplicationStyle GetApplicationStyle(const ValidationResult& result);
    /// Suggestions the menu shows at most; the search list page shows the rest.
    static constexpr int MenuRowCount = 4;

Q_SIGNALS:
    /// Options-based edits select the whole text when the menu opens, so that typing replaces it.
    void selectAllRequested();
    /// The view leaves the entry, which commits.
    void chosenInMenu();

protected:
    void OnDispose() override;

private:
    std::pair<QString, ApplicationStyle> AssistiveText() {
        return GetAssistiveTextInMenu(AutoCompleteEditModel()->SupportsFreeTextInput(),
                                      AutoCompleteEditModel()->LastValidationResult());
    }
    static QVariantList RowsOf(const ObjectList<AutoCompleteEditOption>& options);
    void CloseDropdown(std::optional<QPointF> point);
    Task<> OpenDropdownAsync();
    Task<> OpenDropdownWhenLoadedAsync();
    Task<> CloseDropdownAsync();
    bool IsPointContainedInAnchor(QPointF windowPoint) const;

    const bool isOptionsBased_;
    /// The bordered box of the frame.
    QPointer<QQuickItem> anchor_;
    std::shared_ptr<AutoCompleteEditMenuContentViewModel> menu_;
    std::shared_ptr<IDropdownMenu> dropdownView_;
    /// One opening or closing at a time.
    bool settingDropdownViewInProgress_ = false;
    /// Whether the entry has the focus, which the model learns only once the menu opens.
    bool hasInputFocus_ = false;
};

class AutoCompleteTextEditViewModel : public AutoCompleteEditMenuViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using AutoCompleteEditMenuViewModel::AutoCompleteEditMenuViewModel;
};

class AutoCompleteComboEditViewModel : public AutoCompleteEditMenuViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using AutoCompleteEditMenuViewModel::AutoCompleteEditMenuViewModel;
};

class AutoCompleteDropdownEditViewModel : public AutoCompleteEditMenuViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using AutoCompleteEditMenuViewModel::AutoCompleteEditMenuViewModel;
};

/// The content of the dropdown that shows an edit's suggestions. Belongs to the UI thread.
class AutoCompleteEditMenuContentViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(Korvid::AutoCompleteEditMenuViewModel*, Edit, Edit, CONSTANT)

public:
    explicit AutoCompleteEditMenuContentViewModel(const std::shared_ptr<AutoCompleteEditMenuViewModel>& edit)
        : edit_(edit) {}

    AutoCompleteEditMenuViewModel* Edit() const { return edit_.lock().get(); }

private:
    /// The edit holds the menu while it is open, and closes it before it goes.
    const std::weak_ptr<AutoCompleteEditMenuViewModel> edit_;
};

} // namespace Korvid
