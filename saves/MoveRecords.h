#pragma once

#include <QString>
#include <string>

#include "engine/Move.h"
#include "saves/JsonFields.h"

namespace deedhold::saves {

// A move as one short line of text, so that a game of thousands of moves stays small: its
// kind, its actor (0 for the table and the clock) and where it came from ("p" a window,
// "c" the computers, "k" the clock), then the values its kind needs, all separated by
// single spaces. For example "roll 2 p", "incomeTax 1 c tenPercent", "build 1 p 3 buyHouse",
// "proposeTrade 1 p 3 5,7 - 100 0" (partner, properties given, properties asked for, "-"
// for none, cash given, cash asked for) and "changeOptions 0 p on off" (the pot, the auction).
QString MoveRecord(const Move& move);

// The move `record` names, every value checked: the kind and the choices by name, players
// up to `players` (from 1 for a move only a player makes), entries and properties 1..28,
// amounts within their type. Each value is
// named by its place, counted from 1 ("moves/12/2" for the actor of the twelfth move). On a
// problem `fields` holds it, and the move returned is harmless.
Move ReadMoveRecord(JsonFields& fields, const std::string& record, const QString& where, Integer players);

}  // namespace deedhold::saves
