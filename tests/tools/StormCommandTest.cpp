#include <gtest/gtest.h>

#include "LabRun.h"

namespace karu::lab::test {
namespace {

TEST(LabStorm, AShortStormRepeatsFromItsSeedAndReportsNoFailure) {
  const LabResult first = RunLab({"storm", "--events", "3000", "--seed", "5"});
  const LabResult second = RunLab({"storm", "--events", "3000", "--seed", "5"});
  EXPECT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("3000 events"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("no failure"), std::string::npos) << first.out;
  // Everything but the time it took is the same.
  EXPECT_EQ(first.out.substr(0, first.out.rfind(',')), second.out.substr(0, second.out.rfind(',')));
}

TEST(LabStorm, AnEmptyReplayHasNoFailure) {
  const LabResult result = RunLab({"storm", "--replay-seed", "1", "--replay", ""});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("no failure"), std::string::npos);
}

}  // namespace
}  // namespace karu::lab::test
