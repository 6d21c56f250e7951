#include <gtest/gtest.h>

#include "engine/Texts.h"

namespace deedhold::texts {
namespace {

// The new-game dialog's texts, as players read them.
TEST(SetupTexts, NamesCaptionsAndTitles) {
  const struct {
    std::string built, expected;
  } cases[] = {
      {DefaultPlayerName(3), "Player 3"},
      {PlayerFrameCaption(3, DefaultPlayerName(3)), "#3 (Player 3)"},
      {PlayerFrameCaption(8, ""), "#8 ()"},
      {PlayerFrameCaption(1, "<b>Al & Bo</b>"), "#1 (<b>Al & Bo</b>)"},
      {WindowCaption("Load Game"), "Deedhold - Load Game"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
}  // namespace deedhold::texts
