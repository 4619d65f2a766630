#pragma once
#include <string>
#include <vector>

class SoundPlayer;

namespace testing_support {

// A scene's sound player, with the saved audio settings read as the main menu reads them (on a
// fresh store: sound on at volume 0.5).
SoundPlayer* AddSoundPlayer();

struct PlayedSound {
    std::string clip;
    float volume;
    bool operator==(const PlayedSound&) const = default;
};
// The one-shots played so far in this run, oldest first.
std::vector<PlayedSound> OneShots();
std::vector<std::string> OneShotNames();

}  // namespace testing_support
