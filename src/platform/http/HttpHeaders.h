#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Korvid {

/// An ordered list of HTTP header fields whose names are compared without regard to case. A plain value.
class HttpHeaders {
public:
    struct Field {
        QString Name;
        QString Value;
    };

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields);

    /// Adds a value beside those the name already has. Throws ArgumentException for a name that is not an HTTP token
    /// and for a value with a line break, either of which would let the text start a header of its own.
    void Add(const QString& name, const QString& value);
    /// Like Add, but replaces the values the name had.
    void Set(const QString& name, const QString& value);
    void Remove(const QString& name);
    /// Sets "Authorization: Bearer <token>".
    void SetBearerToken(const QString& token);
    /// Adds the fields of `defaults` whose names are not present yet.
    void AddMissing(const HttpHeaders& defaults);

    bool Contains(const QString& name) const;
    QStringList Values(const QString& name) const;
    /// The name's values joined by ", ".
    std::optional<QString> Get(const QString& name) const;

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    QList<Field> fields_;
};

} // namespace Korvid
