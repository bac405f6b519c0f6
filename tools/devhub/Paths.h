#pragma once

#include <QString>

/// Where the backend answers. The hub lies below the root so that a client which drops its base path is found out.
namespace DevHub::Paths {

inline const QString Providers = QStringLiteral("/auth/provider");
inline const QString Discovery = QStringLiteral("/.well-known/openid-configuration");
inline const QString Keys = QStringLiteral("/auth/keys");
inline const QString Authorize = QStringLiteral("/auth/authorize");
inline const QString Token = QStringLiteral("/auth/token");
inline const QString UserInfo = QStringLiteral("/auth/userinfo");
inline const QString Token2Cookie = QStringLiteral("/auth/token2cookie");
inline const QString Token2Code = QStringLiteral("/auth/token2code");
inline const QString Redirect = QStringLiteral("/auth/redirect");

inline const QString Hub = QStringLiteral("/hub");
inline const QString Package = QStringLiteral("/hub/api/v1/customizing");
inline const QString HubData = QStringLiteral("/hub/api/v1/hubdata");
inline const QString Modifications = QStringLiteral("/hub/api/v1/modification");

// Attachment files at the instance address: the document service, and the CRM's servlet, login and REST paths.
inline const QString Documents = QStringLiteral("/document/api/odata/document/Document");
inline const QString FileDownload = QStringLiteral("/sfc/servlet.shepherd/version/download/");
inline const QString Rendition = QStringLiteral("/sfc/servlet.shepherd/version/renditionDownload");
inline const QString ContentSession = QStringLiteral("/content/session");
inline const QString ContentVersion = QStringLiteral("/services/data/v50.0/sobjects/ContentVersion");

// The web pages at the instance address: the CRM's front door, and the portal below it.
inline const QString FrontDoor = QStringLiteral("/secur/frontdoor.jsp");
inline const QString Portal = QStringLiteral("/portal/");
inline const QString PortalSeen = QStringLiteral("/portal/seen/");

// The diagnostic-report upload service.
inline const QString Report = QStringLiteral("/report");

} // namespace DevHub::Paths
