#pragma once

#include "framework/observables/Properties.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/base/ICustomElementModel.h"

namespace Korvid {

/// The slot of one element of a script page. The page finds it again by the element's id and hands it each new
/// definition, a snapshot of `{type, props, children}`; the slot updates its model in place while the keyword stays,
/// and otherwise replaces it, and with it its view-model. A failed update leaves an error element in the element's
/// place. Belongs to the UI thread; its updates run one at a time.
class CustomElementModel : public ObservableObject, public ICustomElementModel {
    STORED_VALUE(std::shared_ptr<ElementModelBase>, Model)
    STORED_VALUE(QString, ElementType)
    STORED_VALUE(double, SortOrder)
    STORED_VALUE(JsObjectPtr, ElementLayout)
    STORED_VALUE(bool, IsSelected, false)
    /// True until the first update has ended, then whether there is a model.
    STORED_VALUE(bool, ShouldRender, true)
    /// Whether the section that holds the element is expanded; the page's sections set it.
    STORED_VALUE(bool, IsSectionExpanded, true)
    /// The card's place in the grid; the page's sections set it.
    STORED_VALUE(ResponsiveGridLayoutData, LayoutData)
    DERIVED_VALUE(bool, IsVisible, IsSectionExpanded())
    DERIVED_VALUE(std::optional<NavigationUri>, ActionUri, Model() ? Model()->ActionUri() : std::nullopt)

public:
    /// For a new element of a page; nothing is built until an update.
    CustomElementModel(JsObjectPtr element, QString id, double sortOrder, JsObjectPtr layout);

    /// A slot for one element outside a page, such as in a menu, after its first update. The id is the element's.
    static Task<std::shared_ptr<CustomElementModel>> CreateAsync(JsObjectPtr element, double sortOrder);

    /// An element's id: its own, or else that of its props, where the script's own elements carry it.
    static QString IdOf(const IJsObject& element);

    QString Id() const override { return id_; }

    /// Takes a new definition and applies it. A later call wins over one that is still waiting.
    Task<> UpdateAsync(JsObjectPtr element, double sortOrder, JsObjectPtr layout);
    /// Applies the definition last given, if it has not been applied yet.
    Task<> UpdateIfNeededAsync();
    Task<std::shared_ptr<ElementModelBase>> GetModelAsync() override;

private:
    Task<> ApplyAsync(JsObjectPtr element);

    const QString id_;
    /// The page whose structure made the slot, to name it where its lists are read.
    const QString page_;
    JsObjectPtr element_;
    bool updateRequired_ = true;
    /// Whether the model is the error card of a failed update.
    bool hasFailed_ = false;
    AsyncMutex modelUpdateLock_;
    TaskCompletionSource<> initialModelUpdateDone_;
};

} // namespace Korvid
