#pragma once

#include "ui/edits/base/EditViewModelBase.h"
#include "ui/edits/typed/EditModel.h"

namespace Korvid {

/// The view-model of an edit over a value of type T. Each concrete view-model declares the `Value` property of its
/// type over TypedModel() and AssignValue(), and names its base with EDIT_VIEW_MODEL:
///
///     class TextEditViewModel : public EDIT_VIEW_MODEL(QString) {
///         Q_OBJECT
///         QML_ELEMENT
///         QML_UNCREATABLE("")
///         TWO_WAY_PROPERTY(QString, Value, TypedModel()->Value(), AssignValue(value))
///
/// Belongs to the UI thread.
template <class T>
class EditViewModel : public EditViewModelBase {
public:
    EditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<EditModel<T>> model)
        : EditViewModelBase(std::move(slot), model), typedModel_(std::move(model)) {}

    const std::shared_ptr<EditModel<T>>& TypedModel() const { return typedModel_; }

    /// As a binding writes it: validated and shown, but not committed; leaving the edit commits it.
    void AssignValue(T value) { Detach(typedModel_->AssignNewValueAsync(std::move(value), true, true, false, true)); }

private:
    const std::shared_ptr<EditModel<T>> typedModel_;
};

/// The base of a typed edit view-model. To moc and QML it is EditViewModelBase, which it is to Qt as well, since the
/// template adds no meta-object: so views see the base's properties.
#ifdef Q_MOC_RUN
#define EDIT_VIEW_MODEL(T) EditViewModelBase
#else
#define EDIT_VIEW_MODEL(T) EditViewModel<T>
#endif

} // namespace Korvid
