// A failure explained for the user in Greek: the windows show the explanation under their own
// fixed sentence, and the command line prints it.
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

class ExplainedError : public std::runtime_error
{
  public:
    explicit ExplainedError(const QString &explanation);

    QString explanation() const { return QString::fromUtf8(what()); }
};

// A file that could not be written, and the reason; whatever file had its name is left as it was.
ExplainedError fileNotWritten(const QString &path, const QString &reason);

// The sentence, and under it the explanation when the failure is an ExplainedError.
QString withExplanation(const QString &sentence, const std::exception &failure);
