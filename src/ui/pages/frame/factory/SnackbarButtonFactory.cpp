/*
 * Creates the button from its text and an asynchronous action that answers with a bool, then sets
 * its colour style before handing it out.
 */
#include "ui/pages/frame/factory/SnackbarButtonFactory.h"

#include "ui/controls/text_buttons/TextButtonModel.h"

namespace Korvid {

std::shared_ptr<TextButtonModel> SnackbarButtonFactory::CreateButton(QString text, ColorStyle style,
                                                                     std::function<Task<bool>()> action) {
    auto button = TextButtonModel::Answering(std::move(text), std::move(action));
    button->SetColorStyle(style);
    return button;
}

} // namespace Korvid
