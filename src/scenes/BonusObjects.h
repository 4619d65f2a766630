#pragma once

namespace scenes {

// The network-date manager, the two bonus handler containers with the daily and the
// release-date bonus, and the parser that takes the release dates from the configuration.
// The first copies are kept for the run; the menu's later visits make copies that go away.
void BuildBonusObjects();

}  // namespace scenes
