/*
 * Builds a control's name by walking from it up to the root and collecting the object names, plain
 * and hashed side by side. Objects without a name are skipped, and a name that ends up blank
 * becomes a placeholder.
 */
#include "ui/theme/tracking/ControlName.h"

#include "framework/support/Prelude.h"

#include <QCryptographicHash>
#include <QQuickItem>

namespace Korvid {
namespace {

QString CreateHash(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString Join(const QStringList& ids) {
    const QString name = ids.join(u'.');
    return name.trimmed().isEmpty() ? u"<undefined>"_s : name;
}

// Items go up by their visual parent, which can differ from the QObject parent; other objects have
// only the latter.
QObject* Above(const QObject& object) {
    const auto* const item = qobject_cast<const QQuickItem*>(&object);
    return item ? item->parentItem() : object.parent();
}

} // namespace

ControlName ControlName::Of(QObject& control) {
    QStringList plain;
    QStringList hashed;
    for (QObject* object = &control; object; object = Above(*object)) {
        if (const QString id = object->objectName(); !id.isEmpty()) {
            plain.prepend(id);
            hashed.prepend(object->bindableObjectName().hasBinding() ? CreateHash(id) : id);
        }
    }
    return {Join(plain), Join(hashed)};
}

} // namespace Korvid
