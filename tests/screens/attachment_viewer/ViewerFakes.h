/*
 * Gives the viewer's tests in-memory versions of what the viewer depends on. A test puts handlers
 * into the lookup under their uids, opens the viewer over that lookup, and afterwards reads the
 * messages of the failures that reached the error page factory. The sized transfer carries only a
 * direction and two byte counts, for text functions that need no real transfer record.
 */
#pragma once

#include "attachments/handlers/AttachmentHandler.h"
#include "framework/errors/Exception.h"
#include "script_api/views/IUiFactory.h"
#include "support/attachments/AttachmentStubs.h"
#include "support/navigation/FakeNavigationView.h"

#include <QHash>

namespace Korvid {

/// The attachments that a test has made, found by uid.
struct KnownAttachments final : AttachmentManagerStub {
    // An unknown uid gives null, because `QHash::value` returns an empty pointer for a missing
    // key.
    std::shared_ptr<IAttachmentHandler> GetAttachmentHandler(const QString& uid) const override {
        return Handlers.value(uid);
    }
    // Keeps the order and length of `uids`: an unknown uid leaves a null entry, and a repeated one
    // gives the same handler twice.
    AttachmentHandlerList GetAttachmentHandlers(const QStringList& uids) const override {
        AttachmentHandlerList found;
        for (const QString& uid : uids)
            found.push_back(Handlers.value(uid));
        return found;
    }

    QHash<QString, std::shared_ptr<AttachmentHandler>> Handlers;
};

/// Records the failures that it is asked to show.
struct ErrorPages final : IUiFactory {
    // This is no coroutine, so it throws at the call itself and not when the task is awaited.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri, JsPageDescription) override {
        throw NotSupportedException(u"No script pages here."_s);
    }
    Task<std::shared_ptr<INavigationView>> GetErrorPageAsync(QString, std::optional<QString>, std::optional<QString>,
                                                             std::exception_ptr error) override {
        Shown.append(MessageOf(error));
        co_return std::make_shared<FakeNavigationView>(u"errorPage"_s);
    }

    QStringList Shown;
};

/// A failed or running transfer as far as the viewer's texts read it.
struct SizedTransfer final : AttachmentHandlerStub {
    DirectionTypes Direction() const override { return Way; }
    std::optional<qint64> TransferredSize() const override { return Transferred; }
    std::optional<qint64> TotalSize() const override { return Total; }

    DirectionTypes Way = DirectionTypes::Download;
    // Empty means that the size is not known, which the texts may treat differently from 0.
    std::optional<qint64> Transferred;
    std::optional<qint64> Total;
};

} // namespace Korvid
