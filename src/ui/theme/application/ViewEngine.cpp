/*
 * Sets up the QML engine with its import path and image providers, and keeps the singletons that
 * views look up by C++ type. The map holds plain pointers; a Keeper child per object holds the
 * ownership.
 */
#include "ui/theme/application/ViewEngine.h"

#include "ui/theme/drawings/ShadowImageProvider.h"
#include "ui/theme/hosting/ViewFactory.h"
#include "ui/theme/images/LocalImageProvider.h"
#include "ui/theme/images/WebImageProvider.h"

namespace Korvid {
namespace {

/// Holds a singleton as a child of the engine: QQmlEngine's destructor still uses it, after our own fields are gone.
struct Keeper : QObject {
    Keeper(std::shared_ptr<QObject> object, QObject* engine) : QObject(engine), Object(std::move(object)) {}

    std::shared_ptr<QObject> Object;
};

} // namespace

ViewEngine::ViewEngine() : views_(std::make_unique<ViewFactory>(*this)) {
    addImportPath("qrc:/qt/qml");
    addImageProvider(LocalImageProvider::Name, new LocalImageProvider);
    addImageProvider(WebImageProvider::Name, new WebImageProvider);
    addImageProvider(ShadowImageProvider::Name, new ShadowImageProvider);
}

ViewEngine::~ViewEngine() = default;

ViewEngine& ViewEngine::Of(QQmlEngine* engine) {
    // A plain QQmlEngine has no singletons to offer, so meeting one ends the program.
    auto* viewEngine = qobject_cast<ViewEngine*>(engine);
    if (!viewEngine)
        qFatal("The application's views run in a ViewEngine only.");
    return *viewEngine;
}

void ViewEngine::Add(std::type_index type, std::shared_ptr<QObject> object) {
    thread_.Check();
    // Without this the QML side could delete an object that the shared pointer still owns.
    setObjectOwnership(object.get(), CppOwnership);
    // The pointer is stored before the move empties `object`. Adding a type again redirects the
    // lookup, while the earlier object lives on in its Keeper.
    singletons_[type] = object.get();
    new Keeper(std::move(object), this);
}

QObject* ViewEngine::Find(std::type_index type) const {
    thread_.Check();
    const auto found = singletons_.find(type);
    // A type that was never added gives null.
    return found != singletons_.end() ? found->second : nullptr;
}

} // namespace Korvid
