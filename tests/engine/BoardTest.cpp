/*
 * Checks the static board data the engine builds: the property table against the printed deeds,
 * the space-to-property lookup, group sizes, mortgage and redemption prices, and card image names.
 * It also covers the small numeric helpers: overflow-checked arithmetic on `Integer` and `Long`,
 * and the 1-based tables that abort on a bad index. The `GameDice` cases check that a saved
 * generator state resumes the same sequence, and that draws and die faces stay in range. The tests
 * share no state; each one builds a fresh table with `MakePropertyTable`.
 */
#include <gtest/gtest.h>

#include "engine/Board.h"
#include "engine/Random.h"

namespace deedhold {
namespace {

TEST(Board, UtilitiesAndRailroadsCarryTheirRentScales) {
  const auto props = MakePropertyTable();
  // Property indexes 8 and 21 are Electric Company and Water Works in the printed table below, and
  // 3, 11, 18 and 26 are its four railroads.
  for (Integer utility : {8, 21}) {
    EXPECT_EQ(props(utility).Rent, (std::array<Integer, 6>{0, 4, 10, 0, 0, 0})) << utility;
  }
  for (Integer railroad : {3, 11, 18, 26}) {
    EXPECT_EQ(props(railroad).Rent, (std::array<Integer, 6>{0, 25, 50, 100, 200, 0})) << railroad;
  }
}

// The printed board, row by row: a wrong price, rent, building cost, group or space in the
// engine's table shows here.
TEST(Board, PropertyTableAsPrinted) {
  const struct {
    const char* name;
    Integer price;
    std::array<Integer, 6> rent;
    Integer houseCost;
    Long group;
    Integer space;
  } rows[kNumProps] = {
      {"Dovrel Avenue", 60, {2, 10, 30, 90, 160, 250}, 50, 1, 1},
      {"Quenby Avenue", 60, {4, 20, 60, 180, 320, 450}, 50, 1, 3},
      {"Tarrow Railroad", 200, {0, 25, 50, 100, 200, 0}, 0, 10, 5},
      {"Vintal Avenue", 100, {6, 30, 90, 270, 400, 550}, 50, 2, 6},
      {"Ebrin Avenue", 100, {6, 30, 90, 270, 400, 550}, 50, 2, 8},
      {"Pradel Avenue", 120, {8, 40, 100, 300, 450, 600}, 50, 2, 9},
      {"St. Berrin Place", 140, {10, 50, 150, 450, 625, 750}, 100, 3, 11},
      {"Electric Company", 150, {0, 4, 10, 0, 0, 0}, 0, 9, 12},
      {"Wyndle Avenue", 140, {10, 50, 150, 450, 625, 750}, 100, 3, 13},
      {"Carrow Avenue", 160, {12, 60, 180, 500, 700, 900}, 100, 3, 14},
      {"Ostley Railroad", 200, {0, 25, 50, 100, 200, 0}, 0, 10, 15},
      {"St. Kelvar Place", 180, {14, 70, 200, 550, 750, 950}, 100, 4, 16},
      {"Morrant Avenue", 180, {14, 70, 200, 550, 750, 950}, 100, 4, 18},
      {"Zenley Avenue", 200, {16, 80, 220, 600, 800, 1000}, 100, 4, 19},
      {"Ostrid Avenue", 220, {18, 90, 250, 700, 875, 1050}, 150, 5, 21},
      {"Bellomy Avenue", 220, {18, 90, 250, 700, 875, 1050}, 150, 5, 23},
      {"Faldor Avenue", 240, {20, 100, 300, 750, 925, 1100}, 150, 5, 24},
      {"K. & V. Railroad", 200, {0, 25, 50, 100, 200, 0}, 0, 10, 25},
      {"Rimsby Avenue", 260, {22, 110, 330, 800, 975, 1150}, 150, 6, 26},
      {"Pelvane Avenue", 260, {22, 110, 330, 800, 975, 1150}, 150, 6, 27},
      {"Water Works", 150, {0, 4, 10, 0, 0, 0}, 0, 9, 28},
      {"Torvick Gardens", 280, {24, 120, 360, 850, 1025, 1200}, 150, 6, 29},
      {"Delmare Avenue", 300, {26, 130, 390, 900, 1100, 1275}, 200, 7, 31},
      {"Upper Wendel Avenue", 300, {26, 130, 390, 900, 1100, 1275}, 200, 7, 32},
      {"Grisholm Avenue", 320, {28, 150, 450, 1000, 1200, 1400}, 200, 7, 34},
      {"Cinder Line", 200, {0, 25, 50, 100, 200, 0}, 0, 10, 35},
      {"Quorrel Place", 350, {35, 175, 500, 1100, 1300, 1500}, 200, 8, 37},
      {"CrownMere", 400, {50, 200, 600, 1400, 1700, 2000}, 200, 8, 39},
  };
  const auto props = MakePropertyTable();
  ASSERT_EQ(props.size(), static_cast<std::size_t>(kNumProps));
  // The table is indexed from 1, so row `i - 1` of the array matches property `i`.
  for (int i = 1; i <= kNumProps; ++i) {
    const auto& row = rows[i - 1];
    const PropertyRec& prop = props(i);
    EXPECT_EQ(prop.Name, row.name) << i;
    EXPECT_EQ(prop.Price, row.price) << i;
    EXPECT_EQ(prop.Rent, row.rent) << i;
    EXPECT_EQ(prop.HouseCost, row.houseCost) << i;
    EXPECT_EQ(prop.Group, row.group) << i;
    EXPECT_EQ(prop.Pos, row.space) << i;
    // A freshly made table has no owners; 0 stands for the bank.
    EXPECT_EQ(prop.Owner, 0) << i;
  }
}

TEST(Board, SpacesMapToPropertiesOnlyWhereThereIsOne) {
  const auto props = MakePropertyTable();
  EXPECT_EQ(FindPropertyAt(props, 1), 1);
  // Space 39, the last on the board, holds property 28, the last row of the table.
  EXPECT_EQ(FindPropertyAt(props, 39), 28);
  // Every unowned kind of space is listed, plus 40, one past the highest space in the table.
  for (Integer space : {0, 2, 4, 7, 10, 17, 20, 22, 30, 33, 36, 38, 40}) {
    EXPECT_EQ(FindPropertyAt(props, space), 0) << space;
    EXPECT_NE(KindOfSpace(space), SpaceKind::Property) << space;
  }
}

TEST(Board, GroupSizes) {
  const auto props = MakePropertyTable();
  // Slot 0 is a placeholder because groups start at 1. Groups 1–8 are streets, 9 is the two
  // utilities and 10 is the four railroads.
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
  // The mortgage is half the price, and redemption adds 10% with the fraction dropped. For
  // example, $150 mortgages for 75 and redeems for 82 (82.5), and $350 gives 175 and 192.
  for (const auto& c : cases) {
    PropertyRec prop;
    prop.Price = c.price;
    EXPECT_EQ(MortgageValue(prop), c.mortgage) << c.price;
    EXPECT_EQ(RedemptionPrice(prop), c.redemption) << c.price;
  }
}

TEST(Board, CardFileNamesFollowTheNamingRule) {
  const auto props = MakePropertyTable();
  // Expected names take the first five characters of the name plus ".gif". Railroads instead use
  // "RR_" plus two characters, so "K. & V. Railroad" gives "RR_K..gif".
  const char* expected[] = {"Dovre.gif", "Quenb.gif", "RR_Ta.gif", "Vinta.gif", "Ebrin.gif", "Prade.gif", "St. B.gif",
                            "Elect.gif", "Wyndl.gif", "Carro.gif", "RR_Os.gif", "St. K.gif", "Morra.gif", "Zenle.gif",
                            "Ostri.gif", "Bello.gif", "Faldo.gif", "RR_K..gif", "Rimsb.gif", "Pelva.gif", "Water.gif",
                            "Torvi.gif", "Delma.gif", "Upper.gif", "Grish.gif", "RR_Ci.gif", "Quorr.gif", "Crown.gif"};
  for (int i = 1; i <= kNumProps; ++i) EXPECT_EQ(CardFileName(props(i)), expected[i - 1]);
}

TEST(Numbers, CheckedArithmeticRefusesWhatDoesNotFit) {
  // The values show `Integer` tops out at 32767: 32692 + 75 lands exactly on it, while 32693 + 75
  // is one over and is refused.
  EXPECT_EQ(CheckedAdd<Integer>(Integer{32692}, 75), Integer{32767});
  EXPECT_FALSE(CheckedAdd<Integer>(Integer{32693}, 75));
  // `Long` tops out at 2147483647, so adding 200 to 2147483600 and taking 2 from -2147483647 both
  // fall outside.
  EXPECT_FALSE(CheckedAdd<Long>(Long{2147483600}, 200));
  EXPECT_FALSE(CheckedSub<Long>(Long{-2147483647}, 2));
  // 1000 × 40 = 40000 exceeds the `Integer` limit, the same value `CheckedNarrow` refuses next.
  EXPECT_FALSE(CheckedMul<Integer>(Integer{1000}, 40));
  EXPECT_FALSE(CheckedNarrow<Integer>(40000));
}

TEST(NumbersDeathTest, OneBasedTablesRefuseIndexZeroAndPastTheEnd) {
  OneBased<int> table(3);
  // Both 0 and `size() + 1` must abort, with a message naming the valid range.
  EXPECT_DEATH(table(0), "outside 1..3");
  EXPECT_DEATH(table(4), "outside 1..3");
}

// A saved game rolls on exactly as the game it was saved from: the dice are a value.
TEST(Random, DiceRestoredFromTheirStateRollOnAsTheOriginal) {
  GameDice original(7);
  // Five draws move the generator past its seed, so the match below depends on the restored state
  // rather than on both generators starting alike.
  for (int i = 0; i < 5; ++i) original.Next();
  // A different seed makes sure `Restore` overwrites everything the seed set.
  GameDice resumed(99);
  ASSERT_TRUE(resumed.Restore(original.Saved()));
  for (int i = 0; i < 20; ++i) ASSERT_EQ(resumed.Next(), original.Next());
  EXPECT_FALSE(resumed.Restore(GameDice::State{}));  // the state the generator never leaves
}

TEST(Random, ValuesStayInTheUnitIntervalAndFacesInRange) {
  GameDice random(GameDice::FreshSeed());
  int seen[7] = {};
  for (int i = 0; i < 10000; ++i) {
    const double r = random.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    const int face = RandomUpTo(random, 6);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    ++seen[face];
  }
  // 10000 rolls give about 1667 per face; 1400 leaves room for chance while still catching a face
  // that is missing or rarely drawn.
  for (int face = 1; face <= 6; ++face) EXPECT_GT(seen[face], 1400) << face;  // about 1,667 each
}

}  // namespace
}  // namespace deedhold
