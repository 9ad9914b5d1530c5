/*
 * Checks CheckProgram's problem list and JumpTarget's mapping. Each parameter case builds a
 * SpreadDef from a program string plus a deck count and a position count. It lists the expected
 * problems as (kind, entry) pairs, in the order CheckProgram returns them. JumpTarget is checked
 * on its own.
 */
#include <gtest/gtest.h>

#include "engine/program_checks.h"

namespace quillory {
namespace {

struct CheckCase {
  const char* what;
  QString program;
  qint16 deckCount;
  qint16 positions;
  std::vector<std::pair<ProgramProblemKind, int>> found;  // kind and step
};

class ProgramChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ProgramChecks, FindWhatTheRunnerWouldStumbleOn) {
  const CheckCase& c = GetParam();
  SpreadDef spread;
  spread.Program = c.program;
  // Each entry is two characters, so "1012233038" gives 5 steps, and an empty QString gives 0,
  // which is the no-steps case.
  spread.StepCount = static_cast<qint16>(c.program.size() / 2);
  spread.DeckCount = c.deckCount;
  spread.PositionCount = c.positions;
  std::vector<std::pair<ProgramProblemKind, int>> found;
  // Only kind and entry are kept, and the vectors compare in order, so a report in a different
  // order fails.
  for (const ProgramProblem& p : CheckProgram(spread)) found.emplace_back(p.kind, p.entry);
  EXPECT_EQ(found, c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramChecks,
    ::testing::Values(
        CheckCase{"sound", QStringLiteral("1012233038"), 78, 10, {}},
        CheckCase{
            "deck smaller than the positions", QStringLiteral("12"), 22, 23, {{ProgramProblemKind::DeckTooSmall, 0}}},
        CheckCase{"deck as large as the positions", QStringLiteral("12"), 22, 22, {}},
        CheckCase{"no steps", QString(), 78, 3, {{ProgramProblemKind::NoSteps, 0}}},
        CheckCase{"codes past 59",
                  QStringLiteral("016099"),
                  78,
                  1,
                  {{ProgramProblemKind::UnknownCode, 2}, {ProgramProblemKind::UnknownCode, 3}}},
        // 36 goes on at the program's second code: a one-step program has none.
        CheckCase{"jump past the end", QStringLiteral("36"), 78, 1, {{ProgramProblemKind::JumpPastEnd, 1}}},
        CheckCase{"jump to an entry that exists", QStringLiteral("0136"), 78, 1, {}},
        CheckCase{"jumps to the start", QStringLiteral("3435"), 78, 1, {}}),
    [](const ::testing::TestParamInfo<CheckCase>& param) {
      // gtest test names allow only letters, digits and underscores, so "codes past 59" becomes
      // "codes_past_59".
      std::string name = param.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// Only codes 34 to 36 are jumps; the codes on either side of them give no target.
TEST(JumpTarget, NamesTheEntryEachJumpGoesOnAt) {
  EXPECT_EQ(JumpTarget(34), 0);
  EXPECT_EQ(JumpTarget(35), 1);
  EXPECT_EQ(JumpTarget(36), 2);
  EXPECT_EQ(JumpTarget(33), std::nullopt);
  EXPECT_EQ(JumpTarget(37), std::nullopt);
}

}  // namespace
}  // namespace quillory
