/*
 * Tells a UI test whether the window for the decision now waiting in a game has opened, so the
 * test can wait for the table to catch up before it acts on that window.
 */
#pragma once

#include <QMessageBox>

#include "engine/GameState.h"
#include "tests/support/Controls.h"
#include "ui/dialogs/frmAuction.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/dialogs/frmFindMoney.h"
#include "ui/dialogs/frmIncomeTax.h"
#include "ui/dialogs/frmPayJail.h"
#include "ui/dialogs/frmTradeOffer.h"

namespace deedhold::testing {

// The window the decision waiting in `game` asks for shows, or it asks for none (the dice).
inline bool DecisionWindowShown(const GameState& game) {
  switch (game.Waiting.Kind) {
    case Decision::Offer: return Shown<ui::frmBuyProp>() != nullptr;
    case Decision::Auction: return Shown<ui::frmAuction>() != nullptr;
    case Decision::IncomeTax: return Shown<ui::frmIncomeTax>() != nullptr;
    case Decision::JailChoice: return Shown<ui::frmPayJail>() != nullptr;
    case Decision::RaiseMoney: return Shown<ui::frmFindMoney>() != nullptr;
    case Decision::TradeAnswer: return Shown<ui::frmTradeOffer>() != nullptr;
    // A notice and the end of the game both ask through a plain message box, so either kind is
    // satisfied by any shown message box.
    case Decision::Notice:
    case Decision::GameOver: return Shown<QMessageBox>() != nullptr;
    case Decision::Roll:
    case Decision::None:
    case Decision::NoGame: break;
  }
  // The dice, no decision and no game ask through no window, so they count as shown at once.
  return true;
}

}  // namespace deedhold::testing
