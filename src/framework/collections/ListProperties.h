#pragma once

#include "framework/collections/ItemMapper.h"
#include "framework/collections/ObjectListModel.h"
#include "framework/observables/ObservableObject.h"

namespace Quillmark {

/// The model that views get from one list property; it is created when the first asks. It belongs to the UI thread.
class ShownList {
public:
    template <class Cell>
    ObjectListModel* Show(const char* property, const Cell& cell) {
        if (!model_) {
            model_ = std::make_unique<ObjectListModel>();
            Update(property, cell);
        }
        return model_.get();
    }

    /// A list that fails shows as empty.
    template <class Cell>
    void Update(const char* property, const Cell& cell) {
        if (model_)
            model_->SetItems(ToObjectList<QObject>(ReadForView(property, cell)));
    }

private:
    std::unique_ptr<ObjectListModel> model_;
};

} // namespace Quillmark

// Lists of view-models, with the conventions of framework/observables/Properties.h. Each is an `ObjectList<Class>` in
// C++, and for views one `ObjectListModel` that is updated in place.

// clang-format off

/// DERIVED_LIST(Class, Name, expression) shows the objects in any container that the expression gives.
#define DERIVED_LIST(Class, Name, ...)                                                                                 \
    Q_PROPERTY(Quillmark::ObjectListModel* Name READ Name##ForView CONSTANT)                                           \
    QUILLMARK_DERIVED(::Quillmark::ObjectList<Class>, Name,                                                            \
        QUILLMARK_VIEWED(Name, self->Name##Shown_.Update(#Name, self->Name##_)),                                       \
        ::Quillmark::ToObjectList<Class>(__VA_ARGS__))                                                                 \
    QUILLMARK_UNSEEN_BY_MOC(                                                                                           \
        ::Quillmark::ObjectListModel* Name##ForView() { return Name##Shown_.Show(#Name, Name##_); }                    \
        ::Quillmark::ShownList Name##Shown_;)

/// MAPPED_LIST(Class, Name, sources, expression) makes an object of each `item` of the sources, and keeps it as
/// `ItemMapper::Map` describes: MAPPED_LIST(TagViewModel, Tags, model_->Tags(), Make<TagViewModel>(item))
#define MAPPED_LIST(Class, Name, Sources, ...)                                                                         \
    DERIVED_LIST(Class, Name,                                                                                          \
        Name##Mapper_.Map<std::shared_ptr<Class>>(Sources, [&](const auto& item) { return __VA_ARGS__; }))             \
    QUILLMARK_UNSEEN_BY_MOC(::Quillmark::ItemMapper Name##Mapper_;)

// clang-format on
