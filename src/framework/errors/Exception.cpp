#include "framework/errors/Exception.h"

#include "framework/support/TypeName.h"

namespace Quillmark {

Exception::Exception(QString message, std::exception_ptr inner)
    : message_(std::move(message)), utf8_(message_.toUtf8()), inner_(std::move(inner)) {}

QString MessageOf(const std::exception_ptr& error) {
    if (!error)
        return {};
    if (const auto* ours = ExceptionAs<Exception>(error))
        return ours->Message();
    if (const auto* standard = ExceptionAs<std::exception>(error))
        return QString::fromUtf8(standard->what());
    return u"Unknown error"_s;
}

QString TypeNameOf(const std::exception_ptr& error) {
    return error ? FullTypeName(*error.__cxa_exception_type()) : QString();
}

QString Describe(const std::exception_ptr& error) {
    if (!error)
        return {};
    QString text = Format("{}: {}", TypeNameOf(error), MessageOf(error));
    if (const auto* ours = ExceptionAs<Exception>(error); ours && ours->InnerException())
        text += u" ---> "_s + Describe(ours->InnerException());
    return text;
}

} // namespace Quillmark
