#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

namespace DevHub {

using namespace Qt::StringLiterals;

using Parameters = QMap<QString, QString>;

/// Reads a query or a form body, in which "+" is a blank.
Parameters ParseParameters(const QByteArray& encoded);
QByteArray EncodeParameters(const Parameters& parameters);

/// A part of a "multipart/form-data" body.
struct FormPart {
    QString Name;
    QString FileName;
    QByteArray ContentType;
    QByteArray Body;
};

/// An HTTP request as it arrived.
struct Request {
    QString Method;
    QString Path;
    /// Path and query, still encoded.
    QByteArray Target;
    Parameters Query;
    /// By their names in lower case.
    QMap<QString, QString> Headers;
    /// Empty for a form, which arrives taken apart in `Parts`.
    QByteArray Body;
    QList<FormPart> Parts;

    QString Header(const QString& name) const { return Headers.value(name.toLower()); }
    QString Cookie(const QString& name) const;
    /// What follows `scheme` in the Authorization header.
    QString Credentials(const QString& scheme) const;
    Parameters Form() const { return ParseParameters(Body); }
    /// Empty if the body is no JSON object.
    QJsonObject Json() const;
    /// The business-object type that a hub-data query asks for.
    QString QueriedType() const;
    std::optional<FormPart> Part(const QString& name) const;
};

} // namespace DevHub
