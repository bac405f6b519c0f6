/*
 * Tests the order in which the application loader shows the splash screen, lets modules register
 * and initialize, and runs the main component. The splash screen doubles as a journal: modules and
 * main component get the same instance and append to its Steps, so one list shows the whole
 * sequence. The modules are nested, so the inner one and the main component become known only
 * while loading is under way.
 */
#include "framework/components/ApplicationLoader.h"

#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"
#include "framework/components/ResolveComponentException.h"
#include "support/core/ExpectThrows.h"

namespace Quillmark {
namespace {

using testing::ElementsAre;

struct Splash : ISplashScreen {
    void Show() override { Steps.append("show"); }
    void Hide() override { Steps.append("hide"); }
    void SetStatus(const QString& name) override { Steps.append("status " + name); }
    QStringList Steps;
};

struct Main : IApplicationMain {
    int Run(ComponentContainer& container) override {
        // The splash is registered as ISplashScreen but can also be resolved by its own class.
        container.ResolveInstance<Splash>()->Steps.append("run");
        return 7;
    }
};

struct InnerModule : IModule {
    explicit InnerModule(std::shared_ptr<Splash> splash) : Journal(std::move(splash)) {}
    void AddSubcomponents(ComponentRepository& repository) override {
        Journal->Steps.append("add inner");
        // Main is registered here and nowhere else, so the run finds it only if this nested module
        // was reached.
        repository.AddComponent<Main, IApplicationMain>();
    }
    void Initialize(ComponentContainer&) override { Journal->Steps.append("initialize inner"); }
    std::shared_ptr<Splash> Journal;
};

struct OuterModule : InnerModule {
    using InnerModule::InnerModule;
    void AddSubcomponents(ComponentRepository& repository) override {
        Journal->Steps.append("add outer");
        // The loader has to look for modules again after this call, or InnerModule would be
        // missed.
        repository.AddComponent<InnerModule, IModule>();
    }
    void Initialize(ComponentContainer&) override { Journal->Steps.append("initialize outer"); }
};

TEST(ApplicationLoader, RunsModulesThatBringModulesAndThenTheMainComponent) {
    ComponentRepository repository;
    const auto splash = std::make_shared<Splash>();
    repository.AddInstance<ISplashScreen>(splash);
    repository.AddComponent<ApplicationLoader, IApplicationLoader>();
    repository.AddComponent<OuterModule, IModule>();

    EXPECT_EQ(ComponentContainer(repository).ResolveInstance<IApplicationLoader>()->Run(), 7);
    // Both modules add their components before either is initialized. The 7 above is what Main
    // returned.
    EXPECT_THAT(splash->Steps, ElementsAre("show", "add outer", "add inner", "initialize outer", "initialize inner",
                                           "status Main", "hide", "run"));
}

TEST(ApplicationLoader, HidesTheSplashScreenWhenLoadingFails) {
    ComponentRepository repository;
    const auto splash = std::make_shared<Splash>();
    repository.AddInstance<ISplashScreen>(splash);

    // Nothing provides IApplicationMain, so resolving it throws. The splash must be hidden before
    // the exception leaves Run.
    EXPECT_THROWS(ApplicationLoader(repository).Run(), ResolveComponentException, "IApplicationMain");
    EXPECT_THAT(splash->Steps, ElementsAre("show", "hide"));
}

} // namespace
} // namespace Quillmark
