#include "framework/support/TypeName.h"

#include "framework/support/Prelude.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillmark {

QString FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromUtf8(name ? name.get() : type.name()).remove(u"(anonymous namespace)::"_s).replace("::", ".");
}

QString ShortTypeName(const std::type_info& type) {
    return FullTypeName(type).section(u'<', 0, 0).section(u'.', -1);
}

} // namespace Quillmark
