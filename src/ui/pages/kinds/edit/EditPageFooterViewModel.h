#pragma once

#include "ui/controls/text_buttons/TextButtonViewModel.h"
#include "ui/pages/footers/base/IPageFooterViewModel.h"
#include "ui/pages/kinds/edit/EditPageModel.h"

namespace Korvid {

/// The footer of an edit page: its primary and secondary buttons, and the page's snackbar. It has neither an info bar
/// nor a floating action button. The buttons keep their view-models, and so their commands, for the page's life; the
/// page itself lets one save or deletion run at a time. UI thread.
class EditPageFooterViewModel : public IPageFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Invisible where the mode has no such button.
    DERIVED_OBJECT(TextButtonViewModel, PrimaryButtonViewModel, primary_)
    DERIVED_OBJECT(TextButtonViewModel, SecondaryButtonViewModel, secondary_)
    /// The phone's two columns: a lone primary button takes both.
    DERIVED_PROPERTY(int, PrimaryButtonColumn, primaryButtonColumn_)
    DERIVED_PROPERTY(int, PrimaryButtonColumnSpan, primaryButtonColumnSpan_)

public:
    explicit EditPageFooterViewModel(std::shared_ptr<EditPageModel> model);

protected:
    std::shared_ptr<ObservableObject> CreateInfoBarViewModel() override { return nullptr; }
    std::shared_ptr<ObservableObject> GetFloatingActionButtonViewModel() override { return nullptr; }

private:
    const std::shared_ptr<EditPageModel> model_;
    const std::shared_ptr<TextButtonViewModel> primary_;
    const std::shared_ptr<TextButtonViewModel> secondary_;
    const int primaryButtonColumn_;
    const int primaryButtonColumnSpan_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
