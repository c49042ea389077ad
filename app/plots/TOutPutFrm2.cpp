/*
 * Configuration plot window, whose chart gets default configuration options at construction.
 */
#include "TOutPutFrm2.h"

#include "PlotChart.h"

TOutPutFrm2::TOutPutFrm2(QWidget *parent) : plots::PlotWindow(QStringLiteral("OutPutFrm2"), parent)
{
    chart()->setConfigurationOptions({});
}
