/*
 * Builds an address from an action, a path and two value maps. GetUri joins the pieces and passes
 * the text through UriText; Join writes each map as key=value pairs, with EncodeParameterValue
 * choosing the form by the value's kind and ExpandDictionary flattening nested maps.
 */
#include "navigation/uris/CustomUri.h"

#include "foundation/values/Json.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/uris/NavigationValueCodec.h"
#include "navigation/uris/UriText.h"

#include <QUrl>

namespace Korvid {

namespace {

QString Escape(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Join(const ValueMap& values) {
    QStringList items;
    // A key is escaped where it would end itself or its value: written bare, "a&b" would read as two keys.
    for (const auto& [key, value] : values)
        items.append(NavigationValueCodec::EncodeKey(key) + u'=' + CustomUri::EncodeParameterValue(value));
    return items.join(u'&');
}

} // namespace

// Has no trailing '/' because GetUri starts its own part with one.
QString CustomUri::BaseDomain() {
    return QString::fromLatin1(NavigationUriBuilder::Protocol) + u"://"_s +
           QString::fromLatin1(NavigationUriBuilder::BaseDomain);
}

CustomUri::CustomUri(QString action, QString actionSpecificPath, ValueMap parameters, ValueMap state)
    : Action(std::move(action)),
      ActionSpecificPath(std::move(actionSpecificPath)),
      ActionSpecificParameters(std::move(parameters)),
      ActionPathSpecificState(std::move(state)) {}

// The action and path go in as given; only keys and values are escaped here. NavigationUri would
// take the fragment whole as a future path, since no '?' precedes the state.
QString CustomUri::GetUri() const {
    QString text = u'/' + Action + u'/' + ActionSpecificPath;
    if (!ActionSpecificParameters.IsEmpty())
        text += u'?' + Join(ActionSpecificParameters);
    if (!ActionPathSpecificState.IsEmpty())
        text += u'#' + Join(ActionPathSpecificState);
    return UriText::Parse(BaseDomain() + text).ToString();
}

QString CustomUri::EncodeParameterValue(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::String:
        return Escape(value.AsString());
    case ValueKind::Bool:
        return value.AsBool() ? u"True"_s : u"False"_s;
    case ValueKind::Int32:
        return QString::number(value.AsInt32());
    // For {"a":{"b":1},"c":2} the flat map is {"a.b":1,"c":2}; its JSON text is then escaped as a
    // single value.
    case ValueKind::Map: {
        ValueMap flat;
        for (const auto& [key, member] : value.AsMap()) {
            for (auto& [flatKey, flatValue] : ExpandDictionary(key, member))
                flat.Set(flatKey, flatValue);
        }
        return Escape(ToJsonString(flat));
    }
    default:
        return Escape(value.ToString());
    }
}

// Each level puts its key before the keys that come back from below, so "a" with {"b":{"c":1}}
// gives "b.c" first and then "a.b.c". An empty map gives no pairs and so vanishes.
QList<std::pair<QString, Value>> CustomUri::ExpandDictionary(const QString& key, const Value& value) {
    if (!value.IsMap())
        return {{key, value}};
    QList<std::pair<QString, Value>> pairs;
    for (const auto& [memberKey, member] : value.AsMap()) {
        for (auto& [flatKey, flatValue] : ExpandDictionary(memberKey, member))
            pairs.append({key + u'.' + flatKey, flatValue});
    }
    return pairs;
}

} // namespace Korvid
