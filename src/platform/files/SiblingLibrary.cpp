#include "platform/files/SiblingLibrary.h"

#include "framework/errors/Exception.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace Korvid::SiblingLibrary {

QFunctionPointer Resolve(const QString& fileName, const char* symbol, const void* neighbour) {
    Dl_info code{};
    if (dladdr(neighbour, &code) == 0 || !code.dli_fname)
        throw IOException(u"No library holds the code that asks for %1."_s.arg(fileName));
    // Never unloaded: what it created may outlive any owner that could tell when it is no longer used.
    QLibrary library(QFileInfo(QString::fromLocal8Bit(code.dli_fname)).absolutePath() + u'/' + fileName);
    if (!library.load())
        throw IOException(library.errorString());
    if (const QFunctionPointer function = library.resolve(symbol))
        return function;
    throw IOException(u"%1 has no %2."_s.arg(library.fileName(), QString::fromLatin1(symbol)));
}

} // namespace Korvid::SiblingLibrary
