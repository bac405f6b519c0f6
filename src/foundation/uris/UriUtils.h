#pragma once

#include "framework/errors/Exception.h"

#include <QList>
#include <QUrl>

#include <utility>

/// Builds addresses. Whatever is no valid address, or not as absolute or relative as it must be, throws
/// FormatException.
namespace Korvid::UriUtils {

using QueryParameters = QList<std::pair<QString, QString>>;

/// `path` below `base`, whether or not that ends with "/". Any `parameters` replace the query; the caller has escaped
/// them.
QUrl GetUri(const QUrl& base, const QString& path, const QueryParameters& parameters = {});

/// `path` resolved against `base` as a browser would, with each of the raw `parameters` added to its query or put in
/// place of the one of that name.
QUrl GetUriWithQueryParams(const QUrl& base, const QString& path, const QueryParameters& parameters);

/// Adds the parameters to the query of an address in text form. Values are escaped, names are not.
QString AppendQueryParameterToUri(const QString& uri, const QueryParameters& parameters);

QUrl GetRelative(const QString& text);

/// The same scheme, host, port and path: the same place, whatever the query and fragment. Here and below, the default
/// port of the web's schemes is the same as none.
bool IsSameEndpoint(const QUrl& a, const QUrl& b);

/// The same scheme, host and port: where a request to `b` may take what belongs to `a`.
bool HaveOneOrigin(const QUrl& a, const QUrl& b);

/// Any address but that of a file.
QUrl GetRelativeOrAbsoluteHttpUri(const QString& text);

} // namespace Korvid::UriUtils
