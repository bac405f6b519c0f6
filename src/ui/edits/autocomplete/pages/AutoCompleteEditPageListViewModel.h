#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/edits/autocomplete/AutoCompleteEditBaseViewModel.h"

namespace Korvid {

class AutoCompleteEditPageListViewModel;

/// One option on the search list page. Its id and caption are those of the moment the row was made; it follows the
/// typed text to mark it. Belongs to the UI thread.
class AutoCompleteEditListResultOptionViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    VIEW_PROPERTY(QString, Caption, Caption, CONSTANT)
    /// Whether the row has a button that takes the option at once: where a tap shows its details.
    VIEW_PROPERTY(bool, HasSelectButton, HasSelectButton, CONSTANT)
    DERIVED_PROPERTY(QString, SearchTerm, SearchTermOfParent())
    COMMAND(ButtonCommand, SelectAsync())

public:
    AutoCompleteEditListResultOptionViewModel(std::shared_ptr<AutoCompleteEditOption> option,
                                              const std::shared_ptr<AutoCompleteEditPageListViewModel>& parent);

    const std::shared_ptr<AutoCompleteEditOption>& Model() const { return option_; }
    QString Id() const { return id_; }
    QString Caption() const { return caption_; }
    bool HasSelectButton() const { return hasSelectButton_; }

private:
    QString SearchTermOfParent() const;
    Task<> SelectAsync();

    const std::shared_ptr<AutoCompleteEditOption> option_;
    const std::weak_ptr<AutoCompleteEditPageListViewModel> parent_;
    const QString id_;
    const QString caption_;
    const bool hasSelectButton_;
};

/// The full-screen list of an auto-complete edit's matches: a search entry that types into the edit, a caption with
/// the number of matches, the typed text as a row of its own where it may be the value, and at most 100 options. A
/// choice is handed to the edit, which commits it, and closes the page. Belongs to the UI thread.
class AutoCompleteEditPageListViewModel : public AutoCompleteEditBaseViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, CaptionFormatted,
                     GetPageCaption(AutoCompleteEditModel()->Caption(), AutoCompleteEditModel()->AllMatches()))
    /// The button at the end of the search entry clears the text while there is one, else scans where it may.
    DERIVED_PROPERTY(bool, IsClearButton, !Text().isEmpty())
    MAPPED_LIST(AutoCompleteEditListResultOptionViewModel, ItemSource, Rows(),
                Make<AutoCompleteEditListResultOptionViewModel>(item, Shared(this)))
    VIEW_PROPERTY(bool, SupportShowDetails, SupportShowDetails, CONSTANT)
    COMMAND(SearchRightButtonCommand, RightButtonAsync())
    /// One command for every row, so that one choice at a time is made, a details page included.
    COMMAND_OF(QObject*, MenuItemTapAction, HandleListResultClickAsync(parameter))

public:
    /// The most rows the page lists, and the most matches that its caption counts exactly.
    static constexpr int OptionsUiLimit = 100;

    explicit AutoCompleteEditPageListViewModel(std::shared_ptr<Korvid::AutoCompleteEditModel> model);

    bool SupportShowDetails() const { return AutoCompleteEditModel()->SupportShowDetails(); }
    /// Whether a result was handed to the edit.
    bool OptionSelected() const { return optionSelected_; }

    /// The row of an option, or the typed text for none: hands it to the edit and closes the page. An option that is
    /// no longer offered leaves the page open.
    Task<> HandleResultFromSearchPageAsync(std::shared_ptr<AutoCompleteEditOption> option);
    Task<> OpenOptionDetailsPageAsync(std::shared_ptr<AutoCompleteEditOption> option);

    VIEW_INVOKABLE(void, inputFocused, (), Detach(OnFocusedAsync()))
    VIEW_INVOKABLE(void, inputUnfocused, (), AutoCompleteEditModel()->OnUnfocused(false, false))

    static QString GetPageCaption(const QString& caption, const ObjectList<AutoCompleteEditOption>& matches);

protected:
    bool TrailingViewVisible() override { return !Text().isEmpty() || AutoCompleteEditModel()->UseBarcodeScanner(); }
    /// The edit leaves the focus without a commit; the page's choice has committed already.
    void OnDispose() override { inputUnfocused(); }

private:
    ObjectList<AutoCompleteEditOption> Rows();
    Task<> HandleListResultClickAsync(QObject* row);
    Task<> RightButtonAsync();

    bool optionSelected_ = false;
};

} // namespace Korvid
