#include "framework/contracts/DebugLogger.h"

#include "framework/support/Format.h"
#include "framework/support/TypeName.h"

#include <QDebug>
#include <QHash>
#include <QPointer>

#include <mutex>
#include <optional>

namespace Quillmark::DebugLogger {

namespace {

/// A QObject's reference expires with it; any other caller's is taken out by `Forget`.
struct ObjectReference {
    const void* Address;
    QPointer<const QObject> Object;
    bool IsQObject;
    qint64 Id;

    bool IsGone() const { return IsQObject && !Object; }
};

// Never destroyed, since cells in static objects, which tell the trace of their end, may outlive them.
[[clang::no_destroy]] std::recursive_mutex stateLock;
[[clang::no_destroy]] QHash<QString, LoggingLevel> enabledTypes;
[[clang::no_destroy]] QList<ObjectReference> objects;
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

qint64 IdOf(const void* caller, const QObject* object, const std::type_info& type) {
    objects.removeIf([](const ObjectReference& reference) { return reference.IsGone(); });
    for (const auto& reference : std::as_const(objects)) {
        if (reference.Address == caller)
            return reference.Id;
    }
    const qint64 id = nextId++;
    objects.append({caller, object, object != nullptr, id});
    Write(id, Format("ID #{} was assigned to {}", id, FullTypeName(type)));
    return id;
}

void WriteFor(const void* caller, const QObject* object, const std::type_info& type, LoggingLevel level,
              FunctionRef<QString()> message) {
    if (!IsLoggingEnabled())
        return;
    const std::scoped_lock lock(stateLock);
    if (const auto enabled = LevelOf(FullTypeName(type)); enabled && *enabled >= level) {
        const qint64 id = IdOf(caller, object, type);
        Write(id, message());
    }
}

} // namespace

void EnableLogging(const QString& fullTypeName, LoggingLevel level) {
    const std::scoped_lock lock(stateLock);
    enabledTypes.insert(fullTypeName, level);
    Detail::isLoggingEnabled = true;
}

void EnableLogging(const std::type_info& type, LoggingLevel level) {
    EnableLogging(FullTypeName(type), level);
}

void DisableLogging() {
    const std::scoped_lock lock(stateLock);
    Detail::isLoggingEnabled = false;
    enabledTypes.clear();
    objects.clear();
}

void WriteLine(const QObject& caller, LoggingLevel level, FunctionRef<QString()> message) {
    WriteFor(&caller, &caller, typeid(caller), level, message);
}

void WriteLine(const void* caller, const std::type_info& type, LoggingLevel level, FunctionRef<QString()> message) {
    WriteFor(caller, nullptr, type, level, message);
}

void Forget(const void* caller) {
    const std::scoped_lock lock(stateLock);
    objects.removeIf([&](const ObjectReference& reference) { return reference.Address == caller; });
}

QString ToString(const QString& changedProperty) {
    return Format("Property '{}' changed", changedProperty);
}

QString ToString(CollectionAction action) {
    static constexpr const char* names[] = {"Add", "Remove", "Replace", "Move", "Reset"};
    return Format("Collection changed (Action: {})", names[static_cast<int>(action)]);
}

} // namespace Quillmark::DebugLogger
