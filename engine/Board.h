#pragma once

#include <array>
#include <string>

#include "engine/Numbers.h"

namespace deedhold {

inline constexpr int kNumProps = 28;
inline constexpr int kNumSpaces = 40;   // spaces 0..39 of the ring
inline constexpr SpaceIndex kJailCell = 40;  // the cell off the ring where jailed players sit
inline constexpr SpaceIndex kJailCorner = 10;
inline constexpr int kMaxPlayers = 8;
inline constexpr Long kStartingCash = 1500;
inline constexpr Long kGoSalary = 200;
inline constexpr Integer kLuxuryTax = 75;
inline constexpr Integer kFlatIncomeTax = 200;
inline constexpr Integer kJailFee = 50;
inline constexpr Integer kJailTurnsToRelease = 3;  // failed rolls in jail before the player walks out
inline constexpr Integer kDoublesToJail = 3;       // doubles in a row that send the player to jail

inline constexpr Integer kMaxHouses = 4;
inline constexpr Integer kHotel = 5;  // the value of Houses for a hotel

// A count of buildings the rent table has a column for.
inline constexpr bool IsBuildingCount(Integer houses) { return houses >= 0 && houses <= kHotel; }

inline constexpr Long kUtilities = 9;
inline constexpr Long kRailroads = 10;

struct PropertyRec {
  std::string Name;
  Integer Price = 0;
  std::array<Integer, 6> Rent{};  // streets: by houses; railroads/utilities: by how many the owner holds
  Integer HouseCost = 0;
  Long Group = 0;     // 1..8 colour groups, 9 utilities, 10 railroads
  PlayerIndex Owner = 0;  // 0: the bank
  SpaceIndex Pos = 0;
  bool operator==(const PropertyRec&) const = default;
};

struct OwnedRec {
  std::string Name;
  Integer Houses = 0;  // 0..kMaxHouses, or kHotel
  PropIndex PropNum = 0;
  bool Mortgaged = false;
  bool operator==(const OwnedRec&) const = default;
};

struct PlayerRec {
  std::string Name;
  Long IconNum = 1;  // 1..8 built-in picture, kCustomIcon for IconFile
  std::string IconFile;
  OneBased<OwnedRec, EntryIndex> Owned;
  Integer NumOwned = 0;
  Long Cash = 0;
  SpaceIndex Pos = 0;  // 0..39, or kJailCell
  Integer JailTurns = -1;
  bool Computer = false;  // the seat is played by the computer's strategy
  // Out of the game for good: the player went bankrupt and holds no turn slot.
  bool Bankrupt = false;
  bool operator==(const PlayerRec&) const = default;
};

inline constexpr Long kCustomIcon = 99;

enum class SpaceKind { Property, Go, Chest, Chance, IncomeTax, JailCorner, FreeParking, GoToJail, LuxuryTax, JailCell };

SpaceKind KindOfSpace(SpaceIndex space);

// The property table as the board prints it, indices 1..28, all owned by the bank.
using PropertyTable = OneBased<PropertyRec, PropIndex>;
PropertyTable MakePropertyTable();

// Index of the property on `space`, or 0 when the space holds none.
PropIndex FindPropertyAt(const PropertyTable& props, SpaceIndex space);

// Numbers of the properties of `group`, in board order.
std::vector<PropIndex> GroupMembers(const PropertyTable& props, Long group);

// Members needed for a complete group: two for groups 1 and 8, three otherwise.
int GroupSizeForDeedhold(Long group);

bool IsStreet(const PropertyRec& prop);

// Half the printed price, fraction dropped.
Integer MortgageValue(const PropertyRec& prop);
// The mortgage value plus 10 %, fraction dropped.
Integer RedemptionPrice(const PropertyRec& prop);
// What the bank pays back for a house or a hotel: half its cost.
Integer BuildingSaleValue(const PropertyRec& prop);

// File name of the property's card picture inside the folder kCardFolder.
std::string CardFileName(const PropertyRec& prop);
inline constexpr const char* kCardFolder = "Props";
// File name of built-in token picture n (1..8).
std::string TokenFileName(Long n);

}  // namespace deedhold
