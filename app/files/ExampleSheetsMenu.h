// Αρχείο → Παραδείγματα: the example sheets that come with the program (examples/sheets, in its
// resources). One opens as an untitled copy: saving it asks for a name.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class SheetFileCommands;
class TMainForm;

class ExampleSheetsMenu : public QObject
{
    Q_OBJECT

  public:
    struct Example {
        QString path;
        QString title;
    };
    static const QList<Example> &examples();

    // Fills the window's submenu, one item per example.
    ExampleSheetsMenu(TMainForm &window, SheetFileCommands &files);

    void openExample(const QString &path);

  private:
    TMainForm &window_;
    SheetFileCommands &files_;
};
