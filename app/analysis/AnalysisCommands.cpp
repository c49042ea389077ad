#include "AnalysisCommands.h"

#include "AnalysisFailure.h"
#include "AnalysisMessages.h"
#include "ResultWindows.h"
#include "RunCancelled.h"
#include "TKestAFCfrm.h"
#include "WorkerCall.h"
#include "common/BusyCursor.h"
#include "common/NumberText.h"
#include "common/Prompter.h"
#include "sheet/SheetModel.h"
#include "window/TMainForm.h"

#include <QAction>
#include <QScopedValueRollback>

#include <optional>

namespace analysis
{

namespace
{

const QString RunningActivity = QStringLiteral("Υπολογισμός της ανάλυσης...");

int variableCount(const TMainForm &main)
{
    return main.sheetModel().sheet().columnCount() - 1;
}

} // namespace

AnalysisCommands::AnalysisCommands(TMainForm &main, TKestAFCfrm &dialog, ResultWindows &results,
                                   KestCall kest)
    : main_(main), dialog_(dialog), results_(results), kest_(std::move(kest))
{
    dialog_.setVariableCountSource([&main] { return variableCount(main); });
    connect(main_.actions().AFC, &QAction::triggered, this, &AnalysisCommands::AFCExecute);
    connect(&dialog_, &TKestAFCfrm::runRequested, this, &AnalysisCommands::Button1Click);
}

void AnalysisCommands::AFCExecute()
{
    dialog_.exec();
}

// With fewer than two variables both spin boxes stand at 1: what is missing is a variable, not
// another axis.
void AnalysisCommands::Button1Click()
{
    if (variableCount(main_) < 2) {
        main_.prompter().error(&dialog_, messages::TooFewVariables);
        return;
    }
    const int horizontal = dialog_.horizontalAxis();
    const int vertical = dialog_.verticalAxis();
    if (horizontal == vertical) {
        main_.prompter().error(&dialog_, messages::AxesMustDiffer);
        return;
    }
    const std::optional<int> permutations = dialog_.permutations();
    if (!permutations) {
        main_.prompter().error(&dialog_, messages::PermutationsOutOfRange);
        return;
    }
    AnalysisRequest request;
    request.horizontalAxis = horizontal;
    request.verticalAxis = vertical;
    request.decimal = numbertext::decimalSeparator();
    request.permutations = *permutations;
    if (runAnalysis(request))
        results_.show(state_, &dialog_);
}

// One run at a time; the sheet is read as it is now and nothing of an earlier run is kept,
// unless the user cancels the run.
bool AnalysisCommands::runAnalysis(const AnalysisRequest &request)
{
    if (running_)
        return false;
    const QScopedValueRollback oneRun(running_, true);
    const Sheet &sheet = main_.sheetModel().sheet();
    AnalysisState next;
    CallProgress progress;
    const WorkProgress follow = [&progress](double done) { return progress.advance(done); };
    // Only the permutation test can stop part way; kest alone runs to its end.
    CallProgress *stoppable = request.permutations > 0 ? &progress : nullptr;
    try {
        const BusyCursor busy;
        callOnWorker([&] { RunAnalysis(sheet, request, next, kest_, follow); }, &dialog_,
                     RunningActivity, DefaultPatience, stoppable);
        state_ = std::move(next);
        results_.fill(state_);
        return true;
    } catch (const AnalysisFailure &failure) {
        state_ = std::move(next);
        main_.prompter().error(&dialog_, failure.message());
        return false;
    } catch (const RunCancelled &) {
        main_.prompter().information(&dialog_, messages::RunCancelled);
        return false;
    }
}

} // namespace analysis
