#pragma once

#include "framework/errors/Exception.h"

#include <gio/gio.h>

/// Ownership and errors for the GIO calls of this folder.
namespace Korvid::Gio {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class Object>
using Owned = std::unique_ptr<Object, Unref>;

/// Frees `error` and throws its text as IOException.
[[noreturn]] inline void Throw(GError* error) {
    const QString message = QString::fromUtf8(error->message);
    g_error_free(error);
    throw IOException(message);
}

inline Owned<GFile> FileAt(const QUrl& uri) {
    return Owned<GFile>(g_file_new_for_uri(uri.toEncoded().constData()));
}

} // namespace Korvid::Gio
