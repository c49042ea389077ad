// A long call made off the interface thread, so that the windows keep repainting while it runs.
#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

class QWidget;

namespace analysis
{

// The share of a call's work done and whether the user asked it to stop: the call writes the
// share from its thread, the progress box reads it and asks for the stop on the interface thread.
class CallProgress
{
  public:
    // For the call: records the share done (0 to 1); answers false once a stop was asked for.
    bool advance(double done);
    double done() const { return done_; }

    void requestStop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }

  private:
    std::atomic<double> done_{0};
    std::atomic<bool> stopRequested_{false};
};

// How long a call runs before its progress box shows.
inline constexpr std::chrono::milliseconds DefaultPatience{500};

// Runs `work` on a worker thread and returns when it has ended, rethrowing here whatever it
// threw. When it takes longer than `patience`, a modal progress box stays up until it ends.
// Without `progress` the box has no Cancel (the call cannot be interrupted); with it the box
// shows the share done and its "Διακοπή" button, Escape or the close button ask the call to stop
// (the call itself decides when). A quitting application still waits for the call. `work` must
// not touch any widget.
void callOnWorker(const std::function<void()> &work, QWidget *parent, const QString &activity,
                  std::chrono::milliseconds patience = DefaultPatience,
                  CallProgress *progress = nullptr);

} // namespace analysis
