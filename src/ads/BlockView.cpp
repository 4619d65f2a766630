/*
 * Follows BlockManager's OnActivateBlock while enabled and switches the view to match; without a
 * view it does nothing.
 */
#include "ads/BlockView.h"

#include "ads/BlockManager.h"

using ZevaZoz::InterstitialManager::BlockManager;

void BlockView::OnEnable() { BlockManager::S().OnActivateBlock.Subscribe(this, &BlockView::ActivateBlock); }

void BlockView::OnDisable() { BlockManager::S().OnActivateBlock.UnsubscribeOwner(this); }

void BlockView::ActivateBlock(bool status) {
    if (view) view->SetActive(status);
}
