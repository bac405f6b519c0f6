#include "ui/theme/text/TextPortions.h"

namespace Korvid {

int TextPortions::rowCount(const QModelIndex& parent) const {
    thread_.Check();
    return parent.isValid() ? 0 : int(ends_.size());
}

QVariant TextPortions::data(const QModelIndex& index, int role) const {
    thread_.Check();
    if ((role != PortionRole && role != BreaksRole) ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const qsizetype from = index.row() == 0 ? 0 : ends_[index.row() - 1];
    const QStringView portion = QStringView(text_).sliced(from, ends_[index.row()] - from);
    return role == PortionRole ? QVariant(portion.toString()) : QVariant(int(portion.count(u'\n')));
}

QHash<int, QByteArray> TextPortions::roleNames() const {
    return {{PortionRole, "portion"}, {BreaksRole, "breaks"}};
}

void TextPortions::SetText(const QString& text) {
    thread_.Check();
    if (text == text_)
        return;
    beginResetModel();
    text_ = text;
    ends_.clear();
    const qsizetype length = std::max(PortionLength, (text_.size() + MostPortions - 1) / MostPortions);
    for (qsizetype from = 0; from < text_.size(); from = ends_.last())
        ends_.append(PortionEnd(text_, from, length));
    endResetModel();
    Q_EMIT textChanged();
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
