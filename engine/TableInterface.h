#pragma once

#include <string>

#include "engine/Numbers.h"

namespace deedhold {

enum class IncomeTaxChoice { TenPercent, Flat };
enum class JailChoice { PayFee, TryDoubles };

struct TokenOffset {
  Integer dx = 0;
  Integer dy = 0;
};

// Everything the rules need of the screen. The main window implements it; tests use a
// recording fake. Modal questions return the player's answer and the engine acts on it
// after the window has closed; non-blocking windows return at once and call back into
// the engine from their buttons.
class TableInterface {
 public:
  virtual ~TableInterface() = default;

  // Dice: show `face` (1..6) on die 1 or 2; show or hide both doubles stars.
  virtual void ShowDieFace(int die, int face) = 0;
  virtual void ShowDoublesStars(bool shown) = 0;

  // Tokens. The offset of a player's token from the top-left of a space marker, in twips,
  // measured from the token's starting place on the window.
  virtual TokenOffset MeasureTokenOffset(Integer player) = 0;
  // Shows or hides token `player`; a shown token takes its picture and tool tip from the
  // player's record.
  virtual void SetUpToken(Integer player, bool shown) = 0;
  // Puts the token on the marker of `space` (0..40) plus the offset.
  virtual void MoveToken(Integer player, Integer space, Integer dx, Integer dy) = 0;

  // Waits `milliseconds` (0: none) while window events keep flowing. False means the
  // program is closing: the engine then abandons the roll at once.
  virtual bool Pause(int milliseconds) = 0;

  // Refreshes the turn panel (caption, picture, position text, pot) and the player panel.
  virtual void ShowTurnPanel() = 0;
  // Refreshes the player panel alone: within a turn, what its buttons may do has changed
  // (the dice began to roll, or the token stopped where a window waits).
  virtual void RefreshPlayerPanel() = 0;

  // A message joined the message line's queue: a still line starts moving at once.
  virtual void MarqueeWaiting() = 0;

  // A modal box titled "Deedhold" with an OK button.
  virtual void ShowNotice(const std::string& text) = 0;

  // Non-blocking purchase offer of OfferProp to OfferPlayer; its buttons call
  // BuyOffer or DeclineOffer.
  virtual void ShowOffer() = 0;
  // Modal auction of the game's CurrentAuction; returns once the auction has ended.
  virtual void RunAuction() = 0;
  // Modal income tax question for CurPlayer.
  virtual IncomeTaxChoice AskIncomeTax() = 0;
  // Modal jail question for CurPlayer; closing the window means TryDoubles.
  virtual JailChoice AskJailChoice() = 0;
  // Non-blocking raise-money window for the game's Debt; its buttons call PayDebt or
  // DeclareBankruptcy.
  virtual void ShowFindMoney() = 0;
  // Modal answer window of the game's ProposedTrade for its partner; returns at once, and its
  // buttons call AcceptTrade or DeclineTrade.
  virtual void ShowTradeOffer() = 0;
};

}  // namespace deedhold
