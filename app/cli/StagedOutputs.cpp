/*
 * Gathers the outputs of one call. Each output is first written to a StagedFile beside its
 * destination, and commit moves them all into place afterwards. Failures of the file layer become
 * CommandFailure with FileFailed, and a writer's own failure has its temporary path replaced by
 * the destination.
 */
#include "StagedOutputs.h"

#include "CommandFailure.h"

#include "common/ExplainedError.h"

namespace cli
{

namespace
{

template <typename Work> void asFileFailure(Work work)
{
    try {
        work();
    } catch (const ExplainedError &error) {
        throw CommandFailure(ExitCode::FileFailed, error.explanation());
    }
}

} // namespace

void StagedOutputs::stage(const QString &path,
                          const std::function<void(const QString &temporary)> &write)
{
    // The entry is kept in staged_ even if the writer then fails, so its temporary file is removed
    // when the StagedOutputs is dropped.
    asFileFailure([&] { staged_.push_back(std::make_unique<StagedFile>(path)); });
    const QString &temporary = staged_.back()->temporaryPath();
    try {
        write(temporary);
    } catch (const CommandFailure &failure) {
        QString message = failure.message();
        // replace changes every occurrence of the temporary path. A message such as "cannot write
        // /d/.tmpX" therefore reads "cannot write /d/c.svg", and the code of the failure is kept.
        throw CommandFailure(failure.code(), message.replace(temporary, path));
    }
}

void StagedOutputs::commit()
{
    // Moves run in staging order: report, distance plot, then configuration plot.
    for (const std::unique_ptr<StagedFile> &output : staged_)
        asFileFailure([&] { output->commit(); });
    // Clearing the list means a second commit moves nothing.
    staged_.clear();
}

} // namespace cli
