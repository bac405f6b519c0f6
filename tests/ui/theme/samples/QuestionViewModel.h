/*
 * A popup view-model whose back button handling can be switched off by a stored property that
 * starts as true.
 */
#pragma once

#include "ui/theme/overlays/PopupViewModel.h"

namespace Korvid {

/// A popup with two inputs.
class QuestionViewModel : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, Text)
    STORED_PROPERTY(bool, IsSheet)
    STORED_PROPERTY(bool, TakesBackButton, true)

public:
    explicit QuestionViewModel(QString text) { SetText(std::move(text)); }

    // With TakesBackButton off this reports false and PopupViewModel's own handling does not run.
    bool HandleBackButtonImpl() override { return TakesBackButton() && PopupViewModel::HandleBackButtonImpl(); }
};

} // namespace Korvid
