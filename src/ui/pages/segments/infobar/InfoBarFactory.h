#pragma once

#include "ui/pages/segments/infobar/IInfoBarModel.h"

namespace Korvid {

class IInfoBarViewModel;
class IJsObject;

/// Turns a tab's `infoBar` prop into its model, and a model into its view-model. For the UI thread.
namespace InfoBarFactory {

/// Null for null; `current` updated when it is of the kind that `type` names, else a new model. Throws
/// JsApiInvalidUsageException "Not valid InfoBar type given." for a `type` that names no kind (letter case counts).
std::shared_ptr<IInfoBarModel> CreateOrUpdateInfoBarModel(const std::shared_ptr<IJsObject>& props,
                                                          std::shared_ptr<IInfoBarModel> current);

/// A new view-model; null for null.
std::shared_ptr<IInfoBarViewModel> GetInfoBarViewModel(const std::shared_ptr<IInfoBarModel>& model);

} // namespace InfoBarFactory
} // namespace Korvid
