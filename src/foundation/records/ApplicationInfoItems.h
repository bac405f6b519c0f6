#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

class QObject;

namespace Korvid {

/// A version that the information page lists. A plain value.
struct VersionInfo {
    VersionInfo() = default;
    /// Without an id (a null one), the name serves as one. The id comes first, not last: callers in several
    /// libraries brace three texts in this order, which another order would swap without a word from the compiler.
    VersionInfo(QString id, QString name, QString version)
        : Id(id.isNull() ? name : std::move(id)), Name(std::move(name)), Version(std::move(version)) {}

    QString Id;
    QString Name;
    QString Version;
    friend bool operator==(const VersionInfo&, const VersionInfo&) = default;
};

/// One item of the information page. It belongs to the UI thread.
struct ApplicationInfoItemBase {
    virtual ~ApplicationInfoItemBase() = default;
};

/// A caption over its value.
struct ApplicationInfoKeyValueItem final : ApplicationInfoItemBase {
    ApplicationInfoKeyValueItem(QString key, QString value) : Key(std::move(key)), Value(std::move(value)) {}

    QString Key;
    QString Value;
};

/// A credited library: its name, its rights holders, and where its project page and its licence text are.
struct ApplicationInfoLibraryItem final : ApplicationInfoItemBase {
    ApplicationInfoLibraryItem(QString title, QString description, QUrl webPageUri, QString licenseHtmlContent)
        : Title(std::move(title)),
          Description(std::move(description)),
          WebPageUri(std::move(webPageUri)),
          LicenseHtmlContent(std::move(licenseHtmlContent)) {}

    QString Title;
    QString Description;
    /// Empty where there is no project page.
    QUrl WebPageUri;
    /// An HTML document for the HTML viewer; empty where there is none.
    QString LicenseHtmlContent;
};

/// An item that brings its own view, such as the signed-in user's card.
struct ApplicationInfoCustomViewItem final : ApplicationInfoItemBase {
    explicit ApplicationInfoCustomViewItem(std::shared_ptr<QObject> view) : View(std::move(view)) {}

    /// A view-model with a registered view.
    std::shared_ptr<QObject> View;
};

/// Items that the information page shows together, under a description if there is one.
struct ApplicationInfoItemGroup {
    QString Description;
    QList<std::shared_ptr<ApplicationInfoItemBase>> InfoItems;
};

} // namespace Korvid
