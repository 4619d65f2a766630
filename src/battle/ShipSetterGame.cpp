/*
 * Picks one entry of ships by the saved ship name, then copies its part references into the
 * components that use them. Each receiver is optional and is skipped when unset. With no entries
 * at all, Start changes nothing.
 */
#include "battle/ShipSetterGame.h"

#include "battle/BoatController.h"
#include "battle/ShipIndicators.h"
#include "battle/SteeringWheelController.h"
#include "battle/WindDetector.h"
#include "foundation/AppSettings.h"
#include "foundation/CDebug.h"

// The result points into ships, so it holds only while that vector is left unchanged; null means
// the list is empty.
const ShipParams* ShipSetterGame::Chosen() const {
    if (ships.empty()) return nullptr;
    const std::string chosen = AppSettings::CurrentShip();
    if (const auto type = ShipIndicators::TypeNamed(chosen))
        for (const ShipParams& params : ships)
            if (params.shipType == *type) return &params;
    CDebug::LogWarning("No model for the ship " + chosen + ", the first one sails");
    return &ships.front();
}

void ShipSetterGame::Start() {
    const ShipParams* params = Chosen();
    if (!params) return;
    if (WindDetector* wind = windDetector.Get()) {
        wind->tFlag = params->tFlag;
        wind->animSails = params->animShip;
        wind->tMasSails = params->tMasSails;
    }
    if (SteeringWheelController* helm = steeringWheel.Get()) {
        helm->tSteerWheelShip = params->tHandWheel;
        helm->tTailSteer = params->tKill;
    }
    // Entries are told apart by address, not by type, so when two share a type only the first
    // counts as chosen.
    for (const ShipParams& other : ships)
        if (other.objShip) other.objShip->SetActive(&other == params);
    if (BoatController* boat = boatController.Get()) {
        boat->gunAiming = params->gunAiming;
        boat->PLeft = params->tCamLeft;
        boat->PRight = params->tCamRight;
        boat->PCentr = params->tCamCentre;
        boat->LeftGuns = params->tGunLeft;
        boat->RightGun = params->tGunRight;
    }
    if (engine::BoxCollider* hull = boxCollider.Get()) hull->SetSize(params->vCollider);
}
