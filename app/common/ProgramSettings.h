// What the program remembers between runs (the recent files, the folder last used), kept in
// the user's configuration folder under the program's name. The options are not among them:
// every run starts with the same decimal separator and delimiter.
#pragma once

#include <QSettings>

class ProgramSettings : public QSettings
{
  public:
    ProgramSettings() : QSettings(QStringLiteral("Vistrel"), QStringLiteral("Vistrel")) {}
};
