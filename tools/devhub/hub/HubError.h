#pragma once

#include "devhub/http/Response.h"

namespace DevHub {

namespace HubErrorCode {
constexpr int MissingParameter = 1001;
constexpr int MalformedBody = 1002;
/// The client's package is outdated; it may still upload.
constexpr int DataModelOutdated = 1003;
constexpr int UnknownType = 1004;
constexpr int UnknownEnvironment = 1005;
constexpr int FullSyncRequired = 1006;
constexpr int AccessDenied = 4010;
constexpr int UserInfoOutdated = 4115;
} // namespace HubErrorCode

/// Why the hub refuses a request; thrown while it is handled.
struct HubError {
    int Status;
    int Code;
    QString Message;

    Response ToResponse() const;
};

} // namespace DevHub
