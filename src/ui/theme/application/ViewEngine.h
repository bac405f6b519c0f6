#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QQmlEngine>

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Korvid {

class ViewFactory;

/// The QML engine, with the objects behind the singletons that need services. Belongs to the UI thread.
///
/// Such a singleton is handed over with `AddSingleton` before the first view is made, and declares
///
///     static Foo* create(QQmlEngine* engine, QJSEngine*) { return ViewEngine::Of(engine).Singleton<Foo>(); }
class ViewEngine : public QQmlEngine {
    Q_OBJECT

public:
    ViewEngine();
    ~ViewEngine() override;

    static ViewEngine& Of(QQmlEngine* engine);

    ViewFactory& Views() const { return *views_; }

    template <class Type>
    void AddSingleton(std::shared_ptr<Type> object) {
        Add(typeid(Type), std::move(object));
    }

    template <class Type>
    Type* Singleton() const {
        return static_cast<Type*>(Find(typeid(Type)));
    }

private:
    void Add(std::type_index type, std::shared_ptr<QObject> object);
    QObject* Find(std::type_index type) const;

    std::unordered_map<std::type_index, QObject*> singletons_;
    std::unique_ptr<ViewFactory> views_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
