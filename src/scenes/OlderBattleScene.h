#pragma once

namespace scenes {

// "Loca_2": the battle of the older ship branch, with its port shop, sea bonuses and sea map.
void BuildOlderBattleScene();

}  // namespace scenes
