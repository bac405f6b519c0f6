#pragma once

#include "support/navigation/FakeViewServices.h"
#include "support/ui/TestWindow.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/signature/Signing.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {

/// A signature edit of the given kind shown alone in a window, as the element `id` of a page, with the edit service
/// and the view services that a page gives it and a hand that signs on the pad.
template <class Model, class ViewModel>
class ShownSignatureEditTest : public EditsTest {
protected:
    ShownSignatureEditTest(QString id, QString view) : id_(std::move(id)), view_(std::move(view)) {}

    std::shared_ptr<Model> EditOf(const QString& props) {
        auto edit = Make<Model>();
        Update(*edit, props);
        return edit;
    }

    std::shared_ptr<Model> Show(const QString& props) {
        auto edit = EditOf(props);
        viewModel_ = Make<ViewModel>(Make<VirtualCustomElementModel>(id_), edit);
        window_.ShowView(u"Tambrel.Edits"_s, view_, viewModel_);
        return edit;
    }

    ScopedService editService_{Service::EditService, Make<EditService>()};
    std::shared_ptr<FakeViewServices> views_ = std::make_shared<FakeViewServices>();
    ScopedService viewServices_{Service::ViewServices, views_};
    TestWindow window_;
    Signing signing_{window_};
    std::shared_ptr<ViewModel> viewModel_;

private:
    QString id_;
    QString view_;
};

} // namespace Korvid
