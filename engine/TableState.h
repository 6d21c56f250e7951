#pragma once

#include <string>

namespace deedhold {

// What the table keeps beside the rules: how it shows the game, and the messages still to
// scroll along the message line. Saved with the game; no rule reads it.
struct TableState {
  bool DiceAnimation = true;
  bool MoveAnimation = true;
  bool MessageLine = true;  // the message line is shown; hidden, it drops messages
  std::string Messages;     // queued for the message line, joined by its separator
  bool operator==(const TableState&) const = default;
};

}  // namespace deedhold
