/*
 * Turns the button's click into the per-run OnPause event, so listeners need no reference to the
 * button.
 */
#include "foundation/CallPause.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"

CallPause::Statics& CallPause::S() { return engine::PerRun<Statics>(); }

void CallPause::Awake() { button_ = GetComponent<engine::Button>(); }

void CallPause::Start() {
    if (button_) button_->onClick.AddListener(this, &CallPause::OnClick);
}

void CallPause::OnDestroy() {
    if (button_) button_->onClick.RemoveAllListeners();
}

void CallPause::OnClick() { S().OnPause.Raise(); }
