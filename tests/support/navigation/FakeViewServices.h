#pragma once

#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"

#include <QStringList>

namespace Korvid {

/// Records what would have been shown.
class FakeViewServices : public IViewServices {
public:
    Task<> ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message) override {
        ErrorPages.append(message + u'|' + MessageOf(error));
        co_return;
    }

    /// Each as "message|error".
    QStringList ErrorPages;
};

} // namespace Korvid
