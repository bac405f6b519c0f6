#include "ReferenceDocument.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

#include <QFile>
#include <QRegularExpression>

namespace Korvid {
namespace {

/// The members that a bullet names before its first colon outside backticks: "name()" for one written as a call,
/// with its arguments, and "name" for the others.
QStringList MembersOf(const QString& bullet) {
    QStringList members;
    bool quoted = false;
    QString span;
    for (const QChar c : bullet) {
        if (c == u'`') {
            if (quoted) {
                static const QRegularExpression Name(u"^[A-Za-z_$][A-Za-z0-9_$]*(\\()?"_s);
                if (const auto match = Name.match(span); match.hasMatch())
                    members.append(match.captured(1).isEmpty() ? match.captured() : match.captured() + u')');
            }
            quoted = !quoted;
            span.clear();
        } else if (quoted) {
            span.append(c);
        } else if (c == u':') {
            break;
        }
    }
    return members;
}

} // namespace

ReferenceDocument::ReferenceDocument(const QStringList& paths) {
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw InvalidOperationException(Format("Cannot read {}", path));
        Read(QString::fromUtf8(file.readAll()));
    }
}

void ReferenceDocument::Read(const QString& text) {
    static const QRegularExpression ModuleId(u"\\b[A-Za-z]+/v[A-Za-z0-9]+|\\b[A-Za-z]+/internal\\b"_s);
    static const QRegularExpression KeywordHeading(u"^### `([A-Za-z][A-Za-z0-9]*)`$"_s);
    QStringList moduleIds; // of the module section that we are in, while we are right under its heading
    QString section;       // the current "## " heading
    QStringList* keyword = nullptr;
    QStringList* introduction = nullptr;
    QStringList* part = nullptr;
    bool inCode = false;
    QString bullet;
    const auto endBullet = [&] {
        for (const QString& id : moduleIds)
            modules_[id].append(MembersOf(bullet));
        bullet = QString();
    };
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(u"```"_s))
            inCode = !inCode;
        if (inCode)
            continue;
        if (line.startsWith(u'#')) {
            endBullet();
            moduleIds.clear();
            keyword = nullptr;
            introduction = nullptr;
            part = line.startsWith(u"### "_s) ? &parts_[line.mid(4).trimmed()] : nullptr;
            if (line.startsWith(u"## "_s)) {
                section = line.mid(3).trimmed();
                introduction = &introductions_[section];
                for (auto match = ModuleId.globalMatch(section); match.hasNext();)
                    moduleIds.append(match.next().captured());
                for (const QString& id : moduleIds)
                    modules_[id];
            } else if (const auto match = KeywordHeading.match(line); match.hasMatch()) {
                keyword = &keywords_[section][match.captured(1)];
            }
            continue;
        }
        if (keyword)
            keyword->append(line);
        if (introduction)
            introduction->append(line);
        if (part)
            part->append(line);
        // A bullet goes on over the indented lines that follow it, up to a nested bullet.
        if (line.startsWith(u"- "_s)) {
            endBullet();
            bullet = line.mid(2);
        } else if (line.startsWith(u"  "_s) && !line.trimmed().startsWith(u"- "_s) && !bullet.isNull())
            bullet += u' ' + line.trimmed();
        else
            endBullet();
    }
    endBullet();
}

QMap<QString, QStringList> ReferenceDocument::Keywords(const QStringList& sections) const {
    QMap<QString, QStringList> keywords;
    for (const QString& section : sections)
        keywords.insert(keywords_.value(section));
    return keywords;
}

} // namespace Korvid
