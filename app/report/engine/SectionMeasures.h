// Measures a report's sections on a thread of its own while the caller makes the next ones, so
// that laying out a long report waits only for its last section.
#pragma once

#include "ReportLayout.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

class ReportLayout::SectionMeasures
{
  public:
    // For pages of this set-up; a layout on other pages measures the sections afresh.
    explicit SectionMeasures(const PageSetup &setup);
    ~SectionMeasures(); // stops measuring

    // The section must stay where it is, unchanged, until take() returns.
    void add(const ReportSection &section);
    // Waits for the sections added so far; their measures in order, or none when they were made
    // for another width or could not be made on a thread (the layout then measures them itself).
    // A failure of the thread's reaches the caller here.
    std::vector<SectionGeometry> take(double width);

  private:
    void measureAdded(const std::stop_token &stop);

    const double width_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<const ReportSection *> waiting_;
    std::vector<SectionGeometry> measured_;
    bool closed_ = false;
    std::exception_ptr failure_;
    std::jthread thread_;
};
