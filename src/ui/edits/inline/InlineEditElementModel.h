#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/edits/base/EditModelBase.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"

namespace Korvid {

/// A script's "inlineEditElement": a title with an icon, an optional description and one edit in a card, which hands
/// each valid value that the user commits to the script's `saveAsync`: `{title, icon, action, description, readOnly,
/// saveAsync, footer}` with the edit as its first child. The edit lives on while the child keeps its type and `id`.
/// Saves run one at a time, in the order of the commits, so that the value committed last is also saved last. Belongs
/// to the UI thread.
class InlineEditElementModel : public ElementWithFooterModelBase, public IValidationElement {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(QString, Description)
    /// Null until a definition has given a child.
    STORED_VALUE(std::shared_ptr<EditModelBase>, EditModel)

public:
    /// Throws JsApiInvalidUsageException, and changes nothing, for a first child that is no edit.
    void Update(const IJsObject& props, const IJsObject& children) override;
    /// Lets a new edit finish the part of its update that waits.
    Task<> UpdateAsync(JsObjectPtr props) override;

    std::shared_ptr<IEditAsPageElement> GetEdit() override { return EditModel(); }
    bool HoldsUserInput() const override { return EditModel() && EditModel()->HoldsUserInput(); }

private:
    void Follow(const std::shared_ptr<EditModelBase>& edit);
    static Task<> SaveAsync(std::shared_ptr<InlineEditElementModel> self, JsObjectPtr save, Value value);

    QString editType_;
    QString editId_;
    JsObjectPtr saveFunction_;
    /// The props of an edit made by the last Update, whose UpdateAsync is still to come.
    JsObjectPtr newEditProps_;
    AsyncMutex saves_;
    Subscription commits_;
};

} // namespace Korvid
