/*
 * Ties CrossButtonClicked to Ad::CrossClicked, with the handler as owner so that OnDestroy can end
 * the subscription.
 */
#include "ads/AbstractBottomCrossHandler.h"

#include "ads/Ad.h"

namespace ZevaZoz::Extensions {

void AbstractBottomCrossHandler::Start() {
    Ad::CrossClicked().Subscribe(this, &AbstractBottomCrossHandler::CrossButtonClicked);
}

void AbstractBottomCrossHandler::OnDestroy() { Ad::CrossClicked().UnsubscribeOwner(this); }

}  // namespace ZevaZoz::Extensions
