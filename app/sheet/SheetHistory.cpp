#include "SheetHistory.h"

#include <algorithm>

SheetHistory::SheetHistory(QObject *parent) : QObject(parent) {}

void SheetHistory::change(const std::function<void()> &make)
{
    const bool couldUndo = canUndo(), couldRedo = canRedo(), wasClean = isClean();
    make();
    if (canUndo() != couldUndo)
        emit canUndoChanged(canUndo());
    if (canRedo() != couldRedo)
        emit canRedoChanged(canRedo());
    if (isClean() != wasClean)
        emit cleanChanged(isClean());
}

void SheetHistory::push(Step step)
{
    const std::optional<std::size_t> bytes = step(true);
    if (!bytes)
        return;
    change([&] {
        dropRedoSteps();
        steps_.push_back({std::move(step), 0});
        resize(steps_.back(), *bytes + StepOverhead);
        ++index_;
        keepWithinBudget(index_ - 1);
    });
}

void SheetHistory::undo()
{
    if (!canUndo())
        return;
    change([this] {
        --index_;
        run(index_, false);
        keepWithinBudget(index_);
    });
}

void SheetHistory::redo()
{
    if (!canRedo())
        return;
    change([this] {
        run(index_, true);
        ++index_;
        keepWithinBudget(index_ - 1);
    });
}

void SheetHistory::clear()
{
    change([this] {
        steps_.clear();
        index_ = 0;
        clean_ = 0;
        bytes_ = 0;
    });
}

void SheetHistory::setBudget(std::size_t bytes)
{
    budget_ = bytes;
    change([this] { keepWithinBudget(std::max(index_ - 1, 0)); });
}

void SheetHistory::setClean()
{
    change([this] { clean_ = index_; });
}

void SheetHistory::resetClean()
{
    change([this] { clean_.reset(); });
}

// Taking an edit back or making it again swaps texts between the sheet and the step, so what the
// step holds can grow either way.
void SheetHistory::run(int at, bool forward)
{
    Entry &entry = steps_[at];
    resize(entry, entry.step(forward).value_or(0) + StepOverhead);
}

void SheetHistory::resize(Entry &entry, std::size_t bytes)
{
    bytes_ = bytes_ - entry.bytes + bytes;
    entry.bytes = bytes;
}

// A new step after some undos: the saved state may be among those that cannot be redone now.
void SheetHistory::dropRedoSteps()
{
    if (clean_ && *clean_ > index_)
        clean_.reset();
    while (count() > index_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
}

// The oldest steps go first; should the step `kept` and the ones after it still be too many, the
// steps to redo farthest from it go too.
void SheetHistory::keepWithinBudget(int kept)
{
    for (; bytes_ > budget_ && kept > 0; --kept)
        dropOldest();
    while (bytes_ > budget_ && count() > kept + 1)
        dropNewest();
}

// The state before the oldest step cannot be reached once it is gone.
void SheetHistory::dropOldest()
{
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --index_;
    if (clean_)
        clean_ = *clean_ == 0 ? std::nullopt : std::optional(*clean_ - 1);
}

void SheetHistory::dropNewest()
{
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
    if (clean_ && *clean_ > count())
        clean_.reset();
}
