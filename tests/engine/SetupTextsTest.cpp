#include <gtest/gtest.h>

#include "engine/Texts.h"
#include "tests/engine/GameFixture.h"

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

// A pasted line break, tab or other control character would break the message line and
// the captions in two; each becomes one blank, and every other character stays.
TEST(SetupTexts, ControlCharactersBecomeBlanks) {
  const struct {
    std::string typed, shown;
  } cases[] = {
      {"Ann\nBob", "Ann Bob"},
      {"\tAnn\r\n", " Ann  "},
      {std::string("A\0B", 3), "A B"},
      {"Esc\x1B[31mRed\x7F", "Esc [31mRed "},
      {"Next\xC2\x85Line\xC2\x9F", "Next Line "},             // C1: NEL and the last one
      {"Line\xE2\x80\xA8Para\xE2\x80\xA9", "Line Para "},  // line and paragraph separators
      {"Renée © …😀", "Renée © …😀"},  // accents, a no-break space, signs, a face
      {"<b>Al & Bo</b>", "<b>Al & Bo</b>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Printable(c.typed), c.shown) << c.typed;
}

class NewGameNames : public testing::GameFixture {};

// However a name reaches the game, the captions and messages built from it are one line.
TEST_F(NewGameNames, AreStoredPrintable) {
  game.InitBoard();
  ASSERT_TRUE(game.NewGame({{"Ann\nBob", 1, ""}, {"Cleo\t", 2, ""}}, {1, 2}));
  EXPECT_EQ(game.Players(1).Name, "Ann Bob");
  EXPECT_EQ(game.Players(2).Name, "Cleo ");
  EXPECT_EQ(TurnCaption(game), "Ann Bob's Turn...");
}

}  // namespace
}  // namespace deedhold::texts
