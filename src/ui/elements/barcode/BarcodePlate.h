#pragma once

#include "platform/images/CodeFormat.h"

#include <QImage>

namespace Korvid {

/// A drawn code on an opaque white plate with the quiet zone that its format asks for around it: ten modules beside a
/// linear code, four around a matrix. Dark bars on a transparent ground would vanish on a dark card, and a reader needs
/// the light margin. The module is the narrowest run of ink or gap across the code's middle rows.
QImage OnWhitePlate(const QImage& code, CodeFormat format);

/// The narrowest run of ink or gap, in pixels, along the middle rows of a drawing of dark bars on a transparent ground.
int ModuleWidth(const QImage& code);

} // namespace Korvid
