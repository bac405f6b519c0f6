#include "ui/theme/text/TextPortions.h"

namespace Korvid {

int TextPortions::rowCount(const QModelIndex& parent) const {
    thread_.Check();
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant TextPortions::data(const QModelIndex& index, int role) const {
    thread_.Check();
    if (role != PortionRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return shown_[index.row()];
}

QHash<int, QByteArray> TextPortions::roleNames() const {
    return {{PortionRole, "portion"}};
}

void TextPortions::SetText(const QString& text) {
    thread_.Check();
    if (text == text_)
        return;
    beginResetModel();
    text_ = text;
    shown_.clear();
    end_ = 0;
    shown_.append(NextPortion());
    endResetModel();
    Q_EMIT textChanged();
    Q_EMIT shownChanged();
}

void TextPortions::ShowMoreImpl() {
    thread_.Check();
    if (!HasMore())
        return;
    const int row = int(shown_.size());
    beginInsertRows({}, row, row);
    shown_.append(NextPortion());
    endInsertRows();
    Q_EMIT shownChanged();
}

QString TextPortions::NextPortion() {
    const qsizetype end = PortionEnd(text_, end_);
    QString portion = text_.sliced(end_, end - end_);
    end_ = end;
    return portion;
}

qsizetype TextPortions::PortionEnd(QStringView text, qsizetype from, qsizetype length) {
    const qsizetype limit = from + length;
    if (limit >= text.size())
        return text.size();
    // The break stays with the portion before it, so that the next one starts on its own line or word. A line break
    // early in the window would leave a stub of a portion, so it counts only in the window's second half.
    const QStringView window = text.sliced(from, length);
    if (const qsizetype at = window.lastIndexOf(u'\n'); at >= length / 2)
        return from + at + 1;
    if (const qsizetype at = window.lastIndexOf(u' '); at > 0)
        return from + at + 1;
    return text[limit].isLowSurrogate() ? limit - 1 : limit;
}

} // namespace Korvid
