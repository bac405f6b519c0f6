#pragma once

#include "foundation/culture/Culture.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QTranslator;

namespace Korvid {

enum class TextTable { General, HttpErrors, Licences };

/// The compiled text tables as one language sees them: its region's texts, then its own, then the English ones.
/// Immutable, so any thread may read it.
class TextCatalog {
public:
    /// `root` holds the files "<table>_<language>.qm".
    explicit TextCatalog(Culture language, const QString& root = u":/texts"_s);
    ~TextCatalog();

    /// The languages that the general texts come in, such as "de" or "zh-CN", in the order of their names.
    static QStringList Languages(const QString& root = u":/texts"_s);

    const Culture& Language() const { return language_; }
    /// Empty for a key that no table holds.
    QString Find(TextTable table, const QString& key) const;

private:
    Culture language_;
    std::array<std::vector<std::unique_ptr<QTranslator>>, 3> tables_;
};

} // namespace Korvid
