// The undo history of the sheet's edits, kept within a memory budget. When the steps together
// would pass it, the oldest go first; the step just made, undone or redone always stays, however
// large, so the last edit can always be taken back. The history marks the state last saved
// (clean): a step dropped from below it leaves no way back there.
#pragma once

#include <QObject>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

class SheetHistory : public QObject
{
    Q_OBJECT

  public:
    // A few clears of a whole 500,000-row sheet, which take about 230 MiB each, fit no machine
    // the program runs on twice over; this keeps the newest of them and the small edits around.
    static constexpr std::size_t DefaultBudget = std::size_t(256) << 20;

    // Makes the edit (forward) or takes it back, and returns the bytes the step then holds; nothing
    // when the edit changed nothing, which only its first run, before it joins, can find.
    using Step = std::function<std::optional<std::size_t>(bool forward)>;

    explicit SheetHistory(QObject *parent = nullptr);

    // Runs the step forward; when it changed the sheet, it joins the history and the steps that
    // could have been redone go. An edit that changed nothing leaves the history as it was.
    void push(Step step);
    void undo();
    void redo();
    // Forgets every step; the sheet as it stands is the clean state.
    void clear();

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < count(); }
    int count() const { return static_cast<int>(steps_.size()); }
    // What the steps kept hold together.
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    void setBudget(std::size_t bytes);

    bool isClean() const { return clean_ == index_; }
    // The sheet as it stands is the one saved.
    void setClean();
    // No state of the history is the one saved.
    void resetClean();

  signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    // Undo, redo, a new step or a dropped one changed whether the sheet is at its saved state.
    void cleanChanged(bool clean);

  private:
    struct Entry {
        Step step;
        std::size_t bytes;
    };
    // The entry itself and the captures of its step, besides what the step reports.
    static constexpr std::size_t StepOverhead = 256;

    void run(int at, bool forward);
    void resize(Entry &entry, std::size_t bytes);
    void dropRedoSteps();
    void keepWithinBudget(int kept);
    void dropOldest();
    void dropNewest();
    // Runs a change of the history and tells what it changed.
    void change(const std::function<void()> &make);

    std::deque<Entry> steps_;
    int index_ = 0; // steps done; the next undo takes back steps_[index_ - 1]
    std::optional<int> clean_ = 0;
    std::size_t bytes_ = 0;
    std::size_t budget_ = DefaultBudget;
};
