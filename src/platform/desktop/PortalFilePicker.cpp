/*
 * Shows the desktop's file dialog through a portal request and turns its answer into at most one
 * address. The caller's options become a map of D-Bus settings, in which the extensions travel as
 * filters that the stream operators below write in the portal's format. CallPortalAsync then makes
 * the call and waits for the answer, while a flag keeps a second dialog from opening over the
 * first.
 */
#include "platform/desktop/PortalFilePicker.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "platform/desktop/PortalRequest.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace Korvid {
namespace {

const auto Interface = u"org.freedesktop.portal.FileChooser"_s;

/// A filter of the dialog: its name and its glob patterns, each marked as a glob (0).
struct PortalFilter {
    // The portal shows this text to the user, so FiltersOf builds it from the patterns themselves.
    QString Name;
    QList<QPair<uint, QString>> Patterns;
};
using PortalFilters = QList<PortalFilter>;

// Writes the structure (sa(us)): the name, then an array of kind and pattern pairs. The order of
// the writes is the wire format, so it must match the reading operator below.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter) {
    argument.beginStructure();
    argument << filter.Name;
    // The element type is given explicitly because an empty array would otherwise have no
    // signature.
    argument.beginArray(qMetaTypeId<QPair<uint, QString>>());
    for (const auto& [kind, pattern] : filter.Patterns) {
        argument.beginStructure();
        argument << kind << pattern;
        argument.endStructure();
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

// Registering the type with Qt needs both directions, although this picker only sends filters.
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter) {
    argument.beginStructure();
    argument >> filter.Name;
    argument.beginArray();
    while (!argument.atEnd()) {
        QPair<uint, QString> pattern;
        argument.beginStructure();
        argument >> pattern.first >> pattern.second;
        argument.endStructure();
        filter.Patterns.append(pattern);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace Korvid

Q_DECLARE_METATYPE(Korvid::PortalFilter)
Q_DECLARE_METATYPE(Korvid::PortalFilters)

namespace Korvid {
namespace {

/// One filter of the extensions; with "*" among them another for any file, first when "*" comes first.
PortalFilters FiltersOf(const QStringList& fileTypes) {
    PortalFilter filter;
    for (const QString& type : fileTypes)
        if (type != u"*"_s)
            filter.Patterns.append({0, u"*"_s + type});
    // With no extension, or with "*" alone, there is nothing to narrow, and the caller then leaves
    // the setting out.
    if (filter.Patterns.isEmpty())
        return {};
    QStringList names;
    for (const auto& pattern : filter.Patterns)
        names.append(pattern.second);
    // The extensions ".png" and ".jpg" give one filter named "*.png, *.jpg".
    filter.Name = names.join(u", "_s);
    const qsizetype any = fileTypes.indexOf(u"*"_s);
    if (any < 0)
        return {filter};
    const PortalFilter anyFile{.Name = u"*"_s, .Patterns = {{0, u"*"_s}}};
    // For {".png", "*"} the index is 1 and "*.png" leads; for {"*", ".png"} it is 0 and the filter
    // for any file leads.
    return any == 0 ? PortalFilters{anyFile, filter} : PortalFilters{filter, anyFile};
}

} // namespace

PortalFilePicker::PortalFilePicker(const QDBusConnection& bus) : bus_(bus) {
    // Qt can only marshal types registered with it, and the nested ones count too: the array in a
    // filter is opened with the pair's type id.
    qDBusRegisterMetaType<QPair<uint, QString>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<PortalFilters>();
}

Task<std::optional<QUrl>> PortalFilePicker::PickFileAsync(FilePickerOptions options, QString title) {
    thread_.Check();
    // Checked before anything is sent, so a second call fails at once and leaves the open dialog
    // alone.
    if (open_)
        throw InvalidOperationException(u"The file dialog is open already."_s);
    QVariantMap settings{{"modal", true}, {"multiple", false}};
    if (const PortalFilters filters = FiltersOf(options.FileTypeFilter); !filters.isEmpty())
        settings.insert("filters", QVariant::fromValue(filters));
    if (!options.CommitButtonText.isEmpty())
        settings.insert("accept_label", options.CommitButtonText);
    // The portal expects the folder as bytes ending in a zero, not as a string, hence the
    // QByteArray and the appended '\0'.
    if (!options.StartFolder.isEmpty())
        settings.insert("current_folder", QByteArray(options.StartFolder.toUtf8() + '\0'));

    open_ = true;
    std::optional<PortalAnswer> asked;
    try {
        asked = co_await CallPortalAsync(
            bus_,
            {Interface, u"OpenFile"_s, {QString(), title}, settings, u"There is no file dialog on this desktop."_s},
            this);
    } catch (...) {
        // Without this reset a failed call would block every later one with the exception above.
        open_ = false;
        throw;
    }
    open_ = false;
    const PortalAnswer& answer = *asked;
    const QStringList uris = answer.Results.value(u"uris"_s).toStringList();
    // The dialog was asked for a single file, so the first address is the whole choice.
    if (answer.Response == PortalAnswer::Done && !uris.isEmpty())
        co_return QUrl(uris.front());
    // A cancelled dialog gives nothing silently; only a failed one is worth a log line, and the
    // caller sees the same empty result for both.
    if (answer.Response == PortalAnswer::Failed)
        Log::LogWarn("The file dialog ended without an answer");
    co_return std::nullopt;
}

} // namespace Korvid
