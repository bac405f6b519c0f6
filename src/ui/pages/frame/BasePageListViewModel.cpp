/*
 * Stores the page's and the tab's view-models in const pointers, so it keeps both alive and a list
 * for another tab needs a new object.
 */
#include "ui/pages/frame/BasePageListViewModel.h"

#include "ui/pages/frame/BasePageViewModel.h"

namespace Korvid {

BasePageListViewModel::BasePageListViewModel(std::shared_ptr<BasePageViewModel> pageViewModel,
                                             std::shared_ptr<ObservableObject> tabViewModel)
    : pageViewModel_(std::move(pageViewModel)), tabViewModel_(std::move(tabViewModel)) {}

} // namespace Korvid
