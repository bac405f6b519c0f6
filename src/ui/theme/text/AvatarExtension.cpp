#include "ui/theme/text/AvatarExtension.h"

#include "foundation/colors/ColorUtils.h"
#include "foundation/search/SearchHelper.h"
#include "foundation/services/Service.h"
#include "foundation/utilities/Crc32.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

#include <QRegularExpression>

namespace Korvid::AvatarExtension {

QString ToAvatar(const QString& name) {
    // Punctuation joins rather than separates: "Mary-Ann" is one word. Letters and digits of every
    // script count, not only ASCII ones: "Ömer Çelik" is "ÖÇ", not "ME", and "田中" is not left blank.
    static const QRegularExpression punctuation(uR"([^\p{L}\p{N}\s])"_s);
    const QStringList words = SearchHelper::Tokenize(name.normalized(QString::NormalizationForm_C).remove(punctuation));
    QString initials;
    for (const QString& word : words.mid(0, 2))
        initials += word.first(word.front().isHighSurrogate() ? 2 : 1);
    return initials.toUpper();
}

ColorStyle ToAvatarColorStyle(const QString& text) {
    constexpr int StyleCount = int(ColorStyle::Neutral) + 1;
    return ColorStyle(std::abs(qint32(Crc32::Compute(text.toUtf8())) % StyleCount));
}

QColor ToAvatarColor(const QString& text) {
    // Only Primary has IntensityX500; every style has its own counterpart of it.
    return Service::ApplicationStyleManager->GetColor(
        ColorUtils::GetForegroundApplicationStyle(ToAvatarColorStyle(text)));
}

} // namespace Korvid::AvatarExtension
