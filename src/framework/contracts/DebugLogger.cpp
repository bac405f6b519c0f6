#include "framework/contracts/DebugLogger.h"

#include "framework/support/Format.h"
#include "framework/support/TypeName.h"

#include <QDebug>
#include <QHash>
#include <QPointer>

#include <optional>

namespace Quillmark::DebugLogger {

namespace {

struct ObjectReference {
    QPointer<const QObject> Object;
    qint64 Id;
};

QHash<QString, LoggingLevel> enabledTypes;
QList<ObjectReference> objects;
qint64 nextId = 0;

void Write(qint64 id, const QString& text) {
    QMessageLogger(nullptr, 0, nullptr, "quillmark.trace").info().noquote() << Format("#{}: {}", id, text);
}

/// The class's own level, else that of the template it instantiates. Base classes do not count.
std::optional<LoggingLevel> LevelOf(const QString& type) {
    for (const QString& name : {type, GenericTypeName(type)}) {
        if (!name.isEmpty() && enabledTypes.contains(name))
            return enabledTypes.value(name);
    }
    return std::nullopt;
}

qint64 IdOf(const QObject& caller) {
    objects.removeIf([](const ObjectReference& reference) { return !reference.Object; });
    for (const auto& reference : std::as_const(objects)) {
        if (reference.Object == &caller)
            return reference.Id;
    }
    const qint64 id = nextId++;
    objects.append({&caller, id});
    Write(id, Format("ID #{} was assigned to {}", id, FullTypeName(typeid(caller))));
    return id;
}

} // namespace

void EnableLogging(const QString& fullTypeName, LoggingLevel level) {
    enabledTypes.insert(fullTypeName, level);
}

void EnableLogging(const std::type_info& type, LoggingLevel level) {
    EnableLogging(FullTypeName(type), level);
}

void DisableLogging() {
    enabledTypes.clear();
    objects.clear();
}

void WriteLine(const QObject& caller, LoggingLevel level, FunctionRef<QString()> message) {
    if (enabledTypes.isEmpty())
        return;
    if (const auto enabled = LevelOf(FullTypeName(typeid(caller))); enabled && *enabled >= level) {
        const qint64 id = IdOf(caller);
        Write(id, message());
    }
}

} // namespace Quillmark::DebugLogger
