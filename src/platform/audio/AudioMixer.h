#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

class AudioSource;

// Mixes every playing source into one channel of sample frames at the end of each frame: as
// many frames as the frame's real time covers. Sinks (the runner's file writer, the sound card)
// receive every block, tests read the last one, and the latest plays are recorded. Samples are
// made only while someone takes them (a subscriber of blockMixed, or a reader that called
// SetListening): otherwise each frame only moves the sources on by the frames it covers, to the
// same positions, ends and plays as a mixed frame.
class AudioMixer {
public:
    static constexpr int kSampleRate = 44100;
    // The play record keeps this many of the latest plays, so that a long run does not grow it.
    static constexpr std::size_t kPlaysKept = 4096;

    // The run's mixer; made on first use, mixing from that moment on.
    static AudioMixer& Get();

    struct PlayRecord {
        std::string clip;
        float volume = 0;  // the source's volume (× the scale, for one-shots)
        double time = 0;   // real seconds since start-up
        bool oneShot = false;
    };

    int sampleRate() const { return kSampleRate; }
    // Sample frames the sources moved on by since the mixer was made (mixed into samples or not),
    // and the seconds they cover.
    std::int64_t framesMixed() const { return framesMixed_; }
    double secondsMixed() const { return static_cast<double>(framesMixed_) / kSampleRate; }
    // This frame's block; empty while nobody takes the samples.
    const std::vector<float>& lastBlock() const { return block_; }
    // Largest absolute sample of this frame's block.
    float lastPeak() const;
    // The latest plays and one-shots (at most kPlaysKept), oldest first.
    const std::deque<PlayRecord>& plays() const { return plays_; }

    // Every mixed block, in order: (frames, count).
    Event<const float*, int> blockMixed;
    // A reader of lastBlock() or lastPeak() asks for samples with true, even without a subscriber.
    void SetListening(bool listening) { listening_ = listening; }
    // Samples are being made: someone listens or subscribed to blockMixed.
    bool mixing() const { return listening_ || blockMixed.HasHandlers(); }

    // Mixes up to the current real time; the frame loop calls it once a frame.
    void MixFrame();

    // Sources register while enabled.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void RecordPlay(const std::string& clip, float volume, bool oneShot);

    AudioMixer();

private:
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioSource>> rendering_;  // this frame's copy of sources_
    std::vector<float> block_;
    std::deque<PlayRecord> plays_;
    std::int64_t framesMixed_ = 0;
    double startTime_ = 0;
    bool listening_ = false;
};

}  // namespace engine
