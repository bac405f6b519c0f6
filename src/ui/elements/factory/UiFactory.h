#pragma once

#include "framework/caching/ObjectCache.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/base/ICustomElementModel.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"
#include "ui/menus/provider/PopupMenuElement.h"

namespace Korvid {

/// Turns the elements of a script's page into models and view-models by the ElementRegistry's rows. Each (slot,
/// model) has one view-model while anyone shows it. It also builds the element of a popup menu. Belongs to the UI
/// thread.
class UiFactory : public IUiIntrinsicElementFactory, public IPopupMenuElementFactory {
public:
    UiFactory();

    std::shared_ptr<ElementModelBase> GetModel(const QString& type, const IJsObject& props,
                                               const IJsObject& children) override;
    std::shared_ptr<ElementModelBase> GetErrorElementModel(const std::exception_ptr& error) override;
    std::shared_ptr<ObservableObject> GetViewModel(const std::shared_ptr<ICustomElementModel>& slot,
                                                   const std::shared_ptr<ElementModelBase>& model) override;
    std::shared_ptr<ObservableObject> GetViewModel(const std::shared_ptr<ICustomElementModel>& slot) override;
    Task<std::shared_ptr<ObservableObject>> GetViewModelAsync(JsObjectPtr element) override;

    /// An error element with texts of its own.
    static std::shared_ptr<ElementModelBase> CreateErrorElementModel(QString title, QString description,
                                                                     QString errorMessage, QString callstack);

private:
    using ElementKey = WeakObjectCacheKey<ICustomElementModel, ElementModelBase>;

    static std::shared_ptr<ObservableObject> CreateViewModel(const ElementKey& key);

    ObjectCache<ElementKey, ObservableObject> elementViewModelCache_;
};

} // namespace Korvid
