#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace Korvid::Testing {

/// Hex digits with any spaces between them, as card traces are written.
QByteArray Hex(QStringView digits);
/// One BER-TLV object with a short or long length.
QByteArray Tlv(uint32_t tag, const QByteArray& value);

/// A card of our own making: its ATR and the answer to each command. A rule whose command ends in "*" matches every
/// command that begins with it, such as GET PROCESSING OPTIONS with whatever terminal data. Commands that no rule
/// names are answered with the default status word.
///
/// The text form has one rule a line, "COMMAND -> ANSWER" in hex, plus "atr: ..." and "default: SW1 SW2"; "#" starts
/// a comment.
class CardImage {
public:
    static CardImage Parse(QStringView text);
    static CardImage Load(const QString& path);

    CardImage& On(const QByteArray& command, const QByteArray& answer, bool prefix = false);

    QByteArray Answer(const QByteArray& command) const;

    QByteArray Atr = Hex(u"3B 02 14 50");
    QByteArray DefaultAnswer = Hex(u"6A 82");

private:
    struct Rule {
        QByteArray Command;
        bool Prefix = false;
        QByteArray Answer;
    };
    std::vector<Rule> rules_;
};

} // namespace Korvid::Testing
