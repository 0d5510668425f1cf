#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/setup/SoundSettings.h"
#include "core/sound/CueRules.h"

namespace tidewick {

class SoundDevice;

// The sound of the ground: the balls' cues and the crowd's murmur, played on a thread of their
// own, so that opening the sound device, making the sounds and handing them to it never holds up
// a window. Every call returns at once; what it asks is done on the sound thread in order. Until
// Prepare() nothing is opened, and without a device everything stays silent.
class GroundSound : public QObject {
    Q_OBJECT

public:
    explicit GroundSound(const SoundSettings& settings);
    ~GroundSound() override;

    // Starts the sound thread, which opens the device and makes the sounds.
    void Prepare();
    // Takes the settings as they now stand (the volume, the sound or the crowd on or off).
    void ApplySettings();
    // A ball's cues; the murmur swells at a boundary.
    void PlayBall(const BallSound& sound);
    // The murmur plays while a match is in view, as loud as its crowd.
    void SetCrowd(bool inView, int attendance);

signals:
    // Every ball's sound asked for so far has played out (or was never to be heard).
    void quiet();

private:
    struct Mix {
        double Master = 0;
        bool CrowdOn = false;
        bool InView = false;
        double Share = 0;
    };
    using Task = std::function<void(SoundDevice&)>;

    void Post(Task task);
    void Run();
    void RunTasks(std::unique_lock<std::mutex>& lock, SoundDevice& device);
    void UpdateMurmur(SoundDevice& device);
    void ReportQuiet(SoundDevice& device);

    const SoundSettings& settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    bool stopping_ = false;
    std::thread thread_;

    // The sound thread's own.
    Mix mix_;
    std::optional<std::chrono::steady_clock::time_point> swellFrom_;
    int ballsOut_ = 0;
    double murmurGain_ = -1;
};

}  // namespace tidewick
