/*
 * Checks the process-wide result cap through the C setters. A set cap is the budget and bounds
 * requireResultSize, and without a cap the system's available memory still refuses an impossible
 * size.
 */
#include "rt/Budget.h"
#include "mx.h"
#include "rt/Testing.h"

#include <gtest/gtest.h>

namespace
{

// Restores the process-wide cap whatever a test set.
struct BudgetScope {
    // Saved at construction and restored on destruction, so later tests keep the cap the process
    // started with.
    size_t saved = mlfGetResultBudget();
    ~BudgetScope() { mlfSetResultBudget(saved); }
};

TEST(Budget, CapRefusesLargerResultsBeforeAllocating)
{
    BudgetScope scope;
    mlfSetResultBudget(8000);
    EXPECT_EQ(rt::resultBudget(), 8000u);
    // 1000 doubles take exactly 8000 bytes and fit; 1001 take 8008 and do not.
    EXPECT_EQ(rttest::errorOf([] { rt::requireResultSize(1000); }), "");
    EXPECT_EQ(rttest::errorOf([] { rt::requireResultSize(1001); }),
              "Run-time Error: Out of memory.");
    // The product overflows to infinity, which exceeds the cap and is refused.
    EXPECT_EQ(rttest::errorOf([] { rt::requireResultSize(1e300 * 1e300); }),
              "Run-time Error: Out of memory.");
}

TEST(Budget, WithoutCapAvailableMemoryHolds)
{
    BudgetScope scope;
    mlfSetResultBudget(0);
    EXPECT_EQ(mlfGetResultBudget(), 0u);
    EXPECT_GT(rt::resultBudget(), 0u);
    // More than any machine has.
    EXPECT_NE(rttest::errorOf([] { rt::requireResultSize(1e18); }), "");
    EXPECT_EQ(rttest::errorOf([] { rt::requireResultSize(1000); }), "");
}

} // namespace
