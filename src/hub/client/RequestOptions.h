#pragma once

#include "foundation/values/Value.h"
#include "hub/client/Multimap.h"

#include <QMap>

class QIODevice;

namespace Korvid {

enum class HttpMethod { Get, Post, Put, Delete, Head, Options, Patch };

/// What one call to the hub server carries besides its path. A plain value.
struct RequestOptions {
    /// Not escaped yet. Only the first value of each key is sent.
    Multimap QueryParameters;
    Multimap HeaderParameters{Qt::CaseInsensitive};
    /// The JSON body; none while it is undefined.
    Value Data;

    // No operation of the hub server takes these, and the transport refuses them.
    QMap<QString, QString> PathParameters;
    QMap<QString, QString> FormParameters;
    QMap<QString, std::shared_ptr<QIODevice>> FileParameters;
    QMap<QString, QString> Cookies;
};

} // namespace Korvid
