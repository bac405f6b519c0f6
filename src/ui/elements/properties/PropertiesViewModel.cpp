/*
 * Registers the properties view and its four keyed layouts for one view-model type, and supplies
 * the parts of the view-models that need more than a derived property. Create is the way to a
 * shared view-model: it goes through a cache keyed by the model.
 */
#include "ui/elements/properties/PropertiesViewModel.h"

#include "framework/caching/ObjectCache.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(PropertiesViewModel, "Tambrel.Elements", "PropertiesView");
// The layouts, one for each `TemplateKey`, which PropertiesView chooses among.
REGISTER_VIEW(PropertiesViewModel, "Tambrel.Elements", "InlinePropertiesView", "inline");
REGISTER_VIEW(PropertiesViewModel, "Tambrel.Elements", "ListPropertiesView", "list");
REGISTER_VIEW(PropertiesViewModel, "Tambrel.Elements", "TableListPropertiesView", "tableList");
REGISTER_VIEW(PropertiesViewModel, "Tambrel.Elements", "TableInlinePropertiesView", "tableInline");

PropertyViewModel::PropertyViewModel(std::shared_ptr<PropertyModel> row, std::weak_ptr<PropertiesModel> list)
    : row_(std::move(row)), list_(std::move(list)) {}

// Rows are compared by pointer, so an equal-looking row elsewhere in the list does not count. A
// summary has no list to lock and is never last.
bool PropertyViewModel::IsLast() {
    const auto list = list_.lock();
    if (!list)
        return false;
    const auto rows = list->Properties();
    // The emptiness test comes first because last() needs at least one row.
    return !rows.isEmpty() && rows.last() == row_;
}

std::shared_ptr<PropertiesViewModel> PropertiesViewModel::Create(const std::shared_ptr<PropertiesModel>& model) {
    // Built on the first call and shared by later ones.
    static ObjectCache<WeakObjectCacheKey<PropertiesModel>, PropertiesViewModel> cache(
        [](const WeakObjectCacheKey<PropertiesModel>& key) {
            return Make<PropertiesViewModel>(std::get<0>(key.Params()));
        });
    return cache.GetObject(WeakObjectCacheKey<PropertiesModel>(model));
}

} // namespace Korvid
