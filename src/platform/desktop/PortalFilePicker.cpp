#include "platform/desktop/PortalFilePicker.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>

namespace Korvid {
namespace {

constexpr auto Service = "org.freedesktop.portal.Desktop";
constexpr auto Path = "/org/freedesktop/portal/desktop";
constexpr auto Interface = "org.freedesktop.portal.FileChooser";
constexpr auto RequestInterface = "org.freedesktop.portal.Request";

/// A filter of the dialog: its name and its glob patterns, each marked as a glob (0).
struct PortalFilter {
    QString Name;
    QList<QPair<uint, QString>> Patterns;
};
using PortalFilters = QList<PortalFilter>;

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter) {
    argument.beginStructure();
    argument << filter.Name;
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

PortalFilters FiltersOf(const QStringList& fileTypes) {
    PortalFilter filter;
    for (const QString& type : fileTypes)
        if (type != u"*"_s)
            filter.Patterns.append({0, u"*"_s + type});
    if (filter.Patterns.isEmpty())
        return {};
    QStringList names;
    for (const auto& pattern : filter.Patterns)
        names.append(pattern.second);
    filter.Name = names.join(u", "_s);
    return {filter};
}

/// Where the portal announces the answer to a request with this token.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    return Format("/org/freedesktop/portal/desktop/request/{}/{}", sender, token);
}

} // namespace

PortalFilePicker::PortalFilePicker(const QDBusConnection& bus) : bus_(bus) {
    qDBusRegisterMetaType<QPair<uint, QString>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<PortalFilters>();
}

PortalFilePicker::~PortalFilePicker() {
    if (answer_)
        answer_->TrySetResult(std::nullopt);
}

Task<std::optional<QUrl>> PortalFilePicker::PickFileAsync(FilePickerOptions options, QString title) {
    if (!bus_.isConnected())
        throw NotSupportedException(u"There is no file dialog: the desktop has no session bus."_s);
    if (answer_)
        throw InvalidOperationException(u"The file dialog is open already."_s);

    // The answer can come before the reply to the call, so its signal is connected first.
    const QString token = u"tambrel"_s + QUuid::createUuid().toString(QUuid::Id128);
    requestPath_ = RequestPath(bus_, token);
    bus_.connect(Service, requestPath_, RequestInterface, "Response", this, SLOT(OnResponse(uint, QVariantMap)));
    answer_.emplace();
    const auto answer = answer_->GetTask();

    QVariantMap settings{{"handle_token", token}, {"modal", true}, {"multiple", false}};
    if (const PortalFilters filters = FiltersOf(options.FileTypeFilter); !filters.isEmpty())
        settings.insert("filters", QVariant::fromValue(filters));
    if (!options.CommitButtonText.isEmpty())
        settings.insert("accept_label", options.CommitButtonText);
    if (!options.StartFolder.isEmpty())
        settings.insert("current_folder", QByteArray(options.StartFolder.toUtf8() + '\0'));
    auto call = QDBusMessage::createMethodCall(Service, Path, Interface, "OpenFile");
    call.setArguments({QString(), title, settings});
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError() && answer_) {
            Log::LogInfo("The desktop shows no file dialog: {}", reply.error().message());
            std::exchange(answer_, std::nullopt)
                ->TrySetException(
                    std::make_exception_ptr(NotSupportedException(u"There is no file dialog on this desktop."_s)));
        }
    });
    co_return co_await answer;
}

void PortalFilePicker::OnResponse(uint response, const QVariantMap& results) {
    bus_.disconnect(Service, requestPath_, RequestInterface, "Response", this, SLOT(OnResponse(uint, QVariantMap)));
    if (!answer_)
        return;
    const QStringList uris = results.value(u"uris"_s).toStringList();
    // 0 is a choice, 1 a cancellation, 2 a failure of the dialog.
    std::optional<QUrl> picked;
    if (response == 0 && !uris.isEmpty())
        picked = QUrl(uris.front());
    else if (response == 2)
        Log::LogWarn("The file dialog ended without an answer");
    std::exchange(answer_, std::nullopt)->TrySetResult(picked);
}

} // namespace Korvid
