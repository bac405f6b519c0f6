/*
 * Makes models from keywords and view-models from models, with ElementRegistry supplying the
 * makers for both. A keyword or a model class without a row becomes an error element instead of a
 * failure. View-models come through a cache keyed by slot and model, which calls CreateViewModel
 * when it needs a new one.
 */
#include "ui/elements/factory/UiFactory.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/support/TypeName.h"
#include "ui/elements/base/CustomElementModel.h"
#include "ui/elements/error/ErrorElementModel.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

UiFactory::UiFactory() : elementViewModelCache_(&UiFactory::CreateViewModel) {}

std::shared_ptr<ElementModelBase> UiFactory::GetModel(const QString& type, const IJsObject& props,
                                                      const IJsObject& children) {
    if (type.isNull())
        return nullptr;
    const auto* create = ElementRegistry::ModelFor(type);
    if (!create) {
        return CreateErrorElementModel(Texts::General(u"UnknownElementType"_s),
                                       Texts::General(u"UnknownElementTypeDescription"_s, type), u""_s, u""_s);
    }
    auto model = (*create)();
    // The maker gives a model without its props, so Update must run before the model is handed
    // out. What Update throws goes on to the caller, who can turn it into an element with
    // GetErrorElementModel.
    model->Update(props, children);
    return model;
}

std::shared_ptr<ElementModelBase> UiFactory::GetErrorElementModel(const std::exception_ptr& error) {
    QString message;
    // An exception_ptr can only be looked into by throwing it again, so it must not be null. An
    // exception not derived from std::exception leaves the message null, while the call stack text
    // is still made from the error.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        message = QString::fromUtf8(failure.what());
    } catch (...) {
    }
    return CreateErrorElementModel(Texts::General(u"ErrorTitle"_s), Texts::General(u"ErrorDescription"_s), message,
                                   Log::ToStringIncludingInnerExceptions(error));
}

std::shared_ptr<ElementModelBase> UiFactory::CreateErrorElementModel(QString title, QString description,
                                                                     QString errorMessage, QString callstack) {
    return Make<ErrorElementModel>(std::move(title), std::move(description), std::move(errorMessage),
                                   std::move(callstack));
}

std::shared_ptr<ObservableObject> UiFactory::GetViewModel(const std::shared_ptr<ICustomElementModel>& slot,
                                                          const std::shared_ptr<ElementModelBase>& model) {
    if (!model)
        return nullptr;
    // The model is part of the key, so a slot that gets another model also gets another
    // view-model.
    return elementViewModelCache_.GetObject(ElementKey(slot, model));
}

std::shared_ptr<ObservableObject> UiFactory::GetViewModel(const std::shared_ptr<ICustomElementModel>& slot) {
    // The slot must not be null here; its model may be, and then the result is null.
    return GetViewModel(slot, slot->Model());
}

Task<std::shared_ptr<ObservableObject>> UiFactory::GetViewModelAsync(JsObjectPtr element) {
    const auto slot = co_await CustomElementModel::CreateAsync(std::move(element), 0);
    // After the wait the factory is reached through Service and not through this object, so the
    // rest of the coroutine does not depend on this object still being there.
    co_return Service::UiIntrinsicElementFactory->GetViewModel(slot);
}

std::shared_ptr<ObservableObject> UiFactory::CreateViewModel(const ElementKey& key) {
    // The model is not null here, because GetViewModel returns before the cache for a null one.
    const auto [slot, model] = key.Params();
    if (const auto* create = ElementRegistry::ViewModelFor(*model))
        return (*create)(slot, model);
    // Shown as an error in the element's place, under the slot, so that a later model replaces it.
    const ElementModelBase& unshown = *model;
    const auto error = CreateErrorElementModel(
        Texts::General(u"UnknownModelType"_s),
        Texts::General(u"UnknownModelTypeDescription"_s, FullTypeName(typeid(unshown))), u""_s, u""_s);
    // This relies on the row that ErrorElementViewModel.cpp registers for ErrorElementModel;
    // without it the lookup would give null and be dereferenced. The cache key still holds the
    // model that has no row, not this error.
    return (*ElementRegistry::ViewModelFor(*error))(slot, error);
}

} // namespace Korvid
