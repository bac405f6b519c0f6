#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/tags/TagViewModel.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/footer/ElementWithFooterViewModel.h"
#include "ui/elements/tag/TagElementModel.h"

namespace Korvid {

/// The title, the text and the tags of a tag element, and its footer. Belongs to the UI thread.
class TagElementViewModel : public ElementWithFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(bool, HasDescription, !model_->Description().trimmed().isEmpty())
    MAPPED_LIST(TagViewModel, Tags, model_->Tags(), Make<TagViewModel>(item))
    DERIVED_PROPERTY(bool, IsTagListVisible, !model_->Tags().empty())

public:
    TagElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<TagElementModel> model);

private:
    const std::shared_ptr<TagElementModel> model_;
};

} // namespace Korvid
