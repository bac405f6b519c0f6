#pragma once

#include "foundation/values/Value.h"

#include <optional>

namespace Korvid {

namespace RemoteControl {

/// What the automation host asks for. Travels as its number.
enum class ActionType {
    Ping = 0,
    ScrollToElement = 1,
    GetElementInfo = 2,
    GetMainMenuInfo = 3,
    SelectTab = 4,
    ScrollTheElement = 5,
};

} // namespace RemoteControl

enum class HostResponseStatus { None = 0, Success = 1, Failed = 2 };

enum class HostResponseStatusCode {
    None = 0,
    Success = 1,
    NavigationLevelNotFound = 2,
    PageNotFound = 3,
    PageNotScrollable = 4,
    PageNotSupportTabs = 5,
    PageWithoutTabs = 6,
    TabContentNotFound = 7,
    TypeNotSupported = 8,
    ElementNotFound = 9,
    PageHasNoAccessToElements = 10,
    ViewModelNotFound = 11,
    TabWithCurrentIdNotFound = 12,
};

/// Where on the stack of pages a request acts. Members that are absent, or that the request's action has not, are null.
struct HostRequestPath {
    QString NavigationLevelId;
    QString PageId;
    QString TabId;
    QString ElementId;
    QString ElementSubId;
    QString TabContentId;
    QString ScrollToChildId;
};

/// One request of the automation host.
struct HostRequest {
    int Id = 0;
    /// As sent, also when no action has that number.
    int ActionType = 0;
    HostRequestPath Path;

    /// Nothing for the JSON value null. Throws FormatException for anything else that is no request.
    static std::optional<HostRequest> Parse(const QByteArray& utf8);
};

/// The answer to one request. Info and MainMenuInfo are written only for the actions that give them.
struct HostResponse {
    int Id = 0;
    int ActionType = 0;
    HostResponseStatus Status = HostResponseStatus::None;
    HostResponseStatusCode StatusCode = HostResponseStatusCode::None;
    QString Message = u""_s;
    Value Info = Value::Null();
    Value MainMenuInfo = Value::Null();

    static HostResponse For(const HostRequest& request) { return {.Id = request.Id, .ActionType = request.ActionType}; }

    HostResponse& Succeed(QString message);
    QByteArray ToJson() const;
};

/// The failed answers, each logged as an Error. They write the ids as given, a missing one as nothing.
namespace ErrorHostResponseFactory {

HostResponse NavigationLevelNotFoundError(HostResponse response, const QString& level);
HostResponse PageNotFoundError(HostResponse response, const QString& pageId, const QString& currentPageId);
HostResponse PageHasNoAccessToElementsError(HostResponse response);
HostResponse PageHasNoTabsError(HostResponse response, const QString& pageId);
HostResponse TabContentNotFoundError(HostResponse response, const QString& tabContentId,
                                     const QString& currentTabContentId);
HostResponse PageNotScrollableError(HostResponse response);
HostResponse ElementNotFoundError(HostResponse response, const QString& elementId, const QString& elementSubId);
/// No action answers it: an element's view-model is never looked for apart from its page.
HostResponse ViewModelNotFoundError(HostResponse response, const QString& elementId, const QString& currentPageId);
HostResponse TabIdNotFoundError(HostResponse response, const QString& tabId, const QString& currentPageId,
                                const QString& allCurrentTabIds);
HostResponse PageDoesNotSupportTabsError(HostResponse response, const QString& currentPageId);

} // namespace ErrorHostResponseFactory

} // namespace Korvid
