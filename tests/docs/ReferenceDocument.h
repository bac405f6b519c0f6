#pragma once

#include <QMap>
#include <QStringList>

namespace Korvid {

/// What the package author's reference in docs/ documents, read the way its pages are written: a module is a heading
/// "## name/version", with its other versions as "(also name/other)", and each of its members is a top-level bullet
/// right under that heading that starts with the member in backticks ("- `saveAsync(runAsync)`: ..."); a keyword is a
/// heading "### `keyword`" in one of the sections that list keywords, followed by its props table.
class ReferenceDocument {
public:
    /// Reads the Markdown files; a file that cannot be read throws.
    explicit ReferenceDocument(const QStringList& paths);

    /// Every "name/version" that a module heading names, and the members of that module: "saveAsync()" for a function,
    /// documented with its arguments, and "isAvailable" or "MainMenuItemBase" for a property or a class.
    const QMap<QString, QStringList>& Modules() const { return modules_; }
    /// The keywords of the sections whose heading is one of `sections`, each with the lines of its text.
    QMap<QString, QStringList> Keywords(const QStringList& sections) const;
    /// The lines of the "## " section named `section` before its first "### " heading, as the table of the props that
    /// all edits take.
    QStringList Introduction(const QString& section) const { return introductions_.value(section); }
    /// The lines under the "### " heading `heading`, as "Children: tabs, sections and elements", up to the next
    /// heading.
    QStringList Part(const QString& heading) const { return parts_.value(heading); }

private:
    void Read(const QString& text);

    QMap<QString, QStringList> modules_;
    /// Per "## " section, its keywords and their lines.
    QMap<QString, QMap<QString, QStringList>> keywords_;
    QMap<QString, QStringList> introductions_;
    QMap<QString, QStringList> parts_;
};

} // namespace Korvid
