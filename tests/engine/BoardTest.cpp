#include <gtest/gtest.h>

#include "engine/Board.h"
#include "engine/Random.h"

namespace deedhold {
namespace {

TEST(Board, UtilitiesAndRailroadsCarryTheirRentScales) {
  const auto props = MakePropertyTable();
  for (Integer utility : {8, 21}) {
    EXPECT_EQ(props(utility).Rent, (std::array<Integer, 6>{0, 4, 10, 0, 0, 0})) << utility;
  }
  for (Integer railroad : {3, 11, 18, 26}) {
    EXPECT_EQ(props(railroad).Rent, (std::array<Integer, 6>{0, 25, 50, 100, 200, 0})) << railroad;
  }
}

TEST(Board, SpacesMapToPropertiesOnlyWhereThereIsOne) {
  const auto props = MakePropertyTable();
  EXPECT_EQ(FindPropertyAt(props, 1), 1);
  EXPECT_EQ(FindPropertyAt(props, 39), 28);
  for (Integer space : {0, 2, 4, 7, 10, 17, 20, 22, 30, 33, 36, 38, 40}) {
    EXPECT_EQ(FindPropertyAt(props, space), 0) << space;
    EXPECT_NE(KindOfSpace(space), SpaceKind::Property) << space;
  }
}

TEST(Board, GroupSizes) {
  const auto props = MakePropertyTable();
  const std::array<std::size_t, 11> sizes{0, 2, 3, 3, 3, 3, 3, 3, 2, 2, 4};
  for (Long group = 1; group <= 10; ++group) {
    EXPECT_EQ(GroupMembers(props, group).size(), sizes[static_cast<std::size_t>(group)]) << group;
  }
}

TEST(Board, MortgageAndRedemptionPrices) {
  const struct {
    Integer price, mortgage, redemption;
  } cases[] = {{60, 30, 33}, {100, 50, 55}, {120, 60, 66}, {140, 70, 77}, {150, 75, 82}, {160, 80, 88},
               {180, 90, 99}, {200, 100, 110}, {220, 110, 121}, {240, 120, 132}, {260, 130, 143},
               {280, 140, 154}, {300, 150, 165}, {320, 160, 176}, {350, 175, 192}, {400, 200, 220}};
  for (const auto& c : cases) {
    PropertyRec prop;
    prop.Price = c.price;
    EXPECT_EQ(MortgageValue(prop), c.mortgage) << c.price;
    EXPECT_EQ(RedemptionPrice(prop), c.redemption) << c.price;
  }
}

TEST(Board, CardFileNamesFollowTheNamingRule) {
  const auto props = MakePropertyTable();
  const char* expected[] = {"Dovre.gif", "Quenb.gif", "RR_Ta.gif", "Vinta.gif", "Ebrin.gif", "Prade.gif", "St. B.gif",
                            "Elect.gif", "Wyndl.gif", "Carro.gif", "RR_Os.gif", "St. K.gif", "Morra.gif", "Zenle.gif",
                            "Ostri.gif", "Bello.gif", "Faldo.gif", "RR_K..gif", "Rimsb.gif", "Pelva.gif", "Water.gif",
                            "Torvi.gif", "Delma.gif", "Upper.gif", "Grish.gif", "RR_Ci.gif", "Quorr.gif", "Crown.gif"};
  for (int i = 1; i <= kNumProps; ++i) EXPECT_EQ(CardFileName(props(i)), expected[i - 1]);
}

TEST(Numbers, CheckedArithmeticRefusesWhatDoesNotFit) {
  EXPECT_EQ(CheckedAdd<Integer>(Integer{32692}, 75), Integer{32767});
  EXPECT_FALSE(CheckedAdd<Integer>(Integer{32693}, 75));
  EXPECT_FALSE(CheckedAdd<Long>(Long{2147483600}, 200));
  EXPECT_FALSE(CheckedSub<Long>(Long{-2147483647}, 2));
  EXPECT_FALSE(CheckedMul<Integer>(Integer{1000}, 40));
  EXPECT_FALSE(CheckedNarrow<Integer>(40000));
}

TEST(NumbersDeathTest, OneBasedTablesRefuseIndexZeroAndPastTheEnd) {
  OneBased<int> table(3);
  EXPECT_DEATH(table(0), "outside 1..3");
  EXPECT_DEATH(table(4), "outside 1..3");
}

TEST(Random, ReseedsWithinOneClockTickGiveDifferentRolls) {
  ClockRandom random([] { return std::uint64_t{42}; });  // a clock that never ticks
  std::vector<double> first, second;
  random.Reseed();
  for (int i = 0; i < 8; ++i) first.push_back(random.Next());
  random.Reseed();
  for (int i = 0; i < 8; ++i) second.push_back(random.Next());
  EXPECT_NE(first, second);
}

TEST(Random, ValuesStayInTheUnitIntervalAndFacesInRange) {
  ClockRandom random;
  for (int i = 0; i < 10000; ++i) {
    const double r = random.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    const int face = RandomUpTo(random, 6);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
  }
}

}  // namespace
}  // namespace deedhold
