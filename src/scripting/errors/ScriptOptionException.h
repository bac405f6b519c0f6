#pragma once

#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

namespace Korvid {

class Value;

/// As in "it is a text": what a refusal says that a script gave. Looking into a live handle needs the script thread.
QString DescribeScriptValue(const Value& value);

/// A script gave an option or argument a value of the wrong kind: "The option 'action' of 'divider' must be an
/// object; it is a function." The owner, such as the element's keyword, is added by whoever knows it.
class ScriptOptionException : public ArgumentException {
public:
    /// `option` is its name, a path such as "actions[2]", or "argument 1" of a native function; `expected` and
    /// `actual` are phrases such as "an object".
    ScriptOptionException(QString option, QString expected, QString actual, QString owner = {})
        : ArgumentException(Describe(option, expected, actual, owner)),
          option_(std::move(option)),
          expected_(std::move(expected)),
          actual_(std::move(actual)),
          owner_(std::move(owner)) {}

    /// The same, saying what `actual` is.
    static ScriptOptionException Refusing(QString option, QString expected, const Value& actual, QString owner = {}) {
        return {std::move(option), std::move(expected), DescribeScriptValue(actual), std::move(owner)};
    }

    /// The same, quoting `actual` where it is a text, which a refusal of a text that names nothing known must show.
    static ScriptOptionException Quoting(QString option, QString expected, const Value& actual, QString owner = {});

    const QString& Option() const { return option_; }
    const QString& Owner() const { return owner_; }

    /// The same refusal for the option inside `path`, such as "contacts[2]" around "caption".
    ScriptOptionException Within(const QString& path) const {
        return {option_.isEmpty() ? path : path + u'.' + option_, expected_, actual_, owner_};
    }

    /// The same refusal, said of `owner`; one that names an owner already keeps it.
    ScriptOptionException Of(const QString& owner) const {
        return {option_, expected_, actual_, owner_.isEmpty() ? owner : owner_};
    }

private:
    static QString Describe(const QString& option, const QString& expected, const QString& actual,
                            const QString& owner) {
        QString subject = option.isEmpty() ? u"The value"_s : u"The option '"_s + option + u'\'';
        if (option.startsWith(u"argument "))
            subject = u'A' + option.sliced(1);
        const QString of = owner.isEmpty() ? QString() : u" of '"_s + owner + u'\'';
        return subject + of + u" must be "_s + expected + u"; it is "_s + Excerpt(actual) + u'.';
    }

    QString option_;
    QString expected_;
    QString actual_;
    QString owner_;
};

} // namespace Korvid
