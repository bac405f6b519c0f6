#pragma once

#include "ui/controls/banner/BannerViewModel.h"

#include <qqmlregistration.h>

namespace Korvid {

/// A screen of the sign-in overlay, with the banner above its content. Belongs to the UI thread.
class ContainerContentViewModelBase : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Null for none.
    STORED_OBJECT(BannerViewModel, Banner)

public:
    /// A banner with `text` as its message; null for an empty text.
    static std::shared_ptr<BannerViewModel> BannerFor(const QString& text) {
        if (text.isEmpty())
            return nullptr;
        auto model = Make<BannerModel>();
        model->SetTitle(text);
        return Make<BannerViewModel>(std::move(model));
    }
};

} // namespace Korvid
