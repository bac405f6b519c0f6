#include "attachments/script/AttachmentDownloadHandlers.h"

#include "data/facades/IDataManager.h"
#include "database/model/BaseObjectDefinition.h"
#include "database/model/BusinessDefinition.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "framework/errors/KeyNotFoundException.h"
#include "framework/support/Format.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {
namespace {

constexpr auto AttachmentLink = "_attachmentLink";
constexpr auto AttachmentLookup = "_attachment";

QString PathsOf(const std::vector<const BaseObjectDefinition*>& definitions) {
    QStringList paths;
    for (const BaseObjectDefinition* definition : definitions)
        paths.append(AttachmentDownloadHandlers::ParentRecordPath(*definition));
    return paths.join(u", "_s);
}

const char* NameOf(AttachmentDownloadHandlerResult result) {
    return result == AttachmentDownloadHandlerResult::Offline ? "offline" : "onDemand";
}

} // namespace

void AttachmentDownloadHandlers::Register(Registration registration) {
    const std::scoped_lock lock(mutex_);
    const auto same = std::ranges::find_if(registrations_, [&](const Registration& existing) {
        return existing.Id == registration.Id && existing.ParentObjectPath == registration.ParentObjectPath;
    });
    if (same != registrations_.end()) {
        if (same->Priority > registration.Priority)
            return;
        registrations_.erase(same);
    }
    registrations_.push_back(std::move(registration));
}

void AttachmentDownloadHandlers::Clear() {
    const std::scoped_lock lock(mutex_);
    registrations_.clear();
}

std::vector<AttachmentDownloadHandlers::Registration> AttachmentDownloadHandlers::Registrations() const {
    const std::scoped_lock lock(mutex_);
    return registrations_;
}

QString AttachmentDownloadHandlers::ParentRecordPath(const BaseObjectDefinition& definition) {
    QStringList segments;
    for (const BaseObjectDefinition* place = &definition; place;
         place = place->IncomingLink ? place->IncomingLink->ParentDefinition : nullptr) {
        if (place->IncomingLink && !place->IncomingLink->Name.isEmpty())
            segments.prepend(place->IncomingLink->Name);
        else
            segments.prepend((place->BusinessDefinition ? place->BusinessDefinition->Name : QString()) + u'.' +
                             place->Name);
    }
    return segments.join(u'.');
}

const BaseObjectDefinition& AttachmentDownloadHandlers::AttachmentDefinition(const BaseObjectDefinition& parent) {
    const RelationField* link = parent.TryGetRelation(QString::fromLatin1(AttachmentLink));
    const RelationField* attachment =
        link && link->Definition ? link->Definition->TryGetLookup(QString::fromLatin1(AttachmentLookup)) : nullptr;
    if (!attachment || !attachment->Definition)
        throw KeyNotFoundException(Format("The record type {} links no attachments: it lacks {}.{}", parent.Name,
                                          AttachmentLink, AttachmentLookup));
    return *attachment->Definition;
}

Task<AttachmentDownloadHandlerResult>
AttachmentDownloadHandlers::QueryAsync(std::vector<const BaseObjectDefinition*> parentRecordTypes, QString uid) {
    // Taken at once: registrations may change on the script thread meanwhile.
    const std::vector<Registration> registrations = Registrations();
    std::vector<std::pair<Registration, const BaseObjectDefinition*>> asked;
    for (const BaseObjectDefinition* parent : parentRecordTypes) {
        const QString path = ParentRecordPath(*parent);
        const BaseObjectDefinition& attachments = AttachmentDefinition(*parent);
        for (const Registration& registration : registrations) {
            if (registration.ParentObjectPath == path)
                asked.emplace_back(registration, &attachments);
        }
    }
    if (asked.empty()) {
        Log::LogDebug("Default result 'offline' is returned for BO-Paths: {}", PathsOf(parentRecordTypes));
        co_return AttachmentDownloadHandlerResult::Offline;
    }
    std::optional<AttachmentDownloadHandlerResult> merged;
    for (const auto& [registration, attachments] : asked) {
        const std::optional<AttachmentDownloadHandlerResult> answer =
            co_await AskAsync(registration, *attachments, uid);
        if (answer == AttachmentDownloadHandlerResult::Offline) {
            Log::LogDebug("Merged result is 'offline' for BO-Path: {}", registration.ParentObjectPath);
            co_return AttachmentDownloadHandlerResult::Offline;
        }
        if (answer)
            merged = answer;
    }
    const AttachmentDownloadHandlerResult result = merged.value_or(AttachmentDownloadHandlerResult::Offline);
    Log::LogDebug("Merged result is '{}' for BO-Paths: {}", NameOf(result), PathsOf(parentRecordTypes));
    co_return result;
}

Task<std::optional<AttachmentDownloadHandlerResult>>
AttachmentDownloadHandlers::AskAsync(Registration registration, const BaseObjectDefinition& attachmentDefinition,
                                     QString uid) {
    try {
        const LoadedBusinessObjects found =
            co_await data_->QueryBusinessObjectByDefinitionAndUidsAsync(attachmentDefinition, QStringList{uid});
        const auto attachment = std::ranges::find(found, uid, &LoadedBusinessObject::Uid);
        if (attachment == found.end()) {
            Log::LogWarn("No Attachment found for handler: (Id: {}, BO-Path: {}, Priority: {})", registration.Id,
                         registration.ParentObjectPath, registration.Priority);
            co_return std::nullopt;
        }
        const Value answer = co_await registration.Handler->CallSynchronousThisAsync({attachment->Object});
        if (!answer.IsNullOrUndefined() && !answer.IsString())
            throw JsApiInvalidUsageException(u"An attachment download handler must answer with a text."_s);
        Log::LogDebug("Attachment handler returned '{}' (Id: {}, BO-Path: {}, Priority: {})",
                      Excerpt(answer.StringOr()), registration.Id, registration.ParentObjectPath,
                      registration.Priority);
        if (answer.StringOr() == u"offline")
            co_return AttachmentDownloadHandlerResult::Offline;
        if (answer.StringOr() == u"onDemand")
            co_return AttachmentDownloadHandlerResult::OnDemand;
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               Format("Attachment handler failed (Id: {}, BO-Path: {}, Priority: {})", registration.Id,
                                      registration.ParentObjectPath, registration.Priority));
    }
    co_return std::nullopt;
}

} // namespace Korvid
