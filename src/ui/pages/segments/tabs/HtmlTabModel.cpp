#include "ui/pages/segments/tabs/HtmlTabModel.h"

namespace Korvid {

HtmlTabModel::HtmlTabModel(std::shared_ptr<IHtmlSourceProvider> contentProvider)
    : TabModel(nullptr), contentProvider_(std::move(contentProvider)) {}

} // namespace Korvid
