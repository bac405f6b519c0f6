#include "foundation/guid/GuidService.h"

#include "framework/errors/Exception.h"

#include <QUuid>

namespace Korvid {

QString GuidService::NewGuidAsString(const QString& format) const {
    const QUuid guid = QUuid::createUuid();
    const QString style = format.toUpper();
    if (style.isEmpty() || style == u"D")
        return guid.toString(QUuid::WithoutBraces);
    if (style == u"N")
        return guid.toString(QUuid::Id128);
    if (style == u"B")
        return guid.toString(QUuid::WithBraces);
    if (style == u"P")
        return u'(' + guid.toString(QUuid::WithoutBraces) + u')';
    throw FormatException(Format("'{}' is not a GUID format.", format));
}

} // namespace Korvid
