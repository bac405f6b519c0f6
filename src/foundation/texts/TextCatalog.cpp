/*
 * Loads for each table the files of a fallback chain, from the most specific language down to
 * English, and keeps them in that order. A lookup asks them one after the other and takes the
 * first text that is not empty, so a partly translated language is filled up key by key.
 */
#include "foundation/texts/TextCatalog.h"

#include "framework/support/Format.h"

#include <QDir>
#include <QFile>
#include <QTranslator>

namespace Korvid {

namespace {

/// In the order of TextTable.
constexpr std::array TableNames{"general", "http_errors", "licences"};

QStringList FallbackChain(const Culture& language) {
    QStringList names{language.Name(), language.LanguageCode()};
    // Other regions that write simplified Chinese, such as Singapore, get these texts before the
    // English ones.
    if (language.Locale().script() == QLocale::SimplifiedHanScript)
        names.append(u"zh-CN"_s);
    names.append(u"en"_s);
    names.removeDuplicates();
    return names;
}

} // namespace

TextCatalog::TextCatalog(Culture language, const QString& root) : language_(std::move(language)) {
    for (size_t table = 0; table < tables_.size(); ++table) {
        for (const QString& name : FallbackChain(language_)) {
            const QString path = Format("{}/{}_{}.qm", root, TableNames.at(table), name);
            auto translator = std::make_unique<QTranslator>();
            // Asked for a file that is missing, QTranslator would go looking for similar names.
            if (!QFile::exists(path) || !translator->load(path))
                continue;
            // Without a thread affinity the translators are not bound to the thread that built the
            // catalog, so another one may drop it last.
            translator->moveToThread(nullptr);
            tables_[table].push_back(std::move(translator));
        }
    }
}

// Defined here because the header only declares QTranslator, and deleting it needs the complete
// type.
TextCatalog::~TextCatalog() = default;

QStringList TextCatalog::Languages(const QString& root) {
    // The general table alone decides which languages exist: "general_de.qm" loses its prefix and
    // the three characters of ".qm" and leaves "de".
    const QString prefix = QString::fromLatin1(TableNames.front()) + u'_';
    QStringList languages;
    for (const QString& name : QDir(root).entryList({prefix + u"*.qm"_s}, QDir::Files, QDir::Name))
        languages.append(name.mid(prefix.size()).chopped(3));
    return languages;
}

QString TextCatalog::Find(TextTable table, const QString& key) const {
    const QByteArray id = key.toUtf8();
    for (const auto& translator : tables_.at(size_t(table))) {
        if (QString text = translator->translate(nullptr, id.constData()); !text.isEmpty())
            return text;
    }
    return {};
}

} // namespace Korvid
