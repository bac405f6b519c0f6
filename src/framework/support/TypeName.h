#pragma once

#include <QString>

#include <typeinfo>

namespace Quillmark {

/// The class with its namespaces, such as "Korvid.DataManager".
QString FullTypeName(const std::type_info& type);

/// The class without its namespaces and template arguments, such as "DataManager".
QString ShortTypeName(const std::type_info& type);

} // namespace Quillmark
