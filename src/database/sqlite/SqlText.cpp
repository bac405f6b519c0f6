#include "database/sqlite/SqlText.h"

#include "framework/errors/Exception.h"

namespace Korvid::Sql {
namespace {

QString Quote(QStringView text, QChar quote) {
    // SQLite stops reading a statement at the first NUL, and there is no way to escape one.
    if (text.contains(QChar(0)))
        throw ArgumentException(u"A name in the database must not contain a NUL character."_s);
    return quote + text.toString().replace(quote, QString(2, quote)) + quote;
}

} // namespace

QString Identifier(QStringView name) {
    return Quote(name, u'`');
}

QString Identifier(QStringView qualifier, QStringView name) {
    return Identifier(qualifier) + u'.' + Identifier(name);
}

QString Identifiers(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(Identifier(name));
    return quoted.join(u", ");
}

QString Literal(QStringView text) {
    return Quote(text, u'\'');
}

QString Placeholders(qsizetype count) {
    return u"?,"_s.repeated(count).chopped(count > 0 ? 1 : 0);
}

} // namespace Korvid::Sql
