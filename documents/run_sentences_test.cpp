/*
 * Tests the VerdictLine wording together with the run_summary functions behind it. Each test fills
 * a RunSummary, either by hand or through CountFindings and SettleVerdict, then checks the
 * sentence and, in places, VerdictOf, VerdictName and FailsCheck.
 */
#include "documents/run_sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zor2 {
namespace {

TEST(VerdictLineTest, NamesTheFindingsThatCountAgainstTheRun) {
  RunSummary summary;
  EXPECT_EQ(VerdictLine(summary), "PASSED: no finding");
  // Three findings with two accepted leave one fresh finding. `failed` is set by hand here,
  // without SettleVerdict.
  summary.counts_by_code[static_cast<size_t>(MessageCode::kMHBDM)] = 3;
  summary.accepted = 2;
  summary.failed = true;
  EXPECT_EQ(VerdictLine(summary), "FAILED: 1 new finding (2 accepted by the baseline)");
  summary.accepted = 3;
  summary.failed = false;
  // Once all three are accepted, fresh is 0 and the all-accepted wording takes the place of the
  // aside.
  EXPECT_EQ(VerdictLine(summary), "PASSED: 3 findings, all accepted by the baseline");
}

// What fails a check besides findings is named, and a run that could not do
// all it was asked never passes.
TEST(VerdictLineTest, NamesEveryCauseAndPutsFailuresFirst) {
  RunSummary summary;
  summary.missing_documents.emplace_back("Legacy.xml");
  summary.missing_frameworks.emplace_back("Sketch");
  summary.missing_frameworks.emplace_back("Old");
  summary.missing_frameworks.back().accepted = true;
  summary.nothing_checked = true;
  // Legacy.xml, Sketch and nothing_checked each fail the check. The accepted "Old" does not, so it
  // is left out of the causes.
  SettleVerdict(&summary);
  EXPECT_EQ(VerdictOf(summary), Verdict::kFailed);
  EXPECT_EQ(VerdictLine(summary),
            "FAILED: 1 reference document without counterpart, 1 reference framework without "
            "counterpart, nothing was checked");
  // The verdict turns to error without settling again, because VerdictOf checks failures before
  // `failed`.
  summary.failures.push_back({"ref", "No such file or directory"});
  EXPECT_EQ(VerdictOf(summary), Verdict::kError);
  EXPECT_EQ(VerdictLine(summary), "ERROR: the check is incomplete: an input or output failed");
  summary = RunSummary();
  SettleVerdict(&summary);
  EXPECT_EQ(VerdictName(VerdictOf(summary)), std::string("passed"));
}

// The findings of the C++ rule set that -fail-on leaves out are counted, and
// the check passes when they are all there is.
TEST(VerdictLineTest, SaysWhatFailOnLeavesOut) {
  std::vector<Finding> findings(3);
  findings[0].code = MessageCode::kEVHC;
  findings[0].enumeration = "Units";
  findings[0].enumerator = "kPoint";
  findings[1].code = MessageCode::kDMHM;
  findings[1].class_name = "Palette";
  findings[1].data_member = "count";
  findings[2].code = MessageCode::kMQHC;
  RunSummary summary;
  summary.cxx_rules = true;
  summary.fail_on = Breaks::kSource;
  // Under -fail-on source, both findings counted here fall outside it, so the check passes with
  // two findings set apart.
  CountFindings({findings[0], findings[1]}, &summary);
  SettleVerdict(&summary);
  EXPECT_EQ(VerdictLine(summary), "PASSED: 2 findings (2 new findings outside -fail-on source)");
  summary = RunSummary();
  summary.cxx_rules = true;
  summary.fail_on = Breaks::kSource;
  // Adding the kMQHC finding gives one failing finding; the other two stay outside -fail-on.
  CountFindings(findings, &summary);
  SettleVerdict(&summary);
  EXPECT_EQ(VerdictLine(summary), "FAILED: 1 new finding (2 new findings outside -fail-on source)");
  EXPECT_FALSE(FailsCheck(findings[0], summary));
  EXPECT_TRUE(FailsCheck(findings[2], summary));
}

}  // namespace
}  // namespace zor2
