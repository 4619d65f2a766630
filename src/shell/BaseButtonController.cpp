#include "shell/BaseButtonController.h"

#include "platform/core/GameObject.h"

void BaseButtonController::Start() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(this, &BaseButtonController::ButtonClicked);
}

// The button may outlive this component; its click must not reach a removed one.
void BaseButtonController::OnDestroy() {
    if (button) button->onClick.RemoveListenersOf(this);
}
