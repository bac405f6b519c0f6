#pragma once

#include "ui/pages/segments/tabs/IHtmlSourceProvider.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

/// A tab that shows one generated HTML document in place of sections and cards; it has no actions. Belongs to the
/// UI thread.
class HtmlTabModel : public TabModel {
    DERIVED_VALUE(QString, WebSource, contentProvider_->WebSource())

public:
    explicit HtmlTabModel(std::shared_ptr<IHtmlSourceProvider> contentProvider);

    const std::shared_ptr<IHtmlSourceProvider>& ContentProvider() const { return contentProvider_; }
    void GenerateReport() { contentProvider_->GenerateReport(); }
    void UpdateReport() { contentProvider_->UpdateReport(); }

private:
    const std::shared_ptr<IHtmlSourceProvider> contentProvider_;
};

} // namespace Korvid
