// The program's start without a file: the new-sheet dialog right after the window shows, and
// the splash that closes on its own meanwhile.
#include "QtPrinters.h"
#include "ScriptedPrompter.h"
#include "TAboutBox.h"
#include "TMainForm.h"
#include "TpreMainFrm.h"
#include "program/Forms.h"
#include "sheet/SheetModel.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

TEST(StartSequence, WithoutAPathTheNewSheetDialogFollowsTheWindowAndTheSplashCloses)
{
    QElapsedTimer clock;
    clock.start();
    ScriptedPrompter prompter;
    Forms forms(prompter, {QStringLiteral("vistrel")});
    QPointer<TAboutBox> splash = forms.MainForm().splash();
    ASSERT_TRUE(splash);

    bool dialogShown = false, splashClosedWhileOpen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &forms.preMainFrm())
            return;
        dialogShown = true;
        if (splash)
            return;
        splashClosedWhileOpen = true;
        QTest::mouseClick(forms.preMainFrm().okButton(), Qt::LeftButton);
    });
    poll.start(50);

    forms.MainForm().show();
    QApplication::setActiveWindow(&forms.MainForm());
    EXPECT_TRUE(QTest::qWaitFor([&] { return splashClosedWhileOpen; }, 10000));
    EXPECT_TRUE(dialogShown);
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), 2850);
    EXPECT_EQ(forms.MainForm().windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !forms.preMainFrm().isVisible(); }));
}

// Escape at the start keeps the default sheet, untitled and ready: a user who meant to open a
// file goes on to Open, and one who wants a sheet types into this one.
TEST(StartSequence, CancellingTheFirstNewSheetDialogKeepsTheDefaultSheet)
{
    ScriptedPrompter prompter;
    Forms forms(prompter, {QStringLiteral("vistrel")});
    TMainForm &window = forms.MainForm();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &forms.preMainFrm())
            QTest::keyClick(forms.preMainFrm().rowBox(), Qt::Key_Escape);
    });
    poll.start(20);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.actions().AFC->isEnabled(); }));
    EXPECT_FALSE(forms.preMainFrm().isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
    const Sheet &sheet = window.sheetModel().sheet();
    EXPECT_EQ(sheet.copyText({0, 0, 2, 1}), "Γ / Σ\t1\tC\r\n1\t\t\r\n");
    EXPECT_FALSE(sheet.isModified());
}

} // namespace
