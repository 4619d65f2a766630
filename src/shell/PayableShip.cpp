#include "shell/PayableShip.h"

#include "foundation/KeystashHelper.h"

// The price is tested first, so a free ship never needs its flag.
bool PayableShip::IsBuy() const { return shipCore->PriceUnlock == 0 || KeystashHelper::GetBool(keyPrefs); }

void PayableShip::IsBuy(bool bought) { KeystashHelper::SetBool(keyPrefs, bought); }
