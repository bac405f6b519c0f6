/*
 * Decodes and encodes form parameters and reads single values out of a request, with an empty
 * result for whatever is absent.
 */
#include "devhub/http/Request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace DevHub {

Parameters ParseParameters(const QByteArray& encoded) {
    Parameters parameters;
    for (QByteArray pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        // Comes before the percent-decoding, so that an encoded plus survives: "a=1%2B2+3" gives
        // "1+2 3". A name without "=" gets an empty value, and of a repeated name the last value
        // stays.
        pair.replace('+', ' ');
        const qsizetype equals = pair.contains('=') ? pair.indexOf('=') : pair.size();
        parameters.insert(QUrl::fromPercentEncoding(pair.left(equals)),
                          QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return parameters;
}

QByteArray EncodeParameters(const Parameters& parameters) {
    QByteArrayList pairs;
    for (const auto& [name, value] : parameters.asKeyValueRange())
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QString Request::Cookie(const QString& name) const {
    for (const QString& cookie : Header("Cookie").split(u';')) {
        // The value runs from the first "=" to the end, so "t=x==" gives "x==" for "t". The first
        // cookie of that name wins.
        if (cookie.section(u'=', 0, 0).trimmed() == name)
            return cookie.section(u'=', 1).trimmed();
    }
    return {};
}

QString Request::Credentials(const QString& scheme) const {
    const QString header = Header("Authorization");
    return header.startsWith(scheme + u' ', Qt::CaseInsensitive) ? header.mid(scheme.size() + 1) : QString();
}

QJsonObject Request::Json() const {
    return QJsonDocument::fromJson(Body).object();
}

QString Request::QueriedType() const {
    // Looks only at the first object; a missing step yields an undefined value and in the end an
    // empty string.
    return Json().value("businessObjects")[0]["type"].toString();
}

std::optional<FormPart> Request::Part(const QString& name) const {
    const auto part = std::ranges::find(Parts, name, &FormPart::Name);
    return part == Parts.end() ? std::nullopt : std::optional(*part);
}

} // namespace DevHub
