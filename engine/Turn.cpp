// The turn: dice, doubles and jail, moving the token, passing play on.
#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

void modDeedhold::RollAndMove() {
  Take(Decision::Roll);
  // The stars are hidden first and shown again at the end, only if this roll leaves a doubles run.
  table_.ShowDoublesStars(false);
  const int die1 = RandomUpTo(random_, 6);
  const int die2 = RandomUpTo(random_, 6);
  table_.DiceRolled(die1, die2);
  DiceTotal = static_cast<Integer>(die1 + die2);
  const bool doubles = die1 == die2;

  PlayerRec& player = Players(CurPlayer);
  bool hold = false;
  if (player.Pos == kJailCell) {
    // Doubles free the prisoner and count as the first of a run; the token then moves by the roll.
    if (doubles) {
      DoublesCount = 1;
      RolledDoubles = true;
      player.Pos = kJailCorner;
      AddMarquee(texts::OutOfJailByDoubles(player.Name));
    } else {
      ++player.JailTurns;
      hold = true;
      // After the set number of failed turns the player moves to the corner, but `hold` stays set,
      // so the token does not move on this roll.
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

  PlaceToken(CurPlayer);
  table_.ShowDoublesStars(RolledDoubles);
  if (hold) {
    EndTurn(false);
    return;
  }
  AdvanceToken();
  ResolveLanding();
}

void modDeedhold::AdvanceToken() {
  for (int step = 0; step < DiceTotal; ++step) {
    PlayerRec& player = Players(CurPlayer);
    // The token moves one space at a time; from the last space it wraps to 0 and collects
    // kGoSalary. The message appears only when CreditPlayer returns true.
    if (player.Pos >= kNumSpaces - 1) {
      player.Pos = 0;
      if (CreditPlayer(CurPlayer, kGoSalary)) {
        AddMarquee(texts::PassedGo(player.Name));
      }
    } else {
      ++player.Pos;
    }
    table_.MoveToken(CurPlayer, player.Pos, TokenMove::Step);
  }
}

void modDeedhold::PlaceToken(PlayerIndex player) {
  const PlayerRec& p = Players(player);
  table_.MoveToken(player, p.Pos, TokenMove::Put);
}

void modDeedhold::PlaceAllTokens() {
  for (PlayerIndex i = 1; i <= kMaxPlayers; ++i) {
    // Slots above NumPlayers up to kMaxPlayers have their tokens hidden.
    if (i > NumPlayers) {
      table_.SetUpToken(i, false);
      continue;
    }
    table_.SetUpToken(i, true);
    PlaceToken(i);
  }
}

void modDeedhold::EndTurn(bool stay) {
  // Bankruptcy shrinks the turn order, so the search runs over the slots that remain.
  SlotIndex slot = SlotOf(*this, CurPlayer);
  // Play passes to the next slot, wrapping from the last to 1: with four slots, slot 4 goes to
  // slot 1.
  if (!stay) slot = slot >= static_cast<Integer>(TurnOrder.size()) ? 1 : slot + 1;
  ShowTurn(slot);
}

void modDeedhold::ShowTurn(SlotIndex slot) {
  if (!TurnOrder.contains(slot)) return;
  const CheckOnExit check(*this);
  CurPlayer = TurnOrder(slot);
  table_.ShowTurnPanel();
  // A player in the cell is first asked how to leave jail; any other player rolls.
  Await(Players(CurPlayer).Pos == kJailCell ? Decision::JailChoice : Decision::Roll, CurPlayer);
}

void modDeedhold::ResumeTurn() {
  table_.ShowTurnPanel();
  Await(Decision::Roll, CurPlayer);
}

void modDeedhold::ChooseJail(JailChoice choice) {
  Take(Decision::JailChoice);
  if (choice == JailChoice::TryDoubles) {
    ResumeTurn();
    return;
  }
  // The player leaves jail at once, whether the fee is paid now or owed.
  Players(CurPlayer).Pos = kJailCorner;
  PlaceToken(CurPlayer);
  // The fee goes through Charge as a debt to the bank.
  Charge(PendingDebt{DebtReason::JailFee, kJailFee, CurPlayer, kToBank, 0});
}

}  // namespace deedhold
