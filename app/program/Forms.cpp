/*
 * Creates every program window in the members' declared order, then links the main window to the
 * about box and preMainFrm and hands it the start arguments.
 */
#include "Forms.h"

#include "analysis/TKestAFCfrm.h"
#include "files/TOptionsFrm.h"
#include "files/workbook/TXLSFrm.h"
#include "plots/TOutPutFrm2.h"
#include "plots/TOutputFrm.h"
#include "window/TAboutBox.h"
#include "window/TMainForm.h"
#include "window/TpreMainFrm.h"

Forms::Forms(Prompter &prompter, const QStringList &arguments)
    : MainForm_(std::make_unique<TMainForm>(prompter)), AboutBox_(std::make_unique<TAboutBox>()),
      OutputFrm_(std::make_unique<TOutputFrm>()), OptionsFrm_(std::make_unique<TOptionsFrm>()),
      XLSFrm_(std::make_unique<TXLSFrm>()), preMainFrm_(std::make_unique<TpreMainFrm>(prompter)),
      KestAFCfrm_(std::make_unique<TKestAFCfrm>()), OutPutFrm2_(std::make_unique<TOutPutFrm2>())
{
    MainForm_->attachDialogs(*AboutBox_, *preMainFrm_);
    // mid(1) drops the program name, leaving only the arguments after it.
    MainForm_->setStartArguments(arguments.mid(1));
}

Forms::~Forms() = default;
