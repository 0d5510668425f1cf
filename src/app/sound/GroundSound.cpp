/*
 * Hands sound requests from the calling thread to one sound thread, which owns the SoundDevice.
 * The public calls read the settings and work out plain values, then queue a closure through
 * Post(); Run() carries the closures out in order, updates the murmur and reports when the balls
 * fall silent. The mutex guards the queue and the stop flag, while the mix, the swell and the ball
 * count are touched on the sound thread alone.
 */
#include "app/sound/GroundSound.h"

#include "app/sound/SoundDevice.h"
#include "core/sound/SoundRecipes.h"

namespace tidewick {

namespace {

// How often the sound thread looks again while the murmur swells or a ball still plays.
constexpr std::chrono::milliseconds kLookAgain{20};

}  // namespace

GroundSound::GroundSound(const SoundSettings& settings) : settings_(settings) {}

GroundSound::~GroundSound()
{
    {
        // Set under the lock, so Run() cannot test its wait condition, miss the change and sleep
        // through the notify.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void GroundSound::Prepare()
{
    if (thread_.joinable()) {
        return;
    }
    // On this thread: it changes the environment, which no other thread may read meanwhile.
    QuietenDriversWithoutACard();
    ApplySettings();
    thread_ = std::thread([this] { Run(); });
}

void GroundSound::ApplySettings()
{
    const double master = settings_.MasterGain();
    const bool crowdOn = settings_.CrowdOn;
    Post([this, master, crowdOn](SoundDevice& device) {
        mix_.Master = master;
        mix_.CrowdOn = crowdOn;
        device.SetMasterGain(master);
        UpdateMurmur(device);
    });
}

void GroundSound::PlayBall(const BallSound& sound)
{
    // A muted game makes nothing at all; the crowd's answer goes with the crowd.
    BallSound heard = sound;
    if (!settings_.CrowdOn) {
        heard.Crowd = Cue::None;
    }
    if (settings_.MasterGain() <= 0 || (heard.Stroke == Cue::None && heard.Crowd == Cue::None)) {
        heard = {};
    }
    // The swell comes from the request itself, since clearing `heard` may have lost it. A silent
    // ball is counted too, so quiet() still follows.
    Post([this, heard, swell = sound.Swell](SoundDevice& device) {
        if (swell) {
            swellFrom_ = std::chrono::steady_clock::now();
            UpdateMurmur(device);
        }
        if (heard.Stroke != Cue::None || heard.Crowd != Cue::None) {
            device.PlayBall(MixBall(heard));
        }
        ++ballsOut_;
    });
}

void GroundSound::SetCrowd(bool inView, int attendance)
{
    const double share = MurmurShare(attendance);
    Post([this, inView, share](SoundDevice& device) {
        mix_.InView = inView;
        mix_.Share = share;
        UpdateMurmur(device);
    });
}

void GroundSound::Post(Task task)
{
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void GroundSound::Run()
{
    SoundDevice device;
    if (device.Open()) {
        device.LoadMurmur(MakeMurmur());
    }
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        RunTasks(lock, device);
        UpdateMurmur(device);
        ReportQuiet(device);
        // The lock is held from the last look at the empty queue until the wait begins, so no wake
        // is lost between.
        const bool watching = swellFrom_.has_value() || ballsOut_ > 0;
        if (watching) {
            wake_.wait_for(lock, kLookAgain);
        } else {
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        }
    }
}

void GroundSound::RunTasks(std::unique_lock<std::mutex>& lock, SoundDevice& device)
{
    while (!tasks_.empty()) {
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        // Released while the task runs, so Post() need not wait for the device.
        lock.unlock();
        task(device);
        lock.lock();
    }
}

void GroundSound::UpdateMurmur(SoundDevice& device)
{
    double swell = 1;
    if (swellFrom_) {
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - *swellFrom_;
        swell = MurmurSwellAt(since.count());
        if (since.count() >= kMurmurSwellSeconds) {
            swellFrom_.reset();
        }
    }
    const bool heard = mix_.CrowdOn && mix_.InView && mix_.Master > 0;
    // A share of 0.4 at a swell of 1.5 gives 0.6; only a changed gain reaches the device.
    const double gain = heard ? mix_.Share * swell : 0.0;
    if (gain != murmurGain_) {
        device.SetMurmurGain(gain);
        murmurGain_ = gain;
    }
}

void GroundSound::ReportQuiet(SoundDevice& device)
{
    if (ballsOut_ == 0 || device.BallsPlaying()) {
        return;
    }
    // One signal answers however many balls were out; being queued, it is emitted on this object's
    // own thread.
    ballsOut_ = 0;
    QMetaObject::invokeMethod(
        this, [this] { emit quiet(); }, Qt::QueuedConnection);
}

}  // namespace tidewick
