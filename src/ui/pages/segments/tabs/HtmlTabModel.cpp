/*
 * Forwards report requests to the tab's content provider and reads the document back from it;
 * without a provider, requests do nothing and the source is a null string.
 */
#include "ui/pages/segments/tabs/HtmlTabModel.h"

namespace Korvid {

HtmlTabModel::HtmlTabModel(std::weak_ptr<IHtmlSourceProvider> contentProvider, QString id)
    : TabModel(std::move(id), nullptr), contentProvider_(std::move(contentProvider)) {}

void HtmlTabModel::GenerateReport() {
    // The locked pointer keeps the provider alive until the call returns.
    if (const auto provider = ContentProvider())
        provider->GenerateReport();
}

void HtmlTabModel::UpdateReport() {
    if (const auto provider = ContentProvider())
        provider->UpdateReport();
}

QString HtmlTabModel::ReadWebSource() const {
    const auto provider = ContentProvider();
    return provider ? provider->WebSource() : QString();
}

} // namespace Korvid
