#pragma once

#include <QString>

#include <chrono>

/// The application-independent framework.
namespace Quillmark {
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
} // namespace Quillmark

/// The client, which uses the framework's names unqualified.
namespace Korvid {
using namespace Quillmark;
}
