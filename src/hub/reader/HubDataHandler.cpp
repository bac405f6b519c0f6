#include "hub/reader/HubDataHandler.h"

#include "hub/models/MalformedAnswerException.h"
#include "hub/models/WireValue.h"

namespace Korvid {
namespace {

QString UnexpectedToken(const char* expected, const char* found) {
    return Format("Unexpected token type. Expected:'{}', was '{}'", expected, found);
}

/// For a required member that is absent or null: read as empty, it would confirm no block or store no record.
MalformedAnswerException MissingMember(const char* member) {
    return MalformedAnswerException(Wire::RequiredMessage(member, QueryHubDataResponseBody::ModelName));
}

} // namespace

void HubDataHandler::ThrowCutOff() const {
    switch (place_) {
    case Place::BeforeRoot:
        throw JsonException(UnexpectedToken("StartObject", "None"));
    case Place::Head:
    case Place::BeforeRecords:
        throw JsonException(u"Unexpected: property 'records' was not encountered"_s);
    case Place::Records:
    case Place::Tail:
        break;
    }
    // Also after the last record: the rest may have held the high-water mark, or said that there is more to fetch.
    throw JsonException(u"Unexpected end when reading the hub server's answer."_s);
}

bool HubDataHandler::on_object_begin(Error&) {
    if (place_ == Place::BeforeRoot) {
        place_ = Place::Head;
        return true;
    }
    RequireValueAllowed("StartObject");
    ++depth_;
    return true;
}

bool HubDataHandler::on_object_end(size_t size, Error& error) {
    if (depth_ > 0) {
        if (--depth_ == 0)
            keepsNumbersOutOfRange_ = false;
        if (!JsonValueBuilder::on_object_end(size, error))
            return false;
        // Of a name that comes twice only the later value would count, whichever the hub server meant.
        if (Last().AsMap().Size() != qsizetype(size))
            throw MalformedAnswerException(u"An object of the hub server's answer has a member twice."_s);
        return OnValue("EndObject");
    }
    if (place_ == Place::Head)
        throw MissingMember(hasStatusUpdates_ ? "records" : "statusUpdates");
    return true;
}

bool HubDataHandler::on_array_begin(Error&) {
    if (place_ != Place::BeforeRecords) {
        RequireValueAllowed("StartArray");
        ++depth_;
        return true;
    }
    if (!hasStatusUpdates_)
        throw MissingMember("statusUpdates");
    answer_.Head = answer_.Body;
    place_ = Place::Records;
    // What follows the records may say again what stood before them, such as the mark once they are all written.
    members_.clear();
    return true;
}

bool HubDataHandler::on_array_end(size_t size, Error& error) {
    if (depth_ > 0) {
        if (--depth_ == 0)
            keepsNumbersOutOfRange_ = false;
        return JsonValueBuilder::on_array_end(size, error) && OnValue("EndArray");
    }
    place_ = Place::Tail;
    return true;
}

bool HubDataHandler::on_key(Text last, size_t size, Error& error) {
    JsonValueBuilder::on_key(last, size, error);
    if (depth_ == 0)
        BeginMember(Take().AsString());
    // A field's value means what its type in the business model says, so only the conversion can refuse a number that
    // no column holds, and name the record and the field as it does.
    else if (depth_ == 1 && place_ == Place::Records)
        keepsNumbersOutOfRange_ = Last().AsString().compare("fields"_L1, Qt::CaseInsensitive) == 0;
    return true;
}

void HubDataHandler::TakeValue(const char* token) {
    RequireValueAllowed(token);
    if (place_ == Place::Records)
        answer_.Records.push_back(ObjectRecord::FromValue(Take()));
    else
        SetMember(Take());
}

void HubDataHandler::BeginMember(QString name) {
    const bool mayStandAnywhere = name == "syncType"_L1 || name == "timestamp"_L1;
    if (place_ == Place::Tail) {
        if (!mayStandAnywhere && name != "finished"_L1)
            throw MalformedAnswerException(Format("Unexpected or unsupported property name: '{}'", name));
    } else if (name == "records"_L1) {
        place_ = Place::BeforeRecords;
    } else if (!mayStandAnywhere && name != "statusUpdates"_L1) {
        throw MalformedAnswerException(Format("Unexpected property name: '{}'", name));
    }
    if (members_.contains(name))
        throw MalformedAnswerException(Format("The hub server's answer has the member '{}' twice.", name));
    members_.insert(name);
    member_ = std::move(name);
}

void HubDataHandler::SetMember(const Value& value) {
    using Body = QueryHubDataResponseBody;
    const WireValue member(value, member_);
    Body& body = answer_.Body;
    if (member_ == "syncType"_L1) {
        body.SyncType = member.Choice<Body::SyncTypeEnum>(Body::SyncTypeNames);
    } else if (member_ == "timestamp"_L1) {
        body.Timestamp = member.Text();
    } else if (member_ == "finished"_L1) {
        body.Finished = member.Boolean();
    } else {
        body.StatusUpdates = member.Models<StatusUpdate>();
        hasStatusUpdates_ = !member.IsAbsent();
    }
}

void HubDataHandler::RequireValueAllowed(const char* token) const {
    if (place_ == Place::BeforeRoot) {
        // An answer that is null says no more than an empty one, which a gateway or a cut may have left: the next
        // round may read it. Any other value has a form that would come the same again.
        if (std::string_view(token) == "Null")
            throw JsonException(UnexpectedToken("StartObject", token));
        throw MalformedAnswerException(UnexpectedToken("StartObject", token));
    }
    if (place_ == Place::BeforeRecords) {
        if (std::string_view(token) == "Null")
            throw MissingMember("records");
        throw MalformedAnswerException(UnexpectedToken("StartArray", token));
    }
}

} // namespace Korvid
