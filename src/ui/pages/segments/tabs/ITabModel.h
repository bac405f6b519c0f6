#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/collections/ObjectList.h"
#include "ui/elements/base/ICustomElementModel.h"

namespace Korvid {

class ElementModelBase;
class IContextActionsModel;
class IInfoBarModel;
class ISectionModel;

/// One tab of a page: its caption, info bar and actions, and its sections and element slots in script order.
/// Belongs to the UI thread.
class ITabModel : public IIdentifiable {
public:
    virtual QString Caption() const = 0;
    virtual bool SetCaption(QString caption) = 0;
    virtual Quillmark::ObjectList<ISectionModel> Sections() const = 0;
    virtual void SetSections(Quillmark::ObjectList<ISectionModel> sections) = 0;
    virtual Quillmark::ObjectList<ICustomElementModel> CustomModels() const = 0;
    virtual void SetCustomModels(Quillmark::ObjectList<ICustomElementModel> customModels) = 0;
    virtual std::shared_ptr<IInfoBarModel> InfoBarModel() const = 0;
    virtual std::shared_ptr<IContextActionsModel> TabActions() const = 0;
    /// An element shown ahead of everything else, such as a list's notice that it is empty; null for none.
    virtual std::shared_ptr<ElementModelBase> PlaceholderModel() const = 0;
    virtual bool SetPlaceholderModel(std::shared_ptr<ElementModelBase> placeholder) = 0;

    /// The tab of a page whose children are elements: no tab object, the page's `actions` as the tab's.
    virtual void Update(JsObjectPtr tabChildren, Task<> pageInitialized, JsObjectPtr actions) = 0;
    /// A tab from its script object's props (null for none), its children (an array) and, when the tab has no
    /// "actions" of its own, the page's. Throws JsApiInvalidUsageException for wrong input; the content then stays.
    virtual void Update(JsObjectPtr tabProperties, JsObjectPtr tabChildren, Task<> pageInitialized,
                        JsObjectPtr actions) = 0;
    /// Selects the cards that lead to the page shown beside this one, and only those.
    virtual void UpdateElementSelection(const std::optional<NavigationUri>& childPageUri) = 0;
};

} // namespace Korvid
