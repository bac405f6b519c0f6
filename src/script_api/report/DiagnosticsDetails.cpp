#include "script_api/report/DiagnosticsDetails.h"

#include "foundation/values/Json.h"

namespace Korvid {
namespace {

ValueMap ToObject(const QMap<QString, QString>& texts) {
    ValueMap object;
    for (const auto& [key, value] : texts.asKeyValueRange())
        object.Set(key, value);
    return object;
}

Value ToObject(const std::optional<DiagnosticsDetailsUserInformation>& user) {
    if (!user)
        return Value::Null();
    return ValueMap{{u"Name"_s, user->Name},
                    {u"Service"_s, user->Service},
                    {u"Environment"_s, user->Environment},
                    {u"Scope"_s, user->Scope}};
}

QString UtcText(DateTime instant) {
    QString text = instant.ToUtc().ToIsoString();
    if (text.endsWith(u"+00:00"))
        text = text.chopped(6) + u'Z';
    return text;
}

} // namespace

QByteArray DiagnosticsDetails::ToJson() const {
    ValueList versions;
    for (const VersionInfo& version : Versions)
        versions.append(ValueMap{{u"Id"_s, version.Id}, {u"Name"_s, version.Name}, {u"Version"_s, version.Version}});
    return Korvid::ToJson(ValueMap{
        {u"User"_s, ToObject(User)},
        {u"Timestamp"_s, UtcText(Timestamp)},
        {u"Source"_s, Source == SendReportSource::User ? u"User"_s : u"Solution"_s},
        {u"DatabaseUid"_s, DatabaseUid},
        {u"UserMessage"_s, Value(UserMessage)},
        {u"Versions"_s, versions},
        {u"Device"_s, Device},
        {u"ErrorDetails"_s, ToObject(ErrorDetails)},
    });
}

} // namespace Korvid
