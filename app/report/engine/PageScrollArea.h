// The scroll area that shows one page of the preview: turning the mouse wheel on past the end of
// the page asks for the next page, and back past its top for the previous one.
#pragma once

#include <QScrollArea>

class PageScrollArea : public QScrollArea
{
    Q_OBJECT
  public:
    using QScrollArea::QScrollArea;

    void showTop();
    void showBottom();

  signals:
    void turnedPastBottom();
    void turnedPastTop();

  protected:
    void wheelEvent(QWheelEvent *event) override;
};
