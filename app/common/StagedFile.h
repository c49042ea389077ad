// A file made whole beside its destination and then moved over it in one rename, for writers
// that take a path rather than a device (archive and workbook libraries, a plot's renderer) and
// for outputs that replace their files only once all of them are written. While it is written
// the file is private; in place it has the permissions of the file it replaced, or what a new
// file gets under the user's umask.
#pragma once

#include <QString>

class StagedFile
{
  public:
    // Makes the temporary file. Throws ExplainedError when none can be made beside `path`.
    explicit StagedFile(const QString &path);
    // Without commit() the temporary file is removed and the destination left alone.
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    const QString &path() const { return path_; }
    const QString &temporaryPath() const { return temporary_; }

    // Puts the written file in the destination's place. Throws ExplainedError, leaving the
    // destination as it was, when it cannot be moved there.
    void commit();

  private:
    QString path_;
    QString temporary_;
    bool committed_ = false;
};
