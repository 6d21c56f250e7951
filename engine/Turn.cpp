// The turn: dice, doubles and jail, moving the token, passing play on.
#include <array>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

namespace {
constexpr std::array<int, 5> kDiceAnimationPauses{20, 60, 100, 140, 180};
constexpr int kMovePause = 200;
}  // namespace

void modDeedhold::ClickDice() {
  if (TurnState != kWaitingForDice || Winner != 0 || ProposedTrade) return;
  TurnState = kDiceRolling;
  table_.RefreshPlayerPanel();  // nothing is built or sold while the dice roll
  RollAndMove();
}

void modDeedhold::RollAndMove() {
  random_.Reseed();
  table_.ShowDoublesStars(false);
  if (OptDiceAnim) {
    for (int pause : kDiceAnimationPauses) {
      table_.ShowDieFace(1, RandomUpTo(random_, 6));
      table_.ShowDieFace(2, RandomUpTo(random_, 6));
      if (!table_.Pause(pause)) return;
    }
  }
  const int die1 = RandomUpTo(random_, 6);
  table_.ShowDieFace(1, die1);
  const int die2 = RandomUpTo(random_, 6);
  table_.ShowDieFace(2, die2);
  DiceTotal = static_cast<Integer>(die1 + die2);
  const bool doubles = die1 == die2;

  PlayerRec& player = Players(CurPlayer);
  bool hold = false;
  if (player.Pos == kJailCell) {
    if (doubles) {
      DoublesCount = 1;
      RolledDoubles = true;
      player.Pos = kJailCorner;
      AddMarquee(texts::OutOfJailByDoubles(player.Name));
    } else {
      ++player.JailTurns;
      hold = true;
      if (player.JailTurns == kJailTurnsToRelease) {
        player.Pos = kJailCorner;
        AddMarquee(texts::OutOfJailAfterTurns(player.Name));
      } else {
        AddMarquee(texts::StillInJail(player.Name));
      }
    }
  } else if (!doubles) {
    RolledDoubles = false;
    DoublesCount = 0;
  } else if (!RolledDoubles) {
    DoublesCount = 1;
    RolledDoubles = true;
    AddMarquee(texts::RollsDoubles(player.Name));
  } else if (++DoublesCount == kDoublesToJail) {
    player.Pos = kJailCell;
    player.JailTurns = 0;
    AddMarquee(texts::SentToJailForDoubles(player.Name));
    DoublesCount = 0;
    RolledDoubles = false;
    hold = true;
  } else {
    RolledDoubles = true;
    AddMarquee(texts::DoublesInARow(player.Name, DoublesCount));
  }

  PlaceToken(CurPlayer, false, false, false);
  table_.ShowDoublesStars(RolledDoubles);
  if (hold) {
    EndTurn(false);
    return;
  }
  TurnState = kTokenMoving;
  if (!AdvanceToken()) return;
  TurnState = kResolvingLanding;
  ResolveLanding();
}

bool modDeedhold::AdvanceToken() {
  for (int step = 0; step < DiceTotal; ++step) {
    PlayerRec& player = Players(CurPlayer);
    if (player.Pos >= kNumSpaces - 1) {
      player.Pos = 0;
      if (CreditPlayer(CurPlayer, kGoSalary)) {
        AddMarquee(texts::PassedGo(player.Name));
      }
    } else {
      ++player.Pos;
    }
    PlaceToken(CurPlayer, false, false, false);
    if (!table_.Pause(OptMoveAnim ? kMovePause : 0)) return false;
  }
  return true;
}

void modDeedhold::PlaceToken(Integer player, bool allPlayers, bool measureOffsets, bool loadIcons) {
  if (!allPlayers) {
    const PlayerRec& p = Players(player);
    table_.MoveToken(player, p.Pos, p.TokenDX, p.TokenDY);
    return;
  }
  for (Integer i = 1; i <= kMaxPlayers; ++i) {
    if (i > NumPlayers) {
      table_.SetUpToken(i, false);
      continue;
    }
    if (measureOffsets) {
      const TokenOffset offset = table_.MeasureTokenOffset(i);
      Players(i).TokenDX = offset.dx;
      Players(i).TokenDY = offset.dy;
    }
    if (loadIcons) table_.SetUpToken(i, true);
    PlaceToken(i, false, false, false);
  }
}

int modDeedhold::SlotOf(Integer player) const {
  for (std::size_t slot = 1; slot <= TurnOrder.size(); ++slot) {
    if (TurnOrder(static_cast<long>(slot)) == player) return static_cast<int>(slot);
  }
  return 0;
}

void modDeedhold::EndTurn(bool stay) {
  if (Winner != 0) return;
  // Bankruptcy shrinks the turn order, so the search runs over the slots that remain.
  int slot = SlotOf(CurPlayer);
  if (slot == 0) slot = 1;  // never expected: the current player always holds a slot
  if (!stay) slot = slot >= static_cast<int>(TurnOrder.size()) ? 1 : slot + 1;
  ShowTurn(static_cast<Integer>(slot));
}

}  // namespace deedhold
