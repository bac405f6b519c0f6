/*
 * Reads the translation files and the program's sources and checks that they agree. ReadTable
 * collects one table in one language from all its .ts files. The tests compare that with the
 * English table, with what a TextCatalog serves at run time, and with the keys written in the
 * code. Mismatches are reported with EXPECT, so one run lists them all.
 */
#include "foundation/culture/CultureInfoHelper.h"
#include "foundation/texts/TextCatalog.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TestPaths.h"

#include <QDirIterator>
#include <QXmlStreamReader>

namespace Korvid {
namespace {

using Table = QMap<QString, QString>;

// Searches at any depth. The order is that of the directory iterator, so callers must not depend
// on it.
QStringList FilesBelow(const QString& folder, const QStringList& patterns) {
    QStringList paths;
    for (QDirIterator files(SourcePath(folder), patterns, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths.append(files.next());
    return paths;
}

// A file that cannot be opened reads as empty and raises no error here.
QString ContentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList FoldersIn(const QString& folder) {
    // QDir sorts by name unless told otherwise, which is why the result can be compared directly
    // with the sorted list Languages.
    return QDir(SourcePath(folder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

/// Two features may both bring a key, but only with the same text: the build would pick either.
Table ReadTable(const QString& table, const QString& language) {
    Table texts;
    for (const QString& path : FilesBelow(Format("texts/{}/{}", table, language), {"*.ts"})) {
        // Holds the id of the message entered last, which the translation element inside it
        // belongs to.
        QString key;
        for (QXmlStreamReader xml(ContentOf(path)); !xml.atEnd();) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"message")
                key = xml.attributes().value("id").toString();
            if (xml.name() != u"translation")
                continue;
            const QString text = xml.readElementText();
            // The new text is also the default of the lookup, so a first definition passes and
            // only a repeat with another text fails.
            EXPECT_EQ(texts.value(key, text), text) << key << " is defined again in " << path;
            texts.insert(key, text);
        }
    }
    return texts;
}

/// The argument indices that a text fills; "{{" and "}}" are braces, as FormatText reads them.
QSet<QString> PlaceholdersOf(const QString& text) {
    // Being a set, it lets a translation reorder or repeat its placeholders, but not drop or add
    // one.
    QSet<QString> indices;
    // Double braces are tried first and consumed as pairs: "{{0}}" yields nothing, while "{{{0}}}"
    // yields 0. The match ends after the digits, so "{0:D2}" also counts as 0.
    for (const auto& match : QRegularExpression(R"(\{\{|\}\}|\{(\d+))").globalMatch(text)) {
        if (match.hasCaptured(1))
            indices.insert(match.captured(1));
    }
    return indices;
}

/// The languages that every table is translated into; English is the neutral version that the others follow.
const QStringList Languages{"cs", "de", "en", "es", "fr", "it", "ja", "nl", "sv", "zh-CN"};

/// Licences and the privacy policy are shown in English in every language.
QStringList LanguagesOf(const QString& table) {
    return table == "licences" ? QStringList{"en"} : Languages;
}

TEST(TextTables, TranslateEveryEnglishTextWithItsPlaceholders) {
    for (const QString& table : FoldersIn("texts")) {
        const Table english = ReadTable(table, "en");
        EXPECT_EQ(FoldersIn("texts/" + table), LanguagesOf(table)) << table;
        for (const QString& language : FoldersIn("texts/" + table)) {
            const Table translated = ReadTable(table, language);
            for (const auto& [key, text] : english.asKeyValueRange()) {
                EXPECT_FALSE(translated.value(key).isEmpty()) << table << "/" << language << " lacks " << key;
                // A missing key has just been reported, so its placeholders are not reported as
                // well.
                if (translated.contains(key))
                    EXPECT_EQ(PlaceholdersOf(translated[key]), PlaceholdersOf(text)) << language << ": " << key;
            }
            for (const QString& key : translated.keys())
                EXPECT_TRUE(english.contains(key)) << table << "/" << language << " has unknown " << key;
        }
    }
}

/// Each folder must reach the build's resources and be what a session in that language reads.
TEST(TextTables, ServeEachLanguageToASessionInIt) {
    const QByteArray previous = qgetenv("LANG");
    // These variables can take precedence over LANG, so they are unset for the test and restored
    // at its end.
    const char* const overriding[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::vector<QByteArray> kept;
    for (const char* variable : overriding) {
        kept.push_back(qgetenv(variable));
        qunsetenv(variable);
    }
    for (const QString& language : Languages) {
        // Turns a tag into a POSIX locale name, such as zh-CN into zh_CN.UTF-8. LANG has to be set
        // before the culture is read in the next step.
        qputenv("LANG", QString(language).replace(u'-', u'_').toUtf8() + ".UTF-8");
        const TextCatalog catalog(CultureInfoHelper::GetLanguageCulture());
        for (const auto& [key, text] : ReadTable("general", language).asKeyValueRange())
            EXPECT_EQ(catalog.Find(TextTable::General, key), text) << language << ": " << key;
    }
    qputenv("LANG", previous);
    for (size_t i = 0; i < std::size(overriding); ++i) {
        // qgetenv returns a null array for a variable that was not set, so such a variable stays
        // unset instead of coming back empty.
        if (!kept[i].isNull())
            qputenv(overriding[i], kept[i]);
    }
}

TEST(TextTables, HoldEveryKeyThatTheSourcesSpellOut) {
    const Table english = ReadTable("general", "en");
    // Stops here if the table could not be read, since otherwise every key in the sources would be
    // reported.
    ASSERT_TRUE(english.contains("Cancel"));
    // Finds Texts::General("Cancel") in C++ and Texts.general("Cancel") in QML, but not on lines
    // that begin with a comment. The key must be followed by a comma or a closing parenthesis, so
    // a literal that is only the start of a longer expression is passed over.
    const QRegularExpression use(R"re(^(?!\s*//).*?\KTexts(?:::|\.)[Gg]eneral\(\s*u?"(\w+)"(?:_s)?\s*[,)])re",
                                 QRegularExpression::MultilineOption);
    for (const QString& path : FilesBelow("src", {"*.h", "*.cpp", "*.qml"})) {
        for (const auto& match : use.globalMatch(ContentOf(path)))
            EXPECT_TRUE(english.contains(match.captured(1))) << match.captured(1) << " in " << path;
    }
}

} // namespace
} // namespace Korvid
