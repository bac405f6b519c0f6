#pragma once

#include "foundation/culture/Culture.h"

/// Choosing the application's cultures and installing them.
namespace Korvid::CultureUtils {

/// Hands the cultures to `Service::CultureService` and makes `language` that of the texts and of Qt. For start-up.
void InitCultureInfo(const Culture& language, const Culture& format, const QString& defaultName);
/// InitCultureInfo with the user's language and region, and the default culture where the session names none.
void InitCultureInfoFromSystem();

/// The culture of a tag; for a bare or unknown one, as GetFallbackCulture.
Culture GetCultureInfo(const QString& tag, const QString& defaultTag, const QList<Culture>& cultures);
/// The first of `cultures` with the tag's language, or else the culture of `defaultTag`.
Culture GetFallbackCulture(const QString& defaultTag, const QString& tag, const QList<Culture>& cultures);
/// The one of `cultures` with that name, in any letter case.
std::optional<Culture> GetFormatCulture(const QString& name, const QList<Culture>& cultures);
/// Replaces the obsolete and dialect tags that devices report.
QString ToPlatformLanguage(const QString& tag);

} // namespace Korvid::CultureUtils
