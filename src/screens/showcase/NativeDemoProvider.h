#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/menu/IMainMenuProvider.h"

#include <memory>

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

/// The entry "Native Demo" of the more menu, which opens the showcase page; each opening resolves a new page and
/// view-model in a container of its own. Only an installation with "showcase" registers it as a main-menu provider,
/// so that only there the menu lists it (`Register`). UI thread.
class NativeDemoProvider final : public IMainMenuProvider,
                                 public IMainMenuItem,
                                 public std::enable_shared_from_this<NativeDemoProvider> {
public:
    static constexpr auto Id_ = "nativeDemo";
    /// Before the feedback page, the settings and the information page.
    static constexpr int Position = -3;

    explicit NativeDemoProvider(ComponentRepository& repository) : repository_(repository) {}

    /// Registers the entry with the page and view-model that it opens; `isListed` makes it a main-menu provider.
    static void Register(ComponentRepository& repository, bool isListed);

    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override;
    QString Id() const override { return QString::fromLatin1(Id_); }
    /// The same in every language.
    QString Caption() const override { return u"Native Demo"_s; }
    QString Icon() const override;
    int MenuPosition() const override { return Position; }
    bool IsPopup() const override { return false; }
    bool IsSidebarCapable() const override { return false; }
    /// Ends once the page is shown.
    Task<> ShowDialogAsync() override;

private:
    ComponentRepository& repository_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
