// One edit of the data sheet on the undo history. Its step makes the edit (forward) or takes it
// back and keeps, in its own state, only what the edit changed. The edit is made before it joins
// the history, and only when it changed something, so the history's first redo finds it done.
#pragma once

#include <QUndoCommand>

#include <functional>

class SheetEdit : public QUndoCommand
{
  public:
    // Returns whether the sheet changed.
    using Step = std::function<bool(bool forward)>;

    explicit SheetEdit(Step made) : step_(std::move(made)) {}

    void redo() override
    {
        if (made_)
            made_ = false;
        else
            step_(true);
    }
    void undo() override { step_(false); }

  private:
    Step step_;
    bool made_ = true;
};
