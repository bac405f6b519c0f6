#pragma once

#include "ui/pages/frame/BasePageModel.h"

namespace Korvid {

/// The page that stands in for a script page that failed: for a generator that threw or gave nothing, a structure
/// that could not be applied, or a page type that nothing makes. Structures never update it. UI thread.
class ErrorPageModel : public BasePageModel {
    STORED_VALUE(QString, Title)
    STORED_VALUE(QString, Description)
    STORED_VALUE(QString, Code)
    STORED_VALUE(QString, Callstack)

public:
    ErrorPageModel(QString title, QString description, QString code, QString callstack);

    QString PageType() const override { return u"errorPage"_s; }
    /// Takes the texts of another failure, which the page then shows.
    void ShowInsteadOf(const ErrorPageModel& failure);

protected:
    Task<> DoUpdateAsync(JsObjectPtr, Task<>) override { co_return; }
};

} // namespace Korvid
