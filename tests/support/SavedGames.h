#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "engine/Game.h"
#include "saves/SaveFormat.h"
#include "tests/support/Arrange.h"
#include "tests/support/FakeTable.h"

// Saved games for the tests: a small position with buildings and a mortgage, and edits of
// a file's values by their place in it.
namespace deedhold::testing {

// The stamps every test save carries.
inline saves::SaveStamps TestStamps() {
  return {QDateTime(QDate(2026, 12, 1), QTime(20, 0), Qt::UTC),
          QDateTime(QDate(2026, 12, 2), QTime(21, 30), Qt::UTC)};
}

// Ann, Ben and Cleo, Ann to roll. Ann owns the first colour group with a house on each
// street; Ben has mortgaged the railroad he owns; a message waits on the line.
struct SmallGame {
  SmallGame() {
    game.InitBoard();
    game.NewGame({{"Ann", 1, ""}, {"Ben", 2, ""}, {"Cleo", kCustomIcon, "/pictures/cleo.gif"}}, {1, 2, 3});
    ArrangeOwner(game, 1, 1);
    ArrangeOwner(game, 1, 2);
    game.Players(1).Owned(1).Houses = 1;
    game.Players(1).Owned(2).Houses = 1;
    ArrangeOwner(game, 2, 3);
    game.Mortgage(2, 1);
    game.AddMarquee("Ann rolls doubles!");
  }
  FakeTable table;
  ScriptedRandom random;
  modDeedhold game{table, random};
};

// A game of Ann and Ben that Ben has won: Ann could not pay the luxury tax.
struct FinishedGame {
  FinishedGame() {
    game.InitBoard();
    game.NewGame({{"Ann", 1, ""}, {"Ben", 2, ""}}, {1, 2});
    ArrangeCash(game, 1, 0);
    game.Charge({DebtReason::LuxuryTax, kLuxuryTax, 1, kToBank, 0});
    game.DeclareBankruptcy();
  }
  FakeTable table;
  ScriptedRandom random;
  modDeedhold game{table, random};
};

// Late in a game of eight: every property owned, each colour group built up evenly to
// three or four houses or hotels, railroads and utilities partly mortgaged, the pot full
// and a long queue of messages waiting for the line.
struct LateGame {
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
          game.Mortgage(player, entry);
        }
      }
    }
    ArrangePot(game, 1250);
    for (int message = 0; message < 40; ++message) {
      game.AddMarquee("Player 3 Name pays $" + std::to_string(message * 25) + " rent to Player 5 Name.");
    }
  }
  FakeTable table;
  ScriptedRandom random;
  modDeedhold game{table, random};
};

// The states the kill test's child writes in turn: the small game with a message queue of
// `index` repeated messages, so that the files differ in their bytes and in their length.
inline constexpr int kKillTestStates = 16;
inline GameState KillTestState(int index) {
  SmallGame small;
  for (int message = 0; message < index * 8; ++message) small.game.AddMarquee("Ben pays $" + std::to_string(message) + " rent.");
  return small.game.State();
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
