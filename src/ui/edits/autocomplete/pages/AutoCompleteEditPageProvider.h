#pragma once

#include "framework/tasks/Task.h"

#include <memory>

namespace Korvid {

class AutoCompleteEditModel;

/// Opens the search list page of an auto-complete edit. For the UI thread.
namespace AutoCompleteEditPageProvider {

/// Ends when the page has closed. Without a choice the edit takes the focus back.
Task<> OpenSearchListAsync(std::shared_ptr<AutoCompleteEditModel> model);

} // namespace AutoCompleteEditPageProvider

} // namespace Korvid
