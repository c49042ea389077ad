// F1 anywhere in the program opens the manual at the section of the window in front.
#pragma once

#include <QObject>

namespace help
{

class HelpWindow;

class HelpKey : public QObject
{
    Q_OBJECT

  public:
    // Watches every key of the application for as long as it lives.
    explicit HelpKey(HelpWindow &window);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    HelpWindow &window_;
};

} // namespace help
