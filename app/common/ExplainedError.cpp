/*
 * Keeps the Greek explanation as UTF-8 in the runtime_error text, which explanation() decodes
 * back. withExplanation appends it on a new line only for ExplainedError failures. fileNotWritten
 * builds one that names the path with native separators.
 */
#include "ExplainedError.h"

#include <QDir>

ExplainedError::ExplainedError(const QString &explanation)
    : std::runtime_error(explanation.toStdString())
{
}

QString withExplanation(const QString &sentence, const std::exception &failure)
{
    const auto *explained = dynamic_cast<const ExplainedError *>(&failure);
    return explained ? sentence + u'\n' + explained->explanation() : sentence;
}

ExplainedError fileNotWritten(const QString &path, const QString &reason)
{
    return ExplainedError(QStringLiteral("Το αρχείο %1 δεν γράφτηκε (%2). Όποιο αρχείο υπήρχε "
                                         "με αυτό το όνομα έμεινε όπως ήταν.")
                              .arg(QDir::toNativeSeparators(path), reason));
}
