// The undo history within its memory budget, on a small budget counted in steps that each hold
// one long text: which steps stay, what undoing everything brings back, whether the state last
// saved can still be reached, and what the Undo and Redo actions are told.
#include "SheetModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace
{

constexpr int Columns = 4;
const QString Long(4000, u'x');

// Row 1 holds a long text in every column; row 2 is empty.
Sheet longTexts()
{
    Sheet sheet(2, Columns);
    for (int column = 1; column <= Columns; ++column)
        sheet.setCell(column, 1, Long);
    sheet.setModified(false);
    return sheet;
}

// Row 1 as L for a long text and . for an empty cell.
std::string firstRow(const Sheet &sheet)
{
    std::string row;
    for (int column = 1; column <= Columns; ++column)
        row += sheet.cell(column, 1).isEmpty() ? '.' : 'L';
    return row;
}

// The bytes of a step that holds one long text, as the history counts them.
std::size_t longStep()
{
    SheetModel model;
    model.replaceSheet(longTexts());
    model.clear({1, 1, 1, 1});
    return model.history().bytes();
}

struct BudgetCase {
    const char *name;
    double budget; // in steps of one long text
    // cN clears the long text of column N, tN types a short text and pN pastes a long one into
    // the empty cell of column N; s saves, u undoes, r redoes.
    std::vector<std::string> script;
    int undos; // that can be made afterwards, and the redos
    int redos;
    std::string first; // row 1 once everything that can be undone is
    bool savedReached; // some state that can be reached is the one saved
};

void PrintTo(const BudgetCase &c, std::ostream *out)
{
    *out << c.name;
}

class SheetHistoryBudget : public ::testing::TestWithParam<BudgetCase>
{
  protected:
    SheetHistoryBudget()
    {
        model.replaceSheet(longTexts());
        SheetHistory &history = model.history();
        history.setBudget(static_cast<std::size_t>(GetParam().budget * double(longStep())));
        QObject::connect(&history, &SheetHistory::canUndoChanged,
                         [this](bool can) { undoShown = can; });
        QObject::connect(&history, &SheetHistory::canRedoChanged,
                         [this](bool can) { redoShown = can; });
    }

    void run(const std::string &action)
    {
        const int column = action.size() > 1 ? action[1] - '0' : 0;
        switch (action[0]) {
        case 'c':
            return model.clear({column, 1, column, 1});
        case 't':
            model.setData(model.indexOf(column, 2), QStringLiteral("1,5"));
            return;
        case 'p':
            ASSERT_TRUE(model.paste(column, 2, Long));
            return;
        case 's':
            return model.setModified(false);
        case 'u':
            return model.history().undo();
        case 'r':
            return model.history().redo();
        }
        FAIL() << "no such action " << action;
    }

    // Walks the reachable states from the newest to the oldest and back.
    int count(void (SheetHistory::*step)(), bool (SheetHistory::*can)() const)
    {
        int steps = 0;
        for (; (model.history().*can)(); ++steps) {
            (model.history().*step)();
            expectShown();
            savedReached = savedReached || !model.sheet().isModified();
        }
        return steps;
    }

    void expectShown()
    {
        EXPECT_EQ(undoShown, model.history().canUndo());
        EXPECT_EQ(redoShown, model.history().canRedo());
    }

    SheetModel model;
    bool undoShown = false;
    bool redoShown = false;
    bool savedReached = false;
};

TEST_P(SheetHistoryBudget, KeepsTheNewestStepsWithinTheBudget)
{
    const BudgetCase &c = GetParam();
    const std::size_t budget = model.history().budget();
    for (const std::string &action : c.script) {
        SCOPED_TRACE(action);
        run(action);
        expectShown();
        if (model.history().count() > 1) {
            EXPECT_LE(model.history().bytes(), budget);
        }
    }
    savedReached = !model.sheet().isModified();
    const int redos = count(&SheetHistory::redo, &SheetHistory::canRedo);
    const int undos = count(&SheetHistory::undo, &SheetHistory::canUndo) - redos;
    EXPECT_EQ(undos, c.undos);
    EXPECT_EQ(redos, c.redos);
    EXPECT_EQ(firstRow(model.sheet()), c.first);
    EXPECT_EQ(savedReached, c.savedReached);
    EXPECT_FALSE(model.history().canUndo());
    EXPECT_LE(model.history().bytes(), std::max(budget, longStep()));
}

const BudgetCase budgetCases[] = {
    {"EveryStepFits", 3.5, {"c1", "c2", "c3"}, 3, 0, "LLLL", true},
    {"TheOldestGoFirst", 2.5, {"c1", "c2", "c3", "c4"}, 2, 0, "..LL", false},
    {"TheNewestStaysHoweverLarge", 0.5, {"c1", "c2"}, 1, 0, ".LLL", false},
    {"SmallStepsTakeLittle", 2.5, {"c1", "t1", "t2", "t3", "c2"}, 5, 0, "LLLL", true},
    {"TheSavedStateStaysWithItsStep", 2.5, {"c1", "c2", "s", "c3", "c4"}, 2, 0, "..LL", true},
    {"ADroppedSavedStateCannotBeReached", 2.5, {"c1", "s", "c2", "c3", "c4"}, 2, 0, "..LL", false},
    // Undoing a paste takes the pasted text into the step.
    {"AnUndoThatGrowsAStepDropsTheOlder", 1.5, {"c1", "p1", "u"}, 0, 1, ".LLL", false},
    {"AnUndoneStepStaysHoweverLarge", 0.5, {"p1", "p2", "u"}, 0, 1, "LLLL", false},
    {"UndoneStepsStayWhenTheyFit", 2.5, {"c1", "c2", "u", "u"}, 0, 2, "LLLL", true},
    {"TheFarthestRedoGoesWhenNothingOlderIsLeft", 1.5, {"p1", "p2", "u", "u"}, 0, 1, "LLLL", true},
    {"ANewStepDropsWhatCouldBeRedone", 2.5, {"c1", "c2", "u", "c3"}, 2, 0, "LLLL", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SheetHistoryBudget, ::testing::ValuesIn(budgetCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SheetHistory, ALowerBudgetDropsTheOldestAtOnce)
{
    SheetModel model;
    model.replaceSheet(longTexts());
    for (int column = 1; column <= Columns; ++column)
        model.clear({column, 1, column, 1});
    ASSERT_EQ(model.history().count(), Columns);
    model.history().setBudget(longStep() * 3 / 2);
    EXPECT_EQ(model.history().count(), 1);
    EXPECT_LE(model.history().bytes(), model.history().budget());
    EXPECT_TRUE(model.sheet().isModified());
    model.history().undo();
    EXPECT_EQ(firstRow(model.sheet()), "...L");
    EXPECT_TRUE(model.sheet().isModified()) << "the saved state went with the oldest steps";
}

} // namespace
