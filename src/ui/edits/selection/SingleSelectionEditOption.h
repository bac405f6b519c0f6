#pragma once

#include "foundation/values/Value.h"
#include "framework/collections/ObjectList.h"
#include "framework/commands/Commands.h"
#include "scripting/objects/IJsObject.h"
#include "ui/edits/utils/IDropdownMenuOption.h"

#include <memory>

namespace Korvid {

class SingleSelectionEditModel;
class SingleSelectionEditOption;
using SelectionOptionPtr = std::shared_ptr<SingleSelectionEditOption>;
using SelectionOptions = ObjectList<SingleSelectionEditOption>;

/// One option of a single-selection or multi-level edit: what it shows, the value that choosing it gives, and the
/// options that a multi-level edit offers next once it is chosen. The edit that owns it selects it; its chip or row
/// runs Clicked. A nested option has no owner and never reacts. Belongs to the UI thread.
class SingleSelectionEditOption : public IDropdownMenuOption {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An option of a selection edit.")
    STORED_VALUE(QString, StoredCaption)
    /// While the owning edit is read-only, a tap changes nothing.
    DERIVED_PROPERTY(bool, IsReadOnly, OwnerIsReadOnly())
    COMMAND(Clicked, OnClicked())

public:
    SingleSelectionEditOption(QString id, QString caption, Value value,
                              std::weak_ptr<SingleSelectionEditModel> owner = {});

    /// From a script's `{id, caption, value, options}`.
    static SelectionOptionPtr FromScript(const IJsObject& props, std::weak_ptr<SingleSelectionEditModel> owner);

    /// Takes a new definition in place, so that the views that show this option keep it.
    void Update(const IJsObject& props);

    QString Id() const override { return id_; }
    const Value& OptionValue() const { return value_; }
    bool HasNoValue() const { return value_.IsNullOrUndefined(); }
    /// Whether choosing this option gives `value`: none matches an option without value, anything else one of equal
    /// value, an object one of equal content.
    bool Carries(const Value& value) const;

    /// The options of the next level, empty for none.
    const SelectionOptions& Options() const { return options_; }
    SelectionOptions& EditOptions() { return options_; }
    void AddOption(SelectionOptionPtr option) { options_.append(std::move(option)); }

protected:
    QString OptionCaption() const override { return StoredCaption(); }

private:
    bool OwnerIsReadOnly() const;
    void OnClicked();

    QString id_;
    Value value_;
    SelectionOptions options_;
    const std::weak_ptr<SingleSelectionEditModel> owner_;
};

} // namespace Korvid
