// The manual as the running program opens it: Περιεχόμενα, the dialogs' Βοήθεια buttons and F1.
#include "ProgramHelp.h"
#include "ShellFixture.h"
#include "analysis/TKestAFCfrm.h"
#include "files/TOptionsFrm.h"
#include "files/workbook/TXLSFrm.h"
#include "help/HelpTopics.h"
#include "window/TpreMainFrm.h"

#include <QPushButton>
#include <QTimer>

#include <functional>

namespace
{

class ProgramHelpTest : public ShellTest
{
  protected:
    // Runs the step while the dialog is shown modally, then closes the manual and the dialog.
    void whileModal(QDialog &dialog, const std::function<void()> &step)
    {
        QTimer::singleShot(0, &dialog, [&] {
            step();
            help.window().close();
            dialog.done(QDialog::Rejected);
        });
        dialog.exec();
    }
    // F1 as typed in the dialog: to the widget that has its focus.
    static void pressF1In(QDialog &dialog)
    {
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
    }
    void expectShown(const QString &anchor, bool modal)
    {
        EXPECT_TRUE(help.window().isVisible());
        EXPECT_EQ(help.window().isModal(), modal);
        EXPECT_EQ(help.window().currentSection(), anchor);
    }

    ProgramHelp help{forms};
};

TEST_F(ProgramHelpTest, ContentsAndF1OverTheSheetOpenTheManualBesideTheProgram)
{
    main().menuHooks().contents->trigger();
    expectShown(help::StartAnchor, false);

    QTest::keyClick(&grid(), Qt::Key_F1);
    expectShown("main-window", false);
}

TEST_F(ProgramHelpTest, TheDialogsHelpButtonsAndF1OpenTheirSectionsOverThem)
{
    whileModal(forms.OptionsFrm(), [&] {
        forms.OptionsFrm().helpButton()->click();
        expectShown("options", true);
    });
    QTimer::singleShot(0, &forms.XLSFrm(), [&] {
        forms.XLSFrm().helpButton()->click();
        expectShown("worksheet-chooser", true);
        help.window().close();
        forms.XLSFrm().reject();
    });
    EXPECT_FALSE(forms.XLSFrm().choose({QStringLiteral("Φύλλο1")}));

    whileModal(forms.KestAFCfrm(), [&] {
        pressF1In(forms.KestAFCfrm());
        expectShown("analysis-dialog", true);
    });
    whileModal(forms.preMainFrm(), [&] {
        pressF1In(forms.preMainFrm());
        expectShown("new-sheet", true);
    });
}

} // namespace
