#include "ui/controls/text_buttons/TextButtonModel.h"

namespace Korvid {

TextButtonModel::TextButtonModel(QString text, Action action) {
    SetText(std::move(text));
    SetCommand([this, action = std::move(action)] { return PerformAsync(action); });
}

Task<> TextButtonModel::PerformAsync(Action action) {
    const auto self = Shared(this);
    co_await action();
    ActionPerformed.Raise();
}

} // namespace Korvid
