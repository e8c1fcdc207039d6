/*
 * Exercises the bookkeeping of folder operations. begin hands out an operation ID with a growing
 * generation, markDirty records a change, and end tells whether the operation was still active and
 * whether its folder needs a rescan. A scheduled rescan has its own token, which finishRescan must
 * be given back. Each test uses a fresh ledger, so no state passes between them.
 */
#include "library/store/DirectoryOperationLedger.h"

#include <gtest/gtest.h>

using borealith::library::DirectoryOperationLedger;

namespace {

TEST(DirectoryOperationLedger, GenerationsGrowAndANewOperationOvertakesTheOld)
{
    DirectoryOperationLedger ledger;
    QUuid folder = QUuid::createUuid();
    auto first = ledger.begin(folder);
    auto second = ledger.begin(folder);
    EXPECT_LT(first.generation, second.generation);
    EXPECT_FALSE(ledger.isActive(first.operationID, folder));
    EXPECT_TRUE(ledger.isActive(second.operationID, folder));
    EXPECT_FALSE(ledger.end(first.operationID, false).wasActive);
    EXPECT_TRUE(ledger.activeOperationID().has_value()); // the overtaken end left the newer alone
    EXPECT_TRUE(ledger.end(second.operationID, false).wasActive);
    EXPECT_FALSE(ledger.activeOperationID().has_value());
}

TEST(DirectoryOperationLedger, AChangeDuringTheOperationAsksForOneRescanAtItsEnd)
{
    DirectoryOperationLedger ledger;
    QUuid folder = QUuid::createUuid();
    ledger.markDirty(folder); // before the operation: no rescan for this one
    auto op = ledger.begin(folder);
    auto quiet = ledger.end(op.operationID, false);
    EXPECT_FALSE(quiet.needsRescan);

    op = ledger.begin(folder);
    ledger.markDirty(folder);
    ledger.markDirty(folder);
    auto ended = ledger.end(op.operationID, false);
    EXPECT_TRUE(ended.needsRescan);
    EXPECT_EQ(ended.target, folder);
}

TEST(DirectoryOperationLedger, ACancelledOperationNeverAsksForARescan)
{
    DirectoryOperationLedger ledger;
    QUuid folder = QUuid::createUuid();
    auto op = ledger.begin(folder);
    ledger.markDirty(folder);
    // The cancelled flag alone suppresses the rescan, although the folder was marked dirty
    // meanwhile.
    EXPECT_FALSE(ledger.end(op.operationID, true).needsRescan);

    op = ledger.begin(folder);
    ledger.markDirty(folder);
    EXPECT_TRUE(ledger.cancelFor(folder));
    // cancelFor already retired the operation, so a late end with its ID finds nothing active.
    EXPECT_FALSE(ledger.end(op.operationID, false).wasActive);
    EXPECT_FALSE(ledger.cancelFor(QUuid::createUuid()));
}

TEST(DirectoryOperationLedger, CollectionOperationsHaveNoTarget)
{
    DirectoryOperationLedger ledger;
    auto op = ledger.begin(std::nullopt);
    EXPECT_TRUE(ledger.isActive(op.operationID, std::nullopt));
    EXPECT_FALSE(ledger.end(op.operationID, false).needsRescan);
}

TEST(DirectoryOperationLedger, ARescanFinishReportsFollowUpsOnlyForItsOwnToken)
{
    DirectoryOperationLedger ledger;
    QUuid folder = QUuid::createUuid();
    QUuid token = ledger.scheduleRescan(folder);
    EXPECT_TRUE(ledger.isPendingRescan(folder));
    ledger.noteFollowUp(ledger.markDirty(folder));
    // A foreign token yields no value and leaves the pending rescan in place, which the next check
    // relies on.
    EXPECT_FALSE(ledger.finishRescan(QUuid::createUuid()).has_value());
    EXPECT_EQ(ledger.finishRescan(token), std::optional<bool>(true));
    EXPECT_FALSE(ledger.hasPendingRescan());

    token = ledger.scheduleRescan(folder);
    // The earlier follow-up does not carry over: false means finished with nothing to follow,
    // unlike the empty result for a wrong token.
    EXPECT_EQ(ledger.finishRescan(token), std::optional<bool>(false));
}

} // namespace
