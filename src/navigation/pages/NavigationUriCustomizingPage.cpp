#include "navigation/pages/NavigationUriCustomizingPage.h"

#include "foundation/utilities/DictionaryUtils.h"
#include "navigation/uris/NavigationUtils.h"
#include "navigation/uris/NavigationValueCodec.h"

#include <QRegularExpression>

namespace Korvid::NavigationUriCustomizingPage {

namespace {

bool IsKey(const QString& key) {
    return key.endsWith(u"Id");
}

/// Whether a quote at `end` closes a text. The codec escapes the quotes inside a text, but addresses written before it
/// did held them bare, so only a quote that the end or the next "key=" follows closes one.
bool EndsText(QStringView text, qsizetype end) {
    if (end + 1 == text.size())
        return true;
    if (text[end + 1] != u',')
        return false;
    // A key holds no separator, quote or backslash: those are escaped in it.
    static const QRegularExpression nextKey(uR"(^[^=,"'\\]+=)"_s);
    return nextKey.match(text.sliced(end + 2)).hasMatch();
}

/// The first position of `separator` in `text` from `start` that lies outside quoted texts and JSON objects, or -1.
qsizetype FindOutsideQuotes(QStringView text, QChar separator, qsizetype start = 0) {
    QChar quote;
    int depth = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            // An escaped character never closes a text, in JSON as in the codec's own texts.
            if (c == u'\\')
                ++i;
            else if (c == quote && (depth > 0 || EndsText(text, i)))
                quote = QChar();
        } else if (c == u'"' || (c == u'\'' && depth == 0)) {
            quote = c;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            depth = std::max(depth - 1, 0);
        } else if (c == separator && depth == 0) {
            return i;
        }
    }
    return -1;
}

/// Replaces what can be written as another value, also inside nested maps.
Value SerializeOption(const Value& value) {
    if (value.IsHandle()) {
        if (const auto serializable = value.AsHandle<IOptionSerialization>())
            return serializable->Serialize();
    }
    if (value.IsMap())
        return DictionaryUtils::ProcessValues(value.AsMap(),
                                              [](const QString&, const Value& item) { return SerializeOption(item); });
    return value;
}

QList<QStringView> SplitOutsideQuotes(QStringView text, QChar separator) {
    QList<QStringView> items;
    qsizetype start = 0;
    for (qsizetype end; (end = FindOutsideQuotes(text, separator, start)) >= 0; start = end + 1)
        items.append(text.sliced(start, end - start));
    items.append(text.sliced(start));
    return items;
}

} // namespace

NavigationUriBuilder& SetPageName(NavigationUriBuilder& builder, const QString& pageName) {
    return builder.SetActionSpecificPath({pageName});
}

QString GetPageName(const NavigationUri& uri) {
    if (uri.ActionSpecificPath().isEmpty())
        throw ArgumentException(u"There was no page name present in the Uri, please check the Uri"_s);
    return uri.ActionSpecificPath().first();
}

NavigationUriBuilder& SetProps(NavigationUriBuilder& builder, const ValueMap& props) {
    const QString pageName = GetPageName(builder.Create());
    ValueMap working = props;
    if (const Value* shared = props.Find(QLatin1StringView(SharedContextWorkaroundKey))) {
        builder.SetObjectData(*shared, NavigationUriSerializationBehavior::DontRestorePage);
        working.Remove(QLatin1StringView(SharedContextWorkaroundKey));
    }
    builder.SetActionSpecificPath({pageName, CreateActionSpecificPathCodingFromProps(working)});
    return builder.SetActionSpecificParameters(CreateActionSpecificParametersFromProps(working));
}

QString CreateActionSpecificPathCodingFromProps(const ValueMap& props) {
    QStringList items;
    for (const auto& [key, value] : props) {
        if (!IsKey(key))
            continue;
        const auto [name, encoded] = NavigationValueCodec::EncodeEntry(key, value);
        items.append(name + u'=' + encoded.value_or(QString()));
    }
    return items.isEmpty() ? QString() : u'(' + items.join(u',') + u')';
}

ValueMap CreateActionSpecificParametersFromProps(const ValueMap& props) {
    ValueMap parameters;
    for (const auto& [key, value] : props) {
        if (!IsKey(key))
            parameters.Append(key, value);
    }
    return parameters;
}

ValueMap GetProps(const NavigationUri& uri) {
    ValueMap props = DictionaryUtils::Merge(uri.ActionSpecificParameters(), GetPropsFromUriPath(uri));
    if (const auto* shared = std::any_cast<Value>(&uri.SpecialObjectData()))
        props = DictionaryUtils::Merge(props, {{QLatin1StringView(SharedContextWorkaroundKey), *shared}});
    return props;
}

ValueMap GetPropsFromUriPath(const NavigationUri& uri) {
    // After the page's name, which may hold '=' too.
    const QStringList& path = uri.ActionSpecificPath();
    const auto segment = std::find_if(path.begin() + std::min<qsizetype>(path.size(), 1), path.end(),
                                      [](const QString& s) { return s.contains(u'='); });
    if (segment == path.end())
        return {};
    QStringView coding = *segment;
    while (coding.startsWith(u'('))
        coding = coding.sliced(1);
    while (coding.endsWith(u')'))
        coding.chop(1);
    ValueMap props;
    for (const QStringView item : SplitOutsideQuotes(coding, u',')) {
        // A key never holds '=', so the first one ends it, also when the value holds more.
        const qsizetype equals = item.indexOf(u'=');
        if (equals < 0)
            continue;
        // Nothing after the '=' is how an undefined value is written: read as a value, it would leave the page's
        // props unreadable.
        const QString text = item.sliced(equals + 1).trimmed().toString();
        props.Set(NavigationUtils::UnescapeDataString(item.first(equals).trimmed().toString()),
                  text.isEmpty() ? Value() : NavigationValueCodec::DecodeValue(text));
    }
    return props;
}

NavigationUriBuilder& SetOptions(NavigationUriBuilder& builder, const std::optional<ValueMap>& options) {
    if (!options)
        return builder.SetActionSpecificState({});
    return builder.SetActionSpecificState(SerializeOption(*options).AsMap());
}

ValueMap GetOptions(const NavigationUri& uri) {
    return uri.ActionSpecificState();
}

bool GetIncludesSharedContextWorkaround(const NavigationUri& uri) {
    return uri.Attachment().has_value();
}

NavigationUri GetUriFromProperties(const ValueMap& parameters, const std::optional<ValueMap>& options) {
    NavigationUriBuilder builder(NavigationPageType::Page);
    builder.SetActionSpecificParameters(parameters);
    return SetOptions(builder, options).Create();
}

} // namespace Korvid::NavigationUriCustomizingPage
