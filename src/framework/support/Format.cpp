/*
 * Lets fmt print Qt strings: text goes in as UTF-8, and the formatted bytes come back as a
 * QString.
 */
#include "framework/support/Format.h"

fmt::format_context::iterator fmt::formatter<QStringView>::format(QStringView text,
                                                                  fmt::format_context& context) const {
    // Must outlive the call below, which gets only a view of it.
    const QByteArray utf8 = text.toUtf8();
    return formatter<fmt::string_view>::format({utf8.constData(), static_cast<size_t>(utf8.size())}, context);
}

namespace Quillmark {

QString FormatArguments(fmt::string_view pattern, fmt::format_args arguments) {
    return QString::fromStdString(fmt::vformat(pattern, arguments));
}

} // namespace Quillmark
