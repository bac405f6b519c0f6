#pragma once

#include "devhub/files/FileStore.h"
#include "devhub/http/Request.h"
#include "devhub/http/Response.h"

namespace DevHub {

class AuthService;

/// The document service of Tambrel's own backend: an entity is created with its id and file name, then gets its
/// content, which is read back by the same id, as is the entity. Every call needs a user's access token. Any thread
/// may call it.
class DocumentService {
public:
    DocumentService(const AuthService& auth, FileStore& files) : auth_(auth), files_(files) {}

    /// Nothing for a path that is not this service's.
    std::optional<Response> Handle(const Request& request);

private:
    Response Create(const Request& request);
    Response Store(const QString& id, const Request& request);
    Response Read(const QString& id) const;
    /// The ID and file name that a client created the entity with.
    Response ReadEntity(const QString& id);

    const AuthService& auth_;
    FileStore& files_;
    std::mutex mutex_;
    /// The file name that each entity was created with, by its id.
    QMap<QString, QString> fileNames_;
};

/// The OData error that a client recognises for an entity that is there already.
inline const QByteArray ODataJson = QByteArrayLiteral("application/json; odata.metadata=minimal");

/// "image/jpeg" for "a.jpg"; a neutral type for what it does not know.
QByteArray ContentTypeOf(const QString& fileName);

} // namespace DevHub
