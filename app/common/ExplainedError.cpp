#include "ExplainedError.h"

ExplainedError::ExplainedError(const QString &explanation)
    : std::runtime_error(explanation.toStdString())
{
}

QString withExplanation(const QString &sentence, const std::exception &failure)
{
    const auto *explained = dynamic_cast<const ExplainedError *>(&failure);
    return explained ? sentence + u'\n' + explained->explanation() : sentence;
}
