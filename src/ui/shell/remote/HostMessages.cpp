/*
 * Reads the automation host's JSON requests, writes the answers as JSON and builds the failed
 * answers. The action number is read first, because it picks the table of path members to read. An
 * answer holds the same number, and ToJson goes by it to decide which extra members to write. The
 * error functions share one helper, which fills in the status, code and message and logs the
 * result.
 */
#include "ui/shell/remote/HostMessages.h"

#include "foundation/logging/Log.h"
#include "foundation/values/Json.h"

#include <span>

namespace Korvid {
namespace {

/// An absent member reads as 0, as in the host's own messages; a present one must be a whole number.
int IntegerOrZero(const Value& message, const char* name) {
    const Value& value = message[name];
    // A request without an ActionType therefore counts as 0, which is Ping. An explicit null is
    // not undefined and does not get this default.
    if (value.IsUndefined())
        return 0;
    if (!value.IsInteger())
        throw FormatException(Format("The request's {} is not a whole number.", name));
    return value.AsInt32();
}

QString OptionalText(const Value& path, const char* name) {
    const Value& value = path[name];
    // Unlike in IntegerOrZero, an explicit null is as good as an absent member here; both give a
    // null string.
    if (value.IsNullOrUndefined())
        return {};
    if (!value.IsString())
        throw FormatException(Format("The request's {} is not a text.", name));
    return value.AsString();
}

// Pairs a JSON name with the field of HostRequestPath that it fills, so that one loop in Parse can
// read the members of whichever action was sent.
struct PathMember {
    const char* Name;
    QString HostRequestPath::* Field;
};

constexpr PathMember NavigationLevelId{"NavigationLevelId", &HostRequestPath::NavigationLevelId};
constexpr PathMember PageId{"PageId", &HostRequestPath::PageId};
constexpr PathMember TabId{"TabId", &HostRequestPath::TabId};
constexpr PathMember ElementId{"ElementId", &HostRequestPath::ElementId};
constexpr PathMember ElementSubId{"ElementSubId", &HostRequestPath::ElementSubId};
constexpr PathMember TabContentId{"TabContentId", &HostRequestPath::TabContentId};
constexpr PathMember ScrollToChildId{"ScrollToChildId", &HostRequestPath::ScrollToChildId};

/// The members of the path that a request of the action has: a request reads only its own, and a ping, a menu query
/// or an unknown action none, so that the host's other members, of whatever type, change nothing.
std::span<const PathMember> PathMembersOf(int actionType) {
    using RemoteControl::ActionType;
    // The tables must be static: the returned span only points at them and would dangle if they
    // were ordinary locals. Their order matters only for which of several bad members is reported.
    static constexpr PathMember ScrollTo[] = {NavigationLevelId, PageId, ElementId, TabContentId};
    static constexpr PathMember ElementInfo[] = {NavigationLevelId, PageId, ElementId, ElementSubId, TabContentId};
    static constexpr PathMember SelectTab[] = {NavigationLevelId, PageId, TabId};
    static constexpr PathMember ScrollThe[] = {NavigationLevelId, PageId, ElementId, TabContentId, ScrollToChildId};
    switch (ActionType(actionType)) {
    case ActionType::ScrollToElement:
        return ScrollTo;
    case ActionType::GetElementInfo:
        return ElementInfo;
    case ActionType::SelectTab:
        return SelectTab;
    case ActionType::ScrollTheElement:
        return ScrollThe;
    case ActionType::Ping:
    case ActionType::GetMainMenuInfo:
        break;
    }
    return {};
}

// Completes an answer whose Id and ActionType are already set and leaves those two alone. The
// label goes to the log only; the host sees just the message.
HostResponse Failed(HostResponse response, HostResponseStatusCode code, QString message, const char* label) {
    response.Status = HostResponseStatus::Failed;
    response.StatusCode = code;
    response.Message = std::move(message);
    // Reads response.Message because the parameter has been moved from by now.
    Log::LogError("AppRemoteControlError -> {}{}", label, response.Message);
    return response;
}

} // namespace

// For example, ActionType 4 (SelectTab) with the Path {"PageId": "Home", "ElementId": 5} gives
// PageId "Home" and null for NavigationLevelId and TabId. ElementId is not in that action's table,
// so its wrong type goes unnoticed; with ActionType 1 the same Path throws.
std::optional<HostRequest> HostRequest::Parse(const QByteArray& utf8) {
    const Value message = ParseJson(utf8);
    // Tested before the check for an object, which would otherwise throw for null as well.
    if (message.IsNull())
        return std::nullopt;
    if (!message.IsMap())
        throw FormatException(u"The request is not a JSON object."_s);
    HostRequest request{.Id = IntegerOrZero(message, "Id"), .ActionType = IntegerOrZero(message, "ActionType")};
    const std::span<const PathMember> members = PathMembersOf(request.ActionType);
    const Value& path = message["Path"];
    // Returns before the type of Path is checked, so a ping whose Path is a number is still
    // accepted.
    if (members.empty())
        return request;
    if (!path.IsNullOrUndefined() && !path.IsMap())
        throw FormatException(u"The request's Path is not an object."_s);
    // Runs also when Path is absent or null, and relies on a lookup in such a value giving null or
    // undefined, which leaves the fields null.
    for (const PathMember& member : members)
        request.Path.*member.Field = OptionalText(path, member.Name);
    return request;
}

// Returns the object itself so that the call can be chained onto HostResponse::For. On such a
// temporary the result must be copied within the same expression, as the answer to a ping does.
HostResponse& HostResponse::Succeed(QString message) {
    Status = HostResponseStatus::Success;
    StatusCode = HostResponseStatusCode::Success;
    Message = std::move(message);
    return *this;
}

QByteArray HostResponse::ToJson() const {
    ValueMap message{{"Id", Id},
                     {"ActionType", ActionType},
                     {"Status", int(Status)},
                     {"StatusCode", int(StatusCode)},
                     {"Message", Message}};
    // Goes by the action and not by the outcome: a failed GetElementInfo answer has the member
    // too, as null if nobody set it. The same holds for MainMenuInfo below.
    if (ActionType == int(RemoteControl::ActionType::GetElementInfo))
        message.Append(u"Info"_s, Info);
    if (ActionType == int(RemoteControl::ActionType::GetMainMenuInfo))
        message.Append(u"MainMenuInfo"_s, MainMenuInfo);
    // Needs the qualified name, since inside this method a plain ToJson would find the member
    // function first.
    return Korvid::ToJson(Value(std::move(message)));
}

namespace ErrorHostResponseFactory {

using Code = HostResponseStatusCode;

// Like the functions after it, takes the answer by value and returns the completed one, so a
// caller must use the result; its own object does not change to Failed.
HostResponse NavigationLevelNotFoundError(HostResponse response, const QString& level) {
    return Failed(std::move(response), Code::NavigationLevelNotFound,
                  Format("Navigation Level ({}) was not found.", level), "NavigationLevelNotFoundError : ");
}

HostResponse PageNotFoundError(HostResponse response, const QString& pageId, const QString& currentPageId) {
    return Failed(std::move(response), Code::PageNotFound,
                  Format("The Page ({}) was not found. Current Page is {}", pageId, currentPageId),
                  "PageNotFoundError : ");
}

HostResponse PageHasNoAccessToElementsError(HostResponse response) {
    return Failed(std::move(response), Code::PageHasNoAccessToElements, u"Page has no access to elements"_s,
                  "PageHasNoAccessToElementsError : ");
}

HostResponse PageHasNoTabsError(HostResponse response, const QString& pageId) {
    return Failed(std::move(response), Code::PageWithoutTabs, Format("Could not found the tab in Page '{}').", pageId),
                  "PageHasNoTabsError : ");
}

// Answers with code 7, TabContentNotFound; a tab id that matches no tab has its own code 12, in
// TabIdNotFoundError.
HostResponse TabContentNotFoundError(HostResponse response, const QString& tabContentId,
                                     const QString& currentTabContentId) {
    return Failed(std::move(response), Code::TabContentNotFound,
                  Format("Tab ({}) was not found. Current Tab is {}", tabContentId, currentTabContentId),
                  "TabContentNotFoundError : ");
}

HostResponse PageNotScrollableError(HostResponse response) {
    return Failed(std::move(response), Code::PageNotScrollable, u"Page is not scrollable"_s,
                  "PageNotScrollableError : ");
}

HostResponse ElementNotFoundError(HostResponse response, const QString& elementId, const QString& elementSubId) {
    QString message = u"Could not found the element with id "_s + elementId;
    // A null sub id counts as empty and is left out. With "list" and "row3" the text ends in "id
    // list or sub element with id row3".
    if (!elementSubId.isEmpty())
        message += u" or sub element with id "_s + elementSubId;
    return Failed(std::move(response), Code::ElementNotFound, std::move(message), "ElementNotFoundError : ");
}

HostResponse ViewModelNotFoundError(HostResponse response, const QString& elementId, const QString& currentPageId) {
    return Failed(std::move(response), Code::ViewModelNotFound,
                  Format("The ViewModel for element with id : ({}) was not found, check element id or other details. "
                         "Current Page is {}",
                         elementId, currentPageId),
                  "ViewModelNotFoundError : ");
}

// The ids of the present tabs go into the message as one ready-made text, so the caller has to
// join them.
HostResponse TabIdNotFoundError(HostResponse response, const QString& tabId, const QString& currentPageId,
                                const QString& allCurrentTabIds) {
    return Failed(std::move(response), Code::TabWithCurrentIdNotFound,
                  Format("No Tab was found with the id : ({}), check id or other details. Current Page is {}, These "
                         "are the Current Ids of the Tabs : ({})",
                         tabId, currentPageId, allCurrentTabIds),
                  "TabIdNotFoundError : ");
}

// The log shows this one under the label below, not under the function's name.
HostResponse PageDoesNotSupportTabsError(HostResponse response, const QString& currentPageId) {
    return Failed(
        std::move(response), Code::PageNotSupportTabs,
        Format("Current Page with Id : ({}) does not support tabs, check id or other details.", currentPageId),
        "ModelIsNotIBasePageViewModelError : ");
}

} // namespace ErrorHostResponseFactory

} // namespace Korvid
