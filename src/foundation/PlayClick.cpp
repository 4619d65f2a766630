#include "foundation/PlayClick.h"

#include "foundation/SoundPlayer.h"
#include "platform/core/GameObject.h"

void PlayClick::Awake() { button_ = GetComponent<engine::Button>(); }

void PlayClick::Start() {
    if (button_) button_->onClick.AddListener(this, &PlayClick::OnPress);
}

// Clears every listener of the button, as the button goes with this object.
void PlayClick::OnDestroy() {
    if (button_) button_->onClick.RemoveAllListeners();
}

void PlayClick::OnPress() {
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayClick();
}
