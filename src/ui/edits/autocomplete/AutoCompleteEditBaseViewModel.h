#pragma once

#include "ui/edits/autocomplete/AutoCompleteEditModel.h"
#include "ui/edits/input/TextualInputEditViewModel.h"

namespace Korvid {

/// What the suggestion menu and the search list page share: the model, whether the typed text is offered as a row of
/// its own, and the filter that keeps options without a caption out of sight. Belongs to the UI thread.
class AutoCompleteEditBaseViewModel : public TEXTUAL_INPUT_EDIT_VIEW_MODEL(Korvid::Value) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The typed text is a value of its own: free text is taken, no option is selected, and the text is not at fault.
    DERIVED_PROPERTY(bool, IsUseOptionPresent, UseOptionPresent())
    DERIVED_PROPERTY(int, KeyboardType, int(AutoCompleteEditModel()->KeyboardType()))

public:
    AutoCompleteEditBaseViewModel(std::shared_ptr<ICustomElementModel> slot,
                                  std::shared_ptr<Korvid::AutoCompleteEditModel> model);

    const std::shared_ptr<Korvid::AutoCompleteEditModel>& AutoCompleteEditModel() const { return model_; }

    /// The first `limit` matches with a caption, in their order. Lists of thousands are cut at every key, so this stops
    /// at the limit.
    static ObjectList<AutoCompleteEditOption>
    GetNonEmptyMatches(const ObjectList<AutoCompleteEditOption>& matches,
                       qsizetype limit = std::numeric_limits<qsizetype>::max());
    static qsizetype CountNonEmptyMatches(const ObjectList<AutoCompleteEditOption>& matches);

private:
    bool UseOptionPresent() const;

    const std::shared_ptr<Korvid::AutoCompleteEditModel> model_;
};

} // namespace Korvid
