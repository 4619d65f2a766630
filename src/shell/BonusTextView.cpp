/*
 * Holds the subscription only while enabled; without a bonus, nothing is subscribed.
 */
#include "shell/BonusTextView.h"

void BonusTextView::OnEnable() {
    if (abstractBonus) Trigger(*abstractBonus).Subscribe(this, &BonusTextView::UpdateView);
}

void BonusTextView::OnDisable() {
    if (abstractBonus) Trigger(*abstractBonus).UnsubscribeOwner(this);
}
