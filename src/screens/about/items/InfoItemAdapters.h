#pragma once

#include "foundation/records/ApplicationInfoItems.h"
#include "framework/collections/ListProperties.h"
#include "framework/commands/Commands.h"
#include "screens/about/items/IInfoItemOwner.h"

#include <qqmlregistration.h>

namespace Korvid {

/// The information items as views show them, one adapter per item; they are made once, by the page that owns them,
/// and live as long as it. UI thread.

/// What every item's adapter is, and so all that a group holds.
class ApplicationInfoItemBaseAdapter : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};

/// A caption over its value.
class ApplicationInfoKeyValueItemAdapter final : public ApplicationInfoItemBaseAdapter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Key, item_.Key)
    DERIVED_PROPERTY(QString, Value, item_.Value)

public:
    explicit ApplicationInfoKeyValueItemAdapter(ApplicationInfoKeyValueItem item) : item_(std::move(item)) {}

private:
    const ApplicationInfoKeyValueItem item_;
};

/// A credited library, whose project page and licence its owner opens.
class ApplicationInfoLibraryItemAdapter final : public ApplicationInfoItemBaseAdapter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, item_.Title)
    DERIVED_PROPERTY(QString, Description, item_.Description)
    COMMAND_IF(NavigateWebPageCommand, !item_.WebPageUri.isEmpty(), owner_.NavigateTo(item_.WebPageUri))
    /// The library's licence in the HTML viewer, under the library's name.
    COMMAND_IF(OpenLicenseCommand, !item_.LicenseHtmlContent.isEmpty(), OpenLicenseAsync())
    /// Asks which of the two to open.
    COMMAND_IF(ShowNavigatePopupCommand, HasPage() || HasLicence(), ShowNavigatePopupAsync())

public:
    /// What the popup offers, with the command that each runs; the last, Cancel, runs none.
    struct InfoItemOption {
        DialogOption Option;
        std::shared_ptr<ICommand> Command;
    };

    ApplicationInfoLibraryItemAdapter(IInfoItemOwner& owner, ApplicationInfoLibraryItem item);

    const QList<InfoItemOption>& InfoItemOptions() const { return options_; }

private:
    bool HasPage() const { return !item_.WebPageUri.isEmpty(); }
    bool HasLicence() const { return !item_.LicenseHtmlContent.isEmpty(); }
    Task<> OpenLicenseAsync();
    Task<> ShowNavigatePopupAsync();

    /// The owner holds its adapters, so it outlives them.
    IInfoItemOwner& owner_;
    const ApplicationInfoLibraryItem item_;
    QList<InfoItemOption> options_;
};

/// An item that brings its own view-model, shown by that one's view.
class ApplicationInfoCustomViewItemAdapter final : public ApplicationInfoItemBaseAdapter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QObject*, View, item_.View.get())

public:
    explicit ApplicationInfoCustomViewItemAdapter(ApplicationInfoCustomViewItem item) : item_(std::move(item)) {}

private:
    const ApplicationInfoCustomViewItem item_;
};

/// A group of item adapters, under its description if it has one.
class ApplicationInfoItemGroupAdapter final : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, Description)
    DERIVED_PROPERTY(bool, HasDescription, !Description().trimmed().isEmpty())
    DERIVED_LIST(ApplicationInfoItemBaseAdapter, InfoItems, items_)

public:
    ApplicationInfoItemGroupAdapter(QString description, ObjectList<ApplicationInfoItemBaseAdapter> items)
        : items_(std::move(items)) {
        SetDescription(std::move(description));
    }

private:
    const ObjectList<ApplicationInfoItemBaseAdapter> items_;
};

namespace InfoItemAdapters {

/// The one place that chooses an item's adapter. Throws ArgumentException for a kind of item without one.
std::shared_ptr<ApplicationInfoItemBaseAdapter> GetObject(IInfoItemOwner& owner,
                                                          const std::shared_ptr<ApplicationInfoItemBase>& item);

/// The groups' adapters, with those of their items in order.
ObjectList<ApplicationInfoItemGroupAdapter> GetGroups(IInfoItemOwner& owner,
                                                      const QList<ApplicationInfoItemGroup>& groups);

} // namespace InfoItemAdapters

} // namespace Korvid
