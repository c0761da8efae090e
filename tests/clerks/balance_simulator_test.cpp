/*
 * Runs the balance simulator's screen twice: once with its initial choices, where the best side
 * must outdo the worst in the last line, and once with the same options picked on both sides,
 * where only the effect of the facilities may remain.
 */
#include "clerks/dormant_simulator/balance_simulator.hpp"

#include "support/game_fixture.hpp"

namespace farshore {
namespace {

using BalanceSimulator = GameTest;

TEST_F(BalanceSimulator, ComparesTwoChoicesOnRowsThatItReuses) {
  setup.game.settings.simulationScene = true;
  start();
  game->tap("Update");
  const auto lines = game->findAll("Line");
  ASSERT_EQ(lines.size(), 20U);
  const auto& last = lines.back()->get<prefab_Line>();
  // std::stof reads the leading number and ignores any text after it.
  const auto number = [](const Label* label) { return std::stof(label->text()); };

  EXPECT_EQ(last.text_StoreLv->text(), "20");
  EXPECT_GT(number(last.text_SalesAmountMaxBig), number(last.text_SalesAmountMiniBig));
  EXPECT_LT(number(last.text_SpeedMax), number(last.text_SpeedMini));

  for (const char* name : {"Best/Clerk", "Best/Grade", "Worst/Clerk", "Worst/Grade"}) {
    game->tap(name);
    game->tap("Option3");
  }
  game->tap("Update");
  // Compares node pointers: the update must refill the same twenty rows, which also keeps `last`
  // valid.
  EXPECT_EQ(game->findAll("Line"), lines);
  // Of the same choice on both sides, only the best gets the facilities.
  EXPECT_EQ(last.text_SpeedMax->text(), last.text_SpeedMini->text());
  EXPECT_EQ(last.text_SalesAmountMaxBig->text(), last.text_SalesAmountMiniBig->text());
  EXPECT_GT(number(last.text_CoolMax), number(last.text_CoolMini));
  EXPECT_THAT(playtest::audit(), testing::IsEmpty());
}

}  // namespace
}  // namespace farshore
