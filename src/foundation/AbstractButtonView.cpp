/*
 * Adds the click listener in Awake and removes the same one in OnDestroy, so the button keeps no
 * handler of a destroyed component.
 */
#include "foundation/AbstractButtonView.h"

#include "platform/core/GameObject.h"

void AbstractButtonView::Awake() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(this, &AbstractButtonView::OnButtonClicked);
}

void AbstractButtonView::OnDestroy() {
    if (button) button->onClick.RemoveListener(this, &AbstractButtonView::OnButtonClicked);
}
