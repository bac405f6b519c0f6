/*
 * Turns three texts into a query string and splits such a string back into its pairs, so that "&",
 * "=" and "+" inside a value survive the round trip.
 */
#include "platform/notifications/NotificationQuery.h"

#include <QStringList>
#include <QUrl>

namespace Korvid::NotificationQuery {
namespace {

// A plus sign in the text is already "%2B" when the spaces are replaced, so the two stay distinct:
// "a b+c" becomes "a+b%2Bc".
QString Escaped(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text)).replace(u"%20"_s, u"+"_s);
}

// The plus signs must become spaces before the percent codes are decoded; the other way round, a
// decoded "%2B" would turn into a space too.
QString Unescaped(QString text) {
    return QUrl::fromPercentEncoding(text.replace(u'+', u' ').toLatin1());
}

} // namespace

QString Of(const QString& data, const QString& handlerName, const QString& notificationId) {
    return u"data="_s + Escaped(data) + u"&handlerName="_s + Escaped(handlerName) + u"&notificationId="_s +
           Escaped(notificationId);
}

QHash<QString, QString> Parse(const QString& query) {
    QHash<QString, QString> pairs;
    for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" separates, so "a=b=c" gives "a" the value "b=c". Without one, the
        // index is -1 and `left` returns the whole text as the key.
        const auto equals = pair.indexOf(u'=');
        // A key that occurs twice keeps its last value.
        pairs.insert(Unescaped(pair.left(equals)), equals < 0 ? QString() : Unescaped(pair.mid(equals + 1)));
    }
    return pairs;
}

} // namespace Korvid::NotificationQuery
