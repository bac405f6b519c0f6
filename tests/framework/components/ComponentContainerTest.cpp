/*
 * Tests how the container builds components from what a repository registers: which constructor it
 * picks, what it passes in, who shares an instance and when instances die. Small local types stand
 * for components, and some of them write to a common list when destroyed, so a test can check the
 * order of release. Most tests register in repository_ and resolve through container_; those about
 * sharing and lifetime add containers or repositories of their own. Failures are checked by
 * exception type and mostly by message, so the wording of those messages is part of what is
 * tested.
 */
#include "framework/components/ComponentContainer.h"

#include "framework/components/ComponentRepository.h"
#include "framework/components/ResolveComponentException.h"
#include "framework/contracts/Conversion.h"
#include "support/core/ExpectThrows.h"

#include <QBuffer>

namespace Quillmark {
namespace {

using testing::ElementsAre;
using Scope = ComponentInstanceScope;

// Shared by the whole file and cleared by the fixture before a test starts. MemoryStore does not
// report here, so its end goes unnoticed.
QStringList destroyed;

struct IStore {
    virtual ~IStore() = default;
    virtual QString Kind() const = 0;
};

struct IPlugin {
    virtual ~IPlugin() = default;
};

// IStore is the second base, so a pointer to it generally differs from one to the object. Handing
// out the right interface takes a real conversion, not a reinterpreted address.
struct FileStore : IPlugin, IStore {
    ~FileStore() override { destroyed.append("FileStore"); }
    QString Kind() const override { return "file"; }
};

struct MemoryStore : IStore {
    QString Kind() const override { return "memory"; }
};

// Shares ownership of its store, so the store cannot be destroyed before the editor.
struct Editor {
    explicit Editor(std::shared_ptr<IStore> store) : Store(std::move(store)) {}
    ~Editor() { destroyed.append("Editor"); }
    std::shared_ptr<IStore> Store;
};

// Hen and Egg need each other in their constructors, so neither can be made first.
struct Hen;
struct Egg {
    explicit Egg(const std::shared_ptr<Hen>&) {}
};
struct Hen {
    explicit Hen(const std::shared_ptr<Egg>&) {}
};

/// Asks a container of its own for itself.
struct Narcissus {
    // The inner container is a new one over the same repository, so a cycle check that looks at a
    // single container would miss this recursion.
    explicit Narcissus(ComponentRepository& repository) { ComponentContainer(repository).ResolveInstance<Narcissus>(); }
};

struct Parent;
struct Child {
    // Only stores the function. Calling it here would ask for a parent that is still being built.
    explicit Child(Deferred<Parent> parent) : GetParent(std::move(parent)) {}
    Deferred<Parent> GetParent;
};
struct Parent {
    explicit Parent(std::shared_ptr<Child> child) : TheChild(std::move(child)) {}
    std::shared_ptr<Child> TheChild;
};

// Has one constructor that takes all kinds of parameter: configuration, all providers at once, all
// providers on demand, the repository and the container. The last parameter has a default and is
// left to it.
struct Everything : QObject {
    struct Options {
        QString Title;
    };

    Everything(Options options, std::vector<std::shared_ptr<IStore>> stores, DeferredAll<IPlugin> plugins,
               ComponentRepository& repository, ComponentContainer& container, QObject* parent = nullptr)
        : QObject(parent),
          Title(options.Title),
          Stores(std::move(stores)),
          Plugins(std::move(plugins)),
          Repository(&repository),
          Container(&container) {}

    QString Title;
    std::vector<std::shared_ptr<IStore>> Stores;
    DeferredAll<IPlugin> Plugins;
    ComponentRepository* Repository;
    ComponentContainer* Container;
};

class Components : public testing::Test {
protected:
    Components() { destroyed.clear(); }

    ComponentRepository repository_;
    // Declared after the repository because it is built from it, and so destroyed before it.
    ComponentContainer container_{repository_};
};

TEST_F(Components, InjectsDependenciesFirstAndReleasesThemLast) {
    repository_.AddComponent<Editor>().Named("Text editor");
    repository_.AddComponent<FileStore, IPlugin, IStore>();
    QStringList added;
    const auto subscription = container_.ComponentInstanceAdded.Subscribe(
        [&](const ComponentDescriptor& descriptor) { added.append(descriptor.Name); });

    QStringList progress;
    EXPECT_EQ(container_.ResolveInstance<Editor>([&](const QString& name) { progress.append(name); })->Store->Kind(),
              "file");
    // Progress names a dependency before the component that needs it, while ComponentInstanceAdded
    // and ComponentInstances below start with the component that was asked for.
    EXPECT_THAT(progress, ElementsAre("FileStore", "Text editor"));
    // One instance serves both the interface and the class itself.
    EXPECT_EQ(container_.ResolveInstance<IPlugin>(), container_.ResolveInstance<FileStore>());
    EXPECT_THAT(added, ElementsAre("Text editor", "FileStore"));
    const auto taken = container_.ComponentInstances();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0]->Name, "Text editor");
    EXPECT_EQ(taken[1]->Name, "FileStore");

    container_.Dispose();
    // No test variable holds either object, so Dispose ends both. The editor goes first because it
    // uses the store.
    EXPECT_THAT(destroyed, ElementsAre("Editor", "FileStore"));
    EXPECT_THROW(container_.ResolveInstance<Editor>(), ObjectDisposedException);
    EXPECT_THROW(container_.Dispose(), ObjectDisposedException);
}

TEST_F(Components, SuppliesEveryKindOfParameter) {
    const auto own = std::make_shared<ComponentRepository>();
    // The options become the first constructor argument. The private repository is what the
    // component gets for its ComponentRepository parameter, in place of repository_.
    repository_.AddComponent<Everything>(Everything::Options{"title"}).WithPrivateRepository(own);
    repository_.AddComponent<FileStore, IStore>();
    repository_.AddInstance<IStore>(std::make_shared<MemoryStore>());
    const auto external = std::make_shared<FileStore>();
    container_.AddExternalInstance<IStore>(external);

    EXPECT_EQ(container_.ExternalInstances(), ErasedInstances{external});
    const auto component = container_.ResolveInstance<Everything>();
    EXPECT_EQ(component->Title, "title");
    // External instances come first, then the registrations in their order: external, FileStore,
    // MemoryStore.
    ASSERT_EQ(component->Stores.size(), 3u);
    EXPECT_EQ(component->Stores[0], external);
    EXPECT_EQ(component->Stores[2]->Kind(), "memory");
    // FileStore implements IPlugin but is registered for IStore alone, so it does not count as a
    // plugin.
    EXPECT_TRUE(component->Plugins().empty());
    EXPECT_EQ(component->Repository, own.get());
    EXPECT_EQ(component->Container, &container_);
    EXPECT_EQ(*repository_.GetComponentDescriptors(typeid(Everything)).front()->ConfigType,
              typeid(Everything::Options));
}

TEST_F(Components, AFailedRegistrationLeavesTheRepositoryAsItWas) {
    struct Owner {
        IStore* Store() const { return nullptr; }
    };
    struct DerivedOwner : Owner {};
    // AddComponent itself succeeds and the call chained to it fails. The registration must then
    // not remain, as the checks below show.
    EXPECT_THROWS((repository_.AddComponent<MemoryStore, IStore>().InScope(static_cast<Scope>(3))),
                  ArgumentOutOfRangeException, "DbC: argument scope is out of range");
    // Store is a member of the base class Owner, and a getter has to belong to the registered
    // class itself.
    EXPECT_THROWS(repository_.AddComponent<DerivedOwner>().Delegating(&Owner::Store), InvalidOperationException,
                  "The getter is not declared by component DerivedOwner");
    EXPECT_FALSE(container_.CanResolveComponent<IStore>());
    EXPECT_FALSE(container_.CanResolveComponent<DerivedOwner>());

    // Registering the same class again would throw if the failed attempt had left anything behind.
    repository_.AddComponent<MemoryStore, IStore>().InScope(Scope::Container);
    EXPECT_EQ(container_.ResolveInstance<IStore>()->Kind(), "memory");
}

TEST_F(Components, UsesTheLongestConstructorThatCanBeSatisfied) {
    struct Flexible {
        // The defaults allow zero, one or two arguments. Nothing is registered for IPlugin, so the
        // container settles for the store and Count is 1 + 0.
        explicit Flexible(std::shared_ptr<IStore> store = nullptr, std::shared_ptr<IPlugin> plugin = nullptr)
            : Count(!!store + !!plugin) {}
        int Count;
    };
    repository_.AddComponent<Flexible>();
    repository_.AddComponent<FileStore, IStore>();
    EXPECT_EQ(container_.ResolveInstance<Flexible>()->Count, 1);
}

TEST_F(Components, ExplainsWhatCannotBeResolved) {
    repository_.AddComponent<Editor>();
    EXPECT_FALSE(container_.CanResolveComponent<IStore>());
    // The Try form returns null when there is no provider and also, further down, when there are
    // several.
    EXPECT_EQ(container_.TryResolveInstance<IStore>(), nullptr);
    EXPECT_THROWS(container_.ResolveInstance<IStore>(), ResolveComponentException,
                  "There is no component that implements the interface Quillmark.IStore.There must be exactly one.");
    EXPECT_THROWS(container_.ResolveInstance<Editor>(), ResolveComponentException,
                  "different constructors:\nEditor(IStore): parameter 'IStore' cannot be resolved.");

    repository_.AddComponent<FileStore, IStore>();
    // Now two providers compete, one external and one registered. The container does not choose
    // between them, and the message lists the external one first.
    container_.AddExternalInstance<IStore>(std::make_shared<MemoryStore>());
    EXPECT_EQ(container_.TryResolveInstance<IStore>(), nullptr);
    EXPECT_THROWS(container_.ResolveInstance<Editor>(), ResolveComponentException,
                  "implement the interface:\nQuillmark.MemoryStore\nQuillmark.FileStore");
    EXPECT_THROWS(repository_.AddComponent<Editor>(), InvalidOperationException,
                  "Type already registered as a component: Editor");
}

TEST_F(Components, ACycleFailsWithItsChainAndLeavesTheContainerUsable) {
    repository_.AddComponent<Hen>();
    repository_.AddComponent<Egg>();
    EXPECT_THROWS(container_.ResolveInstance<Hen>(), InvalidOperationException,
                  "Recursion during creation of component 'Hen':\nHen -> Egg -> Hen");
    // The chain starts with the component asked for this time, so nothing of the failed Hen
    // attempt is left in it.
    EXPECT_THROWS(container_.ResolveInstance<Egg>(), InvalidOperationException, "'Egg':\nEgg -> Hen -> Egg");
    repository_.AddComponent<Narcissus>();
    EXPECT_THROWS(container_.ResolveInstance<Narcissus>(), InvalidOperationException,
                  "'Narcissus':\nNarcissus -> Narcissus");
}

TEST_F(Components, ADeferredDependencyBreaksACycle) {
    repository_.AddComponent<Parent>();
    repository_.AddComponent<Child>();
    auto parent = container_.ResolveInstance<Parent>();
    // By now the parent is complete, and the deferred call returns that same instance.
    EXPECT_EQ(parent->TheChild->GetParent(), parent);

    // exchange empties parent, and the temporary it returns dies at the end of the statement, so
    // the container is left as the owner. If the child's Deferred owned the parent, the two would
    // keep each other alive and watched would not expire.
    const std::weak_ptr<Parent> watched = std::exchange(parent, nullptr);
    container_.Dispose();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Components, ScopesDecideWhoSharesAnInstance) {
    struct Case {
        Scope Registered;
        bool SharedByContainers;
        bool SharedByRepositories;
    };
    // Within one container the instance is shared in all three cases. Repository scope adds other
    // containers of the same repository, and Global scope adds containers of another repository
    // that registers the same class.
    for (const auto [scope, byContainers, byRepositories] :
         {Case{Scope::Container, false, false}, {Scope::Repository, true, false}, {Scope::Global, true, true}}) {
        ComponentRepository one, other;
        one.AddComponent<MemoryStore, IStore>().InScope(scope);
        other.AddComponent<MemoryStore, IStore>().InScope(scope);
        ComponentContainer first(one), second(one), foreign(other);

        const auto store = first.ResolveInstance<IStore>();
        EXPECT_EQ(first.ResolveInstance<IStore>(), store);
        EXPECT_EQ(second.ResolveInstance<IStore>() == store, byContainers);
        EXPECT_EQ(foreign.ResolveInstance<IStore>() == store, byRepositories);
    }
}

TEST_F(Components, WhatIsStillInUseOutlivesItsContainerButIsNotHandedOutAgain) {
    repository_.AddComponent<FileStore, IStore>();
    // The container is a temporary and is gone after this statement. inUse alone keeps the store
    // alive.
    const auto inUse = ComponentContainer(repository_).ResolveInstance<IStore>();
    EXPECT_TRUE(destroyed.isEmpty());
    // Both containers use the same repository, but no container holds the old store any more, so a
    // new one is made.
    EXPECT_NE(container_.ResolveInstance<IStore>(), inUse);
}

TEST_F(Components, ASharedComponentKeepsWorkingAfterTheContainerThatMadeItIsGone) {
    struct Late {
        explicit Late(Deferred<IStore> store) : GetStore(std::move(store)) {}
        Deferred<IStore> GetStore;
    };
    repository_.AddComponent<Editor>();
    repository_.AddComponent<Late>();
    repository_.AddComponent<FileStore, IStore>();
    {
        ComponentContainer temporary(repository_);
        temporary.ResolveInstance<Editor>();
        temporary.ResolveInstance<Late>();
        // This has to happen while the temporary container is alive, or there would be no instance
        // left to share.
        container_.ResolveInstance<Editor>();
        container_.ResolveInstance<Late>();
    }
    const auto store = container_.ResolveInstance<IStore>();
    // Equality shows that container_ also took over the store inside the shared editor. Holding
    // only the editor, it would have made a second store here.
    EXPECT_EQ(container_.ResolveInstance<Editor>()->Store, store);
    EXPECT_EQ(container_.ResolveInstance<Late>()->GetStore(), store);
}

TEST_F(Components, WorkThatRunsAfterTheEndFailsToResolveAndCreatesNothing) {
    struct Late {
        Late(Deferred<IStore> store, DeferredAll<IPlugin> plugins)
            : GetStore(std::move(store)), GetPlugins(std::move(plugins)) {}
        Deferred<IStore> GetStore;
        DeferredAll<IPlugin> GetPlugins;
    };
    const auto expectEnded = [](const Late& late) {
        EXPECT_THROW(late.GetStore(), ObjectDisposedException);
        EXPECT_THROW(late.GetPlugins(), ObjectDisposedException);
    };
    // Such as a job queued on another thread, which holds on to what it needs and runs once the end has begun.
    std::shared_ptr<Late> late;
    {
        // Declared before the containers so that it outlives them in this block, whereas late
        // outlives all three.
        auto repository = std::make_unique<ComponentRepository>();
        repository->AddComponent<Late>();
        repository->AddComponent<FileStore, IStore, IPlugin>();
        ComponentContainer container(*repository);
        ComponentContainer other(*repository);
        late = container.ResolveInstance<Late>();
        // Made through the other container, so disposing the first one does not release it.
        auto kept = other.ResolveInstance<IStore>();
        repository->Close();
        container.Dispose();

        // What another container still holds is handed out; nothing is made anew, not even for a live container.
        EXPECT_EQ(late->GetStore(), kept);
        // Both owners have to let go before the store dies: this variable and the other container.
        kept.reset();
        other.Dispose();
        EXPECT_THAT(destroyed, ElementsAre("FileStore"));
        expectEnded(*late);
        // A new container does not help, since it is the repository that was closed. A store made
        // and dropped here would add a second entry to destroyed.
        EXPECT_THROW(ComponentContainer(*repository).ResolveInstance<IStore>(), ObjectDisposedException);
        EXPECT_THAT(destroyed, ElementsAre("FileStore")) << "a component was made anew";
    }
    // Once the repository is gone too, the call touches nothing of it.
    expectEnded(*late);
}

TEST_F(Components, AChildRepositoryHidesItsParentsProviders) {
    repository_.AddComponent<FileStore, IStore, IPlugin>();
    ComponentRepository child(&repository_);
    child.AddComponent<MemoryStore, IStore>();
    ComponentContainer container(child);

    // Were the parent's FileStore still visible, there would be two providers and resolving would
    // throw.
    EXPECT_EQ(container.ResolveInstance<IStore>()->Kind(), "memory");
    // IPlugin has no provider in the child, so the parent's is used, and the instance is the one
    // that container_ gives out.
    EXPECT_EQ(container.ResolveInstance<IPlugin>(), container_.ResolveInstance<IPlugin>());
}

TEST_F(Components, AComponentCanProvideAnInterfaceThroughAGetter) {
    struct Owner {
        // Part stays the owner. The getter only lends a pointer, which is null once Part is reset.
        IStore* Store() const { return Part.get(); }
        std::unique_ptr<IStore> Part = std::make_unique<MemoryStore>();
    };
    repository_.AddComponent<Owner>().Delegating(&Owner::Store);
    EXPECT_EQ(container_.ResolveInstance<IStore>()->Kind(), "memory");

    container_.ResolveInstance<Owner>()->Part.reset();
    // The getter is asked on each resolve, not once at registration, so its null shows up here and
    // is an error rather than a null result.
    EXPECT_THROWS(container_.ResolveInstance<IStore>(), InvalidOperationException,
                  "Requested interface type 'Quillmark.IStore' not supported by component");
}

template <class Item>
struct ISource {
    virtual ~ISource() = default;
};

template <class Item>
struct Source : ISource<Item> {};

TEST_F(Components, ExportsTheRegistrationsAsUml) {
    repository_.AddComponent<Editor>();
    repository_.AddComponent<FileStore, IStore>();
    repository_.AddComponent<MemoryStore, IStore>();
    // Template arguments hold dots of their own, which must not split a name.
    repository_.AddComponent<Source<Editor>, ISource<Editor>>();
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    repository_.CopyAsUml2ModelToStream(output);

    const QString xml = output.data();
    // All the types are in one namespace, so one package is right. Splitting at the dot inside the
    // template argument of Source would give more.
    EXPECT_EQ(xml.count("\"uml:Package\""), 1) << xml;
    // The components are Editor, FileStore, MemoryStore and Source. The interfaces are IStore and
    // ISource, and the two stores and Source realize one each, which makes 3.
    EXPECT_EQ(xml.count("\"uml:Component\""), 4);
    EXPECT_EQ(xml.count("\"uml:Interface\""), 2);
    EXPECT_EQ(xml.count("<interfaceRealization"), 3);
    // Names in the model are encoded in hex, so the relation from the editor to its store is
    // looked up in that form.
    EXPECT_TRUE(xml.contains(Conversion::ToHexString("Quillmark.Editor-requires-Quillmark.IStore")));
    EXPECT_TRUE(xml.contains("name=\"Source\"") && xml.contains("name=\"ISource\"")) << xml;
}

} // namespace
} // namespace Quillmark
