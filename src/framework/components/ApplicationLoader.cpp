#include "framework/components/ApplicationLoader.h"

#include "framework/components/ComponentContainer.h"

#include <QScopeGuard>

#include <algorithm>

namespace Quillmark {

namespace {

class SplashDummy final : public ISplashScreen {
public:
    void Show() override {}
    void Hide() override {}
    void SetStatus(const QString&) override {}
};

} // namespace

void ApplicationLoader::ResolveModules(ComponentContainer& container) {
    std::vector<std::shared_ptr<IModule>> handled;
    for (bool foundMore = true; foundMore;) {
        foundMore = false;
        for (const auto& module : container.ResolveInstances<IModule>()) {
            if (std::ranges::find(handled, module) != handled.end())
                continue;
            module->AddSubcomponents(container.Repository());
            handled.push_back(module);
            foundMore = true;
        }
    }
    for (const auto& module : handled)
        module->Initialize(container);
}

int ApplicationLoader::Run() {
    ComponentContainer container(repository_);
    auto splash = container.TryResolveInstance<ISplashScreen>();
    if (!splash)
        splash = std::make_shared<SplashDummy>();

    std::shared_ptr<IApplicationMain> main;
    {
        splash->Show();
        const auto hide = qScopeGuard([&] { splash->Hide(); });
        ResolveModules(container);
        main = container.ResolveInstance<IApplicationMain>([splash](const QString& name) { splash->SetStatus(name); });
    }
    return main->Run(container);
}

} // namespace Quillmark
