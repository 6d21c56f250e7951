#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdlib>

#include "engine/Game.h"
#include "saves/SaveFormat.h"
#include "tests/support/Arrange.h"
#include "tests/support/FakeTable.h"
#include "tests/support/PlayedMoves.h"

// Saved games for the tests: a small position with buildings and a mortgage, a finished and
// a late game, and edits of a file's values by their place in it.
namespace deedhold::testing {

// The stamps every test save carries.
inline saves::SaveStamps TestStamps() {
  return {QDateTime(QDate(2026, 12, 1), QTime(20, 0), Qt::UTC),
          QDateTime(QDate(2026, 12, 2), QTime(21, 30), Qt::UTC)};
}

// A game set up directly for a test, with its history: the arranged position is its start,
// and the moves a test plays on it through `played` are its moves.
struct ArrangedGame {
  // The dice's state the saves carry; the arranged games roll scripted dice, and their
  // moves roll none, so their history replays with any dice.
  static GameDice::State Dice() { return GameDice(2026).Saved(); }

  // The game as its file holds it.
  saves::SavedGame Saved() const {
    return {game.State(), Dice(), TableState{true, true, true, table.MarqueeText}, played.Start(), Dice(), played.Moves()};
  }

  FakeTable table;
  ScriptedRandom random;
  modDeedhold game{table, random};
  PlayedMoves played;
};

// Ann, Ben and Cleo, Ann to roll. Ann has bought a house on each street of the first colour
// group, the two moves of the game since its start; Ben has mortgaged the railroad he owns;
// a message waits on the line.
struct SmallGame : ArrangedGame {
  SmallGame() {
    game.InitBoard();
    game.NewGame({{"Ann", 1, ""}, {"Ben", 2, ""}, {"Cleo", kCustomIcon, "/pictures/cleo.gif"}}, {1, 2, 3});
    ArrangeOwner(game, 1, 1);
    ArrangeOwner(game, 1, 2);
    ArrangeCash(game, 1, kStartingCash + game.Props(1).HouseCost + game.Props(2).HouseCost);
    ArrangeOwner(game, 2, 3);
    ArrangeMortgage(game, 2, 1);
    played.Begin(game.State(), Dice());
    for (EntryIndex entry : {EntryIndex(1), EntryIndex(2)}) {
      if (!played.Apply(game, BuildMove(BuildingAction::BuyHouse, 1, entry)).empty()) std::abort();
    }
    game.AddMarquee("Ann rolls doubles!");
  }
};

// A game of Ann and Ben that Ben has won: Ann could not pay the luxury tax, and gave up.
struct FinishedGame : ArrangedGame {
  FinishedGame() {
    game.InitBoard();
    game.NewGame({{"Ann", 1, ""}, {"Ben", 2, ""}}, {1, 2});
    ArrangeCash(game, 1, 0);
    game.Charge({DebtReason::LuxuryTax, kLuxuryTax, 1, kToBank, 0});
    played.Begin(game.State(), Dice());
    if (!played.Apply(game, Answer(MoveKind::Bankruptcy, 1)).empty()) std::abort();
  }
};

// Late in a game of eight: every property owned, each colour group built up evenly to
// three or four houses or hotels, railroads and utilities partly mortgaged, the pot full
// and a long queue of messages waiting for the line. Its start is the position itself.
struct LateGame : ArrangedGame {
  LateGame() {
    game.InitBoard();
    std::vector<PlayerSetup> players;
    std::vector<Integer> order;
    for (Integer player = 1; player <= kMaxPlayers; ++player) {
      players.push_back({"Player " + std::to_string(player) + " Name", player, ""});
      order.push_back(static_cast<Integer>(kMaxPlayers + 1 - player));
    }
    game.NewGame(players, order);
    for (Integer prop = 1; prop <= kNumProps; ++prop) {
      const Long group = game.Props(prop).Group;
      ArrangeOwner(game, static_cast<Integer>(group <= kMaxPlayers ? group : 1 + prop % kMaxPlayers), prop);
    }
    for (Integer player = 1; player <= kMaxPlayers; ++player) {
      PlayerRec& owner = game.Players(player);
      for (Integer entry = 1; entry <= owner.NumOwned; ++entry) {
        if (IsStreet(game.Props(owner.Owned(entry).PropNum))) {
          owner.Owned(entry).Houses = static_cast<Integer>(3 + player % 3);
        } else if (entry % 2 == 0) {
          ArrangeMortgage(game, player, entry);
        }
      }
    }
    ArrangePot(game, 1250);
    for (int message = 0; message < 40; ++message) {
      game.AddMarquee("Player 3 Name pays $" + std::to_string(message * 25) + " rent to Player 5 Name.");
    }
    played.Begin(game.State(), Dice());
  }
};

// The games the kill test's child writes in turn: the small game with a message queue of
// `index` repeated messages, so that the files differ in their bytes and in their length.
inline constexpr int kKillTestGames = 16;
inline saves::SavedGame KillTestGame(int index) {
  SmallGame small;
  for (int message = 0; message < index * 8; ++message) small.game.AddMarquee("Ben pays $" + std::to_string(message) + " rent.");
  return small.Saved();
}

// The value at `place` ("players/1/cash", lists counted from 1) of a save's JSON set to
// `value`; an undefined value removes it.
inline QJsonObject Edited(QJsonObject root, const QString& place, const QJsonValue& value) {
  const auto edit = [&value](const auto& self, QJsonValue node, QStringList keys) -> QJsonValue {
    const QString key = keys.takeFirst();
    if (node.isArray()) {
      QJsonArray list = node.toArray();
      const int at = key.toInt() - 1;
      if (keys.isEmpty() && value.isUndefined()) {
        list.removeAt(at);
      } else if (keys.isEmpty()) {
        list.replace(at, value);
      } else {
        list.replace(at, self(self, list.at(at), keys));
      }
      return list;
    }
    QJsonObject record = node.toObject();
    if (keys.isEmpty() && value.isUndefined()) {
      record.remove(key);
    } else if (keys.isEmpty()) {
      record.insert(key, value);
    } else {
      record.insert(key, self(self, record.value(key), keys));
    }
    return record;
  };
  return edit(edit, root, place.split(QLatin1Char('/'))).toObject();
}

inline QJsonObject AsJson(const QByteArray& save) { return QJsonDocument::fromJson(save).object(); }
inline QByteArray AsBytes(const QJsonObject& root) { return QJsonDocument(root).toJson(); }

}  // namespace deedhold::testing
