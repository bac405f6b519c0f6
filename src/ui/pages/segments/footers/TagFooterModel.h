#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/collections/ObjectList.h"
#include "ui/controls/tags/TagViewModel.h"
#include "ui/elements/footer/IFooterModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A row of tags under a line, that do not react to taps: `{type: "tagFooter", tags: [{id, caption, colorStyle,
/// icon}, ...]}`. The overview element also makes one of its own tags.
class TagFooterModel : public IFooterModel {
    STORED_VALUE(ObjectList<TagModel>, Tags)

public:
    explicit TagFooterModel(const IJsObject& props) { Update(props); }
    explicit TagFooterModel(ObjectList<TagModel> tags) { SetTags(std::move(tags)); }

    /// A tag whose id is found again is updated in place and kept.
    void Update(const IJsObject& props) override;
    void Update(ObjectList<TagModel> tags) { SetTags(std::move(tags)); }
};

class TagFooterViewModel : public ObservableObject, public IFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    MAPPED_LIST(SimpleTagViewModel, Tags, model_->Tags(), Make<SimpleTagViewModel>(item))

public:
    explicit TagFooterViewModel(std::shared_ptr<TagFooterModel> model) : model_(std::move(model)) {}

    std::shared_ptr<ICommand> Command() const override { return nullptr; }

private:
    const std::shared_ptr<TagFooterModel> model_;
};

} // namespace Korvid
