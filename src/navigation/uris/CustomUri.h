#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// Composes an address on the navigation base in a simpler form than NavigationUriBuilder: each value escaped by
/// itself, Booleans as "True" and "False", nested maps flattened into dotted keys and sent as one JSON text, and the
/// state after '#' without a '?'. A plain value.
class CustomUri {
public:
    /// The base without a trailing '/'.
    static QString BaseDomain();

    CustomUri(QString action, QString actionSpecificPath, ValueMap parameters = {}, ValueMap state = {});

    QString Action;
    QString ActionSpecificPath;
    ValueMap ActionSpecificParameters;
    ValueMap ActionPathSpecificState;

    /// The absolute address's text.
    QString GetUri() const;

    /// Null and undefined are empty texts.
    static QString EncodeParameterValue(const Value& value);
    /// A map's entries under "key.member", depth first; anything else as it is.
    static QList<std::pair<QString, Value>> ExpandDictionary(const QString& key, const Value& value);
};

} // namespace Korvid
