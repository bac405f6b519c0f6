/*
 * Maps a footer's type keyword to its model class, and a model back to the view-model that shows
 * it. FooterKind pairs the two classes, so both directions rest on the same four pairs. Models are
 * updated in place where their class allows it, while view-models come from a cache that is keyed
 * by model and calls CreateViewModel to make them.
 */
#include "ui/pages/segments/footers/ElementFooterFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "ui/pages/segments/footers/ActionFooterModel.h"
#include "ui/pages/segments/footers/CaptionValueFooterModel.h"
#include "ui/pages/segments/footers/ShowDetailsFooterModel.h"
#include "ui/pages/segments/footers/TagFooterModel.h"

namespace Korvid {
namespace {

/// A keyword's footer model, with the view-model that shows it.
template <class Model, class ViewModel>
struct FooterKind {
    // The cast fails for a null model as well as for one of another kind, and both get a new
    // model. When a tag footer becomes an "actionFooter", for example, the tag model is left
    // unchanged and an ActionFooterModel takes its place.
    static std::shared_ptr<IFooterModel> CreateOrUpdate(std::shared_ptr<IFooterModel> current, const IJsObject& props) {
        if (const auto same = std::dynamic_pointer_cast<Model>(current)) {
            same->Update(props);
            return same;
        }
        return Make<Model>(props);
    }

    // Null tells CreateViewModel that the model is of another kind, so that it tries the next
    // pair.
    static std::shared_ptr<ObservableObject> ViewModelOf(const std::shared_ptr<IFooterModel>& model) {
        const auto typed = std::dynamic_pointer_cast<Model>(model);
        return typed ? Make<ViewModel>(typed) : nullptr;
    }
};

using ShowDetails = FooterKind<ShowDetailsFooterModel, ShowDetailsFooterViewModel>;
using Action = FooterKind<ActionFooterModel, ActionFooterViewModel>;
using CaptionValue = FooterKind<CaptionValueFooterModel, CaptionValueFooterViewModel>;
using Tags = FooterKind<TagFooterModel, TagFooterViewModel>;

} // namespace

ElementFooterFactory::ElementFooterFactory() : viewModels_(&ElementFooterFactory::CreateViewModel) {}

std::shared_ptr<IFooterModel> ElementFooterFactory::CreateOrUpdate(std::shared_ptr<IFooterModel> current,
                                                                   const QString& type, const IJsObject& props) {
    thread_.Check();
    // The keywords must match exactly, including case. An unknown one throws before the current
    // model is touched.
    if (type == u"showDetailsFooter")
        return ShowDetails::CreateOrUpdate(std::move(current), props);
    if (type == u"actionFooter")
        return Action::CreateOrUpdate(std::move(current), props);
    if (type == u"captionValueFooter")
        return CaptionValue::CreateOrUpdate(std::move(current), props);
    if (type == u"tagFooter")
        return Tags::CreateOrUpdate(std::move(current), props);
    throw JsApiInvalidUsageException(u"Only ShowDetailsFooter, ActionFooter or TagFooter can be used as footer"_s);
}

std::shared_ptr<ObservableObject> ElementFooterFactory::GetViewModel(const std::shared_ptr<IFooterModel>& model) {
    thread_.Check();
    // A model that was updated in place is still the same key, which lets its view-model carry on.
    return viewModels_.GetObject(model);
}

std::shared_ptr<ObservableObject> ElementFooterFactory::CreateViewModel(const FooterKey& key) {
    const auto [model] = key.Params();
    for (const auto create :
         {&ShowDetails::ViewModelOf, &Action::ViewModelOf, &CaptionValue::ViewModelOf, &Tags::ViewModelOf}) {
        if (auto viewModel = create(model))
            return viewModel;
    }
    // The element shows no footer rather than failing its page.
    return nullptr;
}

} // namespace Korvid
