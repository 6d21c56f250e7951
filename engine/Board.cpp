/*
 * Holds the fixed board: a table of the 28 properties in board order, the kind of every space,
 * lookups by space and by colour group, and the sums derived from a printed price.
 */
#include "engine/Board.h"

namespace deedhold {

namespace {

// One printed deed; houseCost is 0 for railroads and utilities, and space is its place on the
// ring.
struct PropertyRow {
  const char* name;
  Integer price;
  std::array<Integer, 6> rent;
  Integer houseCost;
  Long group;
  Integer space;
};

// Row order fixes each property's one-based index: Dovrel Avenue is 1 and Tarrow Railroad is 3.
// For railroads and utilities, the rent column is the number of them the owner holds.
constexpr std::array<PropertyRow, kNumProps> kPropertyTable{{
    {"Dovrel Avenue", 60, {2, 10, 30, 90, 160, 250}, 50, 1, 1},
    {"Quenby Avenue", 60, {4, 20, 60, 180, 320, 450}, 50, 1, 3},
    {"Tarrow Railroad", 200, {0, 25, 50, 100, 200, 0}, 0, kRailroads, 5},
    {"Vintal Avenue", 100, {6, 30, 90, 270, 400, 550}, 50, 2, 6},
    {"Ebrin Avenue", 100, {6, 30, 90, 270, 400, 550}, 50, 2, 8},
    {"Pradel Avenue", 120, {8, 40, 100, 300, 450, 600}, 50, 2, 9},
    {"St. Berrin Place", 140, {10, 50, 150, 450, 625, 750}, 100, 3, 11},
    {"Electric Company", 150, {0, 4, 10, 0, 0, 0}, 0, kUtilities, 12},
    {"Wyndle Avenue", 140, {10, 50, 150, 450, 625, 750}, 100, 3, 13},
    {"Carrow Avenue", 160, {12, 60, 180, 500, 700, 900}, 100, 3, 14},
    {"Ostley Railroad", 200, {0, 25, 50, 100, 200, 0}, 0, kRailroads, 15},
    {"St. Kelvar Place", 180, {14, 70, 200, 550, 750, 950}, 100, 4, 16},
    {"Morrant Avenue", 180, {14, 70, 200, 550, 750, 950}, 100, 4, 18},
    {"Zenley Avenue", 200, {16, 80, 220, 600, 800, 1000}, 100, 4, 19},
    {"Ostrid Avenue", 220, {18, 90, 250, 700, 875, 1050}, 150, 5, 21},
    {"Bellomy Avenue", 220, {18, 90, 250, 700, 875, 1050}, 150, 5, 23},
    {"Faldor Avenue", 240, {20, 100, 300, 750, 925, 1100}, 150, 5, 24},
    {"K. & V. Railroad", 200, {0, 25, 50, 100, 200, 0}, 0, kRailroads, 25},
    {"Rimsby Avenue", 260, {22, 110, 330, 800, 975, 1150}, 150, 6, 26},
    {"Pelvane Avenue", 260, {22, 110, 330, 800, 975, 1150}, 150, 6, 27},
    {"Water Works", 150, {0, 4, 10, 0, 0, 0}, 0, kUtilities, 28},
    {"Torvick Gardens", 280, {24, 120, 360, 850, 1025, 1200}, 150, 6, 29},
    {"Delmare Avenue", 300, {26, 130, 390, 900, 1100, 1275}, 200, 7, 31},
    {"Upper Wendel Avenue", 300, {26, 130, 390, 900, 1100, 1275}, 200, 7, 32},
    {"Grisholm Avenue", 320, {28, 150, 450, 1000, 1200, 1400}, 200, 7, 34},
    {"Cinder Line", 200, {0, 25, 50, 100, 200, 0}, 0, kRailroads, 35},
    {"Quorrel Place", 350, {35, 175, 500, 1100, 1300, 1500}, 200, 8, 37},
    {"CrownMere", 400, {50, 200, 600, 1400, 1700, 2000}, 200, 8, 39},
}};

}  // namespace

// Only the listed spaces are special; any other, such as 5, is a property, and kJailCell, 40, lies
// off the ring.
SpaceKind KindOfSpace(SpaceIndex space) {
  switch (static_cast<Integer>(space)) {
    case 0: return SpaceKind::Go;
    case 2: case 17: case 33: return SpaceKind::Chest;
    case 7: case 22: case 36: return SpaceKind::Chance;
    case 4: return SpaceKind::IncomeTax;
    case kJailCorner: return SpaceKind::JailCorner;
    case 20: return SpaceKind::FreeParking;
    case 30: return SpaceKind::GoToJail;
    case 38: return SpaceKind::LuxuryTax;
    case kJailCell: return SpaceKind::JailCell;
    default: return SpaceKind::Property;
  }
}

PropertyTable MakePropertyTable() {
  PropertyTable props;
  for (const PropertyRow& row : kPropertyTable) {
    // Every property starts with owner 0, the bank.
    props.push_back(PropertyRec{row.name, row.price, row.rent, row.houseCost, row.group, 0, row.space});
  }
  return props;
}

PropIndex FindPropertyAt(const PropertyTable& props, SpaceIndex space) {
  // A linear search over the table; spaces without a property, kJailCell among them, give 0.
  for (PropIndex i = 1; i <= static_cast<Integer>(props.size()); ++i) {
    if (props(i).Pos == space) return i;
  }
  return 0;
}

std::vector<PropIndex> GroupMembers(const PropertyTable& props, Long group) {
  std::vector<PropIndex> members;
  // Group 3 gives {7, 9, 10}; an unknown group gives an empty list.
  for (PropIndex i = 1; i <= static_cast<Integer>(props.size()); ++i) {
    if (props(i).Group == group) members.push_back(i);
  }
  return members;
}

int GroupSizeForDeedhold(Long group) { return group == 1 || group == 8 ? 2 : 3; }

bool IsStreet(const PropertyRec& prop) { return prop.Group >= 1 && prop.Group <= 8; }

Integer MortgageValue(const PropertyRec& prop) { return static_cast<Integer>(prop.Price / 2); }

// A price of 150 gives a mortgage value of 75, then 75 * 11 / 10 = 825 / 10 = 82, the half
// dropped.
Integer RedemptionPrice(const PropertyRec& prop) {
  // Whole-number form of value * 1.1 rounded down, free of floating-point surprises.
  return static_cast<Integer>(MortgageValue(prop) * 11 / 10);
}

// A house costing 50 sells back for 25; railroads and utilities, costing 0, give 0.
Integer BuildingSaleValue(const PropertyRec& prop) { return static_cast<Integer>(prop.HouseCost / 2); }

std::string CardFileName(const PropertyRec& prop) {
  // Railroad cards take "RR_" and the first two letters of the name, other cards the first five:
  // "Dovrel Avenue" gives "Dovre.gif".
  if (prop.Group == kRailroads) return "RR_" + prop.Name.substr(0, 2) + ".gif";
  return prop.Name.substr(0, 5) + ".gif";
}

// n = 3 gives "Icon3.gif".
std::string TokenFileName(Long n) { return "Icon" + std::to_string(n) + ".gif"; }

}  // namespace deedhold
