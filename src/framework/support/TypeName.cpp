#include "framework/support/TypeName.h"

#include "framework/support/Prelude.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillmark {

namespace {

// Template arguments hold dots and angle brackets of their own, so a name is cut only outside them.

/// Where the template arguments that end the name begin, or -1 when it does not end in any.
qsizetype TrailingArgumentsStart(QStringView name) {
    if (!name.endsWith(u'>'))
        return -1;
    int depth = 0;
    for (qsizetype index = name.size() - 1; index >= 0; --index) {
        if (name[index] == u'>')
            ++depth;
        else if (name[index] == u'<' && --depth == 0)
            return index;
    }
    return -1;
}

QStringView WithoutTrailingArguments(QStringView name) {
    const qsizetype start = TrailingArgumentsStart(name);
    return start < 0 ? name : name.left(start);
}

/// The last dot that is not inside template arguments, or -1.
qsizetype LastOuterDot(QStringView name) {
    int depth = 0;
    for (qsizetype index = name.size() - 1; index >= 0; --index) {
        if (name[index] == u'>')
            ++depth;
        else if (name[index] == u'<')
            --depth;
        else if (name[index] == u'.' && depth == 0)
            return index;
    }
    return -1;
}

} // namespace

QString FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromUtf8(name ? name.get() : type.name()).remove(u"(anonymous namespace)::"_s).replace("::", ".");
}

QString ShortTypeName(const std::type_info& type) {
    const QString full = FullTypeName(type);
    const QStringView name = WithoutTrailingArguments(full);
    return name.mid(LastOuterDot(name) + 1).toString();
}

QString TypeNamespace(const std::type_info& type) {
    const QString full = FullTypeName(type);
    const QStringView name = WithoutTrailingArguments(full);
    return name.left(std::max<qsizetype>(LastOuterDot(name), 0)).toString();
}

QString GenericTypeName(const QString& fullName) {
    const qsizetype start = TrailingArgumentsStart(fullName);
    return start < 0 ? QString() : fullName.left(start);
}

} // namespace Quillmark
