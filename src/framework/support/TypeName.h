#pragma once

#include <QString>

#include <typeinfo>

namespace Quillmark {

/// The class with its namespaces, such as "Korvid.DataManager".
QString FullTypeName(const std::type_info& type);

/// The class without its namespaces and template arguments, such as "DataManager".
QString ShortTypeName(const std::type_info& type);

/// What encloses the class: its namespaces and outer classes, such as "Korvid" for "Korvid.DataManager".
QString TypeNamespace(const std::type_info& type);

/// The template that a full name instantiates, such as "Korvid.Cache" for "Korvid.Cache<Korvid.Page>"; empty when
/// the name is no template's instance. A class nested in an instance ("Korvid.Cache<int>.Entry") is none.
QString GenericTypeName(const QString& fullName);

} // namespace Quillmark
