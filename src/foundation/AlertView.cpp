/*
 * Keeps the first alert across scene loads and runs its window as a routine started by the event.
 */
#include "foundation/AlertView.h"

#include "platform/core/RunState.h"
#include "platform/core/World.h"

AlertView::Statics& AlertView::S() { return engine::PerRun<Statics>(); }

void AlertView::Awake() {
    if (S().instance) {
        engine::Destroy(&gameObject());
        return;
    }
    S().instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AlertView::OnEnable() { S().callAlertView.Subscribe(this, &AlertView::OpenAlert); }

void AlertView::OnDisable() { S().callAlertView.Unsubscribe(this, &AlertView::OpenAlert); }

void AlertView::OpenAlert() {
    // Ends the earlier wait, which would close the window too soon: with calls at 0 and 1.5 s and
    // a timeClose of 2, it closes at 3.5 s.
    if (closeRoutine_ != 0) StopCoroutine(closeRoutine_);
    closeRoutine_ = StartCoroutine(ShowThenClose());
}

engine::Routine AlertView::ShowThenClose() {
    if (WindowNoConnection) WindowNoConnection->SetActive(true);
    co_await engine::RealSeconds(timeClose);
    if (WindowNoConnection) WindowNoConnection->SetActive(false);
}
