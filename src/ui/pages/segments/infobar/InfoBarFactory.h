#pragma once

#include "ui/elements/properties/PropertiesModel.h"
#include "ui/pages/segments/infobar/IInfoBarModel.h"

namespace Korvid {

class IInfoBarViewModel;
class IJsObject;

/// Turns a tab's `infoBar` prop into its model, and a model into its view-model. For the UI thread.
namespace InfoBarFactory {

/// What a tab's `infoBar` prop says, read whole; none for null. Throws JsApiInvalidUsageException "Not valid InfoBar
/// type given." for a `type` that names no kind (letter case counts), and the errors of InfoListModel::Read.
std::optional<QList<PropertiesModel::RowDefinition>> ReadInfoBar(const std::shared_ptr<IJsObject>& props);
/// Null for none; `current` updated when it is of the kind read, else a new model. Never fails.
std::shared_ptr<IInfoBarModel> ApplyInfoBar(const std::optional<QList<PropertiesModel::RowDefinition>>& definition,
                                            std::shared_ptr<IInfoBarModel> current);

/// Both at once.
std::shared_ptr<IInfoBarModel> CreateOrUpdateInfoBarModel(const std::shared_ptr<IJsObject>& props,
                                                          std::shared_ptr<IInfoBarModel> current);

/// A new view-model; null for null.
std::shared_ptr<IInfoBarViewModel> GetInfoBarViewModel(const std::shared_ptr<IInfoBarModel>& model);

} // namespace InfoBarFactory
} // namespace Korvid
