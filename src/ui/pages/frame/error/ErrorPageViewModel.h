#pragma once

#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/frame/error/ErrorPageModel.h"

namespace Korvid {

/// What the error page shows: the title, what went wrong, the error's code and, for those who report it, the call
/// stack. UI thread.
class ErrorPageViewModel : public BasePageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, model_->Title())
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(QString, Code, model_->Code())
    DERIVED_PROPERTY(QString, Callstack, model_->Callstack())

public:
    ErrorPageViewModel(const std::shared_ptr<ObservableObject>& owner, std::shared_ptr<ErrorPageModel> model);

    const std::shared_ptr<ErrorPageModel>& ErrorModel() const { return model_; }

private:
    const std::shared_ptr<ErrorPageModel> model_;
};

} // namespace Korvid
