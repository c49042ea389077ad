/*
 * Runs a function on a worker thread while the interface thread waits, and shows a modal progress
 * box only when the call takes longer than the patience period. callOnWorker wraps the work in a
 * packaged task, so the end of the work and any exception come back through a future. The box
 * polls that future every 30 ms and closes itself once it is ready. When a CallProgress is given,
 * the worker reports its share through advance, the box turns that share into bar steps, and a
 * stop request sets the flag that advance returns to the worker.
 */
#include "WorkerCall.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

namespace analysis
{

namespace
{

// Sets the bar's resolution: a share of 0.4567 becomes lround(456.7) = 457 steps.
constexpr int ProgressSteps = 1000;

// Shown while the call runs; it closes itself when the call has ended, and never before.
class CallProgressDialog : public QDialog
{
  public:
    CallProgressDialog(QWidget *parent, const QString &activity, std::function<bool()> finished,
                       CallProgress *progress)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          finished_(std::move(finished)), progress_(progress), bar_(new QProgressBar)
    {
        setObjectName(QStringLiteral("CallProgress"));
        setWindowTitle(QStringLiteral("Vistrel"));
        setModal(true);
        // Without a share to show, the bar only says that the call is busy.
        bar_->setRange(0, progress_ ? ProgressSteps : 0);
        bar_->setTextVisible(progress_ != nullptr);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(activity));
        layout->addWidget(bar_);
        if (progress_)
            layout->addWidget(stopButtons());
        layout->setSizeConstraint(QLayout::SetFixedSize);

        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &CallProgressDialog::poll);
        poll->start(std::chrono::milliseconds(30));
    }

    // Escape and the window's close button ask a call that can stop to stop; the box itself
    // stays until the call has ended.
    void reject() override
    {
        // stop_ exists only when progress_ was given, hence the check on progress_ first. Only the
        // first request changes the button; later presses of Escape do nothing.
        if (progress_ && !progress_->stopRequested()) {
            progress_->requestStop();
            stop_->setEnabled(false);
            stop_->setText(QStringLiteral("Διακόπτεται..."));
        }
    }

  private:
    QDialogButtonBox *stopButtons()
    {
        auto *buttons = new QDialogButtonBox;
        stop_ = buttons->addButton(QStringLiteral("Διακοπή"), QDialogButtonBox::RejectRole);
        stop_->setObjectName(QStringLiteral("StopButton"));
        connect(buttons, &QDialogButtonBox::rejected, this, &CallProgressDialog::reject);
        return buttons;
    }

    void poll()
    {
        if (progress_) {
            // Clamping turns any share the worker reports outside 0..1, such as 1.2, into a full
            // or empty bar.
            const double share = std::clamp(progress_->done(), 0.0, 1.0);
            bar_->setValue(static_cast<int>(std::lround(share * ProgressSteps)));
        }
        // The box accepts only after the future is ready, so exec in callOnWorker returns only
        // once the work has ended.
        if (finished_())
            accept();
    }

    std::function<bool()> finished_;
    CallProgress *progress_;
    QProgressBar *bar_;
    QPushButton *stop_ = nullptr;
};

bool isReady(const std::future<void> &done, std::chrono::milliseconds wait)
{
    return done.wait_for(wait) == std::future_status::ready;
}

} // namespace

bool CallProgress::advance(double done)
{
    done_ = done;
    return !stopRequested_;
}

void callOnWorker(const std::function<void()> &work, QWidget *parent, const QString &activity,
                  std::chrono::milliseconds patience, CallProgress *progress)
{
    // The packaged task stores whatever work throws in the future, so the exception does not
    // escape on the worker thread.
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    std::jthread worker(std::move(task)); // joins on every way out
    // A call that ends within patience never shows a box.
    if (!isReady(done, patience)) {
        CallProgressDialog box(
            parent, activity, [&done] { return isReady(done, std::chrono::milliseconds(0)); },
            progress);
        box.exec();
    }
    // get comes after the join, so the thread is gone before any exception from work is rethrown
    // on this thread.
    worker.join();
    done.get();
}

} // namespace analysis
