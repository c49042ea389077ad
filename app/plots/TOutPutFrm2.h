// The configuration plot window: its chart offers the configuration options.
#pragma once

#include "PlotWindow.h"

class TOutPutFrm2 : public plots::PlotWindow
{
    Q_OBJECT
  public:
    explicit TOutPutFrm2(QWidget *parent = nullptr);
};
