/*
 * Forwards enter and exit events of colliders tagged "Player" to the current Shop instance; other
 * colliders, or no shop, change nothing.
 */
#include "shell/ShopTrig.h"

#include "platform/physics/Collider.h"
#include "shell/Shop.h"

void ShopTrig::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (Shop* shop = Shop::S().instance.Get()) shop->EnterShop();
}

void ShopTrig::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (Shop* shop = Shop::S().instance.Get()) shop->ExitShop();
}
