/*
 * Hands the lists of colour styles, intensities and application styles to QML_ENUM, one call for
 * each enumeration.
 */
#pragma once

#include "foundation/colors/ColorStyle.h"
#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

QML_ENUM(ColorStyle, KORVID_COLOR_STYLES(KORVID_ENUMERATOR))
QML_ENUM(ColorIntensity, KORVID_COLOR_INTENSITIES(KORVID_ENUMERATOR))
QML_ENUM(ApplicationStyle, KORVID_APPLICATION_STYLES(KORVID_ENUMERATOR))

} // namespace Korvid
