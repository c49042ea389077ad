/*
 * Measures queued sections on a worker thread, in the order they are added, with the queue, the
 * results, the closed flag and any failure shared under one mutex and condition variable. add()
 * queues a section and wakes the worker; take() closes the queue, joins the worker once it has
 * emptied the queue, and hands the results over. The destructor closes the queue and asks the
 * thread to stop.
 */
#include "SectionMeasures.h"

#include "TextMeasure.h"

#include <system_error>

ReportLayout::SectionMeasures::SectionMeasures(const PageSetup &setup)
    : width_(setup.contentRect().width())
{
    try {
        // If no thread can start, thread_ stays unjoinable and take() returns no measures.
        thread_ = std::jthread([this](const std::stop_token &stop) { measureAdded(stop); });
    } catch (const std::system_error &) {
        // No thread to spare: the sections are measured when the report is laid out.
    }
}

ReportLayout::SectionMeasures::~SectionMeasures()
{
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    // The worker still empties the queue, but measureSection sees the stop through keepGoing; the
    // jthread's destructor then joins it.
    thread_.request_stop();
    changed_.notify_all();
}

void ReportLayout::SectionMeasures::add(const ReportSection &section)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(&section);
    }
    changed_.notify_all();
}

std::vector<ReportLayout::SectionGeometry> ReportLayout::SectionMeasures::take(double width)
{
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
    if (!thread_.joinable())
        return {};
    thread_.join();
    if (failure_)
        std::rethrow_exception(failure_);
    // Compared exactly with the width given at construction; the thread is joined first in either
    // case.
    if (width != width_)
        return {};
    return std::move(measured_);
}

void ReportLayout::SectionMeasures::measureAdded(const std::stop_token &stop)
{
    TextMeasure measure;
    const auto keepGoing = [&stop] { return !stop.stop_requested(); };
    try {
        for (;;) {
            const ReportSection *section = nullptr;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return closed_ || !waiting_.empty(); });
                // Waking to an empty queue means it was closed: the worker leaves only once every
                // queued section is measured.
                if (waiting_.empty())
                    return;
                section = waiting_.front();
                waiting_.pop_front();
            }
            SectionGeometry geometry = measureSection(*section, width_, measure, keepGoing);
            const std::lock_guard lock(mutex_);
            measured_.push_back(std::move(geometry));
        }
    } catch (...) {
        // Kept for take() to rethrow after the join.
        failure_ = std::current_exception();
    }
}
