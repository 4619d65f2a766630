/*
 * Flips one flag per sail order and shows the button that matches it. Start runs the flip once
 * itself before subscribing, which turns the initial true into false and so brings up the anchor
 * button.
 */
#include "battle/MoveButtonsController.h"

#include "battle/ButtonMoveStop.h"

void MoveButtonsController::Start() {
    ButtonMoveChange();
    ButtonMoveStop::S().OnButtonMove.Subscribe(this, &MoveButtonsController::ButtonMoveChange);
}

void MoveButtonsController::OnDisable() {
    ButtonMoveStop::S().OnButtonMove.Unsubscribe(this, &MoveButtonsController::ButtonMoveChange);
}

void MoveButtonsController::ButtonMoveChange() {
    const bool wasSailButton = isSailButton;
    isSailButton = !isSailButton;
    if (engine::GameObject* anchor = buttonAnchor.Get()) anchor->SetActive(wasSailButton);
    if (engine::GameObject* sail = buttonSail.Get()) sail->SetActive(isSailButton);
}
