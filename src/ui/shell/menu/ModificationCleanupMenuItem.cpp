/*
 * Serves as provider and item at once: it offers itself as the one menu item while the clean-up
 * wants to be shown, describes itself from the clean-up's constants and passes the tap on to the
 * clean-up object.
 */
#include "ui/shell/menu/ModificationCleanupMenuItem.h"

#include "sync/cleanup/ModificationCleanup.h"

namespace Korvid {

ModificationCleanupMenuItem::ModificationCleanupMenuItem(std::shared_ptr<ModificationCleanup> cleanup)
    : cleanup_(std::move(cleanup)) {}

QList<std::shared_ptr<IMainMenuItem>> ModificationCleanupMenuItem::MenuItems() const {
    if (!cleanup_->IsInMainMenu())
        return {};
    // A shared_ptr must already own this object, or shared_from_this throws std::bad_weak_ptr. In
    // a const method it yields a pointer to const, hence the cast.
    return {std::const_pointer_cast<ModificationCleanupMenuItem>(shared_from_this())};
}

QString ModificationCleanupMenuItem::Id() const {
    return QString::fromLatin1(ModificationCleanup::Id);
}

QString ModificationCleanupMenuItem::Caption() const {
    return QString::fromLatin1(ModificationCleanup::Caption);
}

QString ModificationCleanupMenuItem::Icon() const {
    return QString::fromLatin1(ModificationCleanup::Icon);
}

int ModificationCleanupMenuItem::MenuPosition() const {
    return ModificationCleanup::MenuPosition;
}

bool ModificationCleanupMenuItem::IsPopup() const {
    return ModificationCleanup::IsPopup;
}

bool ModificationCleanupMenuItem::IsSidebarCapable() const {
    return ModificationCleanup::IsSidebarCapable;
}

Task<> ModificationCleanupMenuItem::ShowDialogAsync() {
    return cleanup_->ShowDialogAsync();
}

} // namespace Korvid
