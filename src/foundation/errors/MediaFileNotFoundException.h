#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

class MediaFileNotFoundException : public Exception {
public:
    explicit MediaFileNotFoundException(const QString& path, std::exception_ptr inner = nullptr)
        : Exception(u"Unable to locate media file at "_s + path, std::move(inner)), path_(path) {}

    const QString& Path() const { return path_; }

private:
    QString path_;
};

} // namespace Korvid
