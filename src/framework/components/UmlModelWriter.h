#pragma once

#include "framework/components/ComponentDescriptor.h"

#include <deque>

class QIODevice;

namespace Quillmark {

/// Writes registrations as a UML 2 model in XMI: one package per namespace, then the interfaces.
void WriteUmlModel(const std::deque<ComponentDescriptor>& descriptors, QIODevice& output);

} // namespace Quillmark
