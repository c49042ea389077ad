// The real message and input boxes, driven through their modal loops.
#include "DialogPrompter.h"
#include "TitleWidth.h"

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// The rename box is the narrowest of the program's dialogs: its caption must still show whole.
TEST(DialogPrompter, TheInputBoxShowsItsWholeTitleAndReturnsTheAnswer)
{
    DialogPrompter prompter;
    int width = 0, needed = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        needed = titleWidth(*box);
        box->setTextValue(QStringLiteral("Ύψος"));
        box->accept();
    });
    EXPECT_EQ(prompter.input(nullptr, QStringLiteral("Ονομασία Στήλης"),
                             QStringLiteral("Δώστε όνομα:"), QStringLiteral("1")),
              "Ύψος");
    EXPECT_GT(needed, 0);
    EXPECT_GE(width, needed);
}

} // namespace
