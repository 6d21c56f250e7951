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
      // The invisible direction controls: overrides, embeddings, isolates and marks.
      {"Ann\xE2\x80\xAE's", "Ann 's"},                                       // U+202E
      {"\xE2\x80\xAA\xE2\x80\xADLe\xE2\x80\xAC", "  Le "},                    // U+202A, U+202D, U+202C
      {"\xE2\x81\xA6" "A\xE2\x81\xA7" "B\xE2\x81\xA8" "C\xE2\x81\xA9", " A B C "},  // U+2066 to U+2069
      {"\xE2\x80\x8Ex\xE2\x80\x8Fy\xD8\x9Cz", " x y z"},                      // U+200E, U+200F, U+061C
      {"Renée © …😀", "Renée © …😀"},  // accents, a no-break space, signs, a face
      {"שרה לוי", "שרה לוי"},  // right-to-left names keep every letter
      {"ليلى\xE2\x80\x8D", "ليلى\xE2\x80\x8D"},  // with the joiner that shapes a letter
      {"\xE2\x80\x8B\xE2\x81\xA0", "\xE2\x80\x8B\xE2\x81\xA0"},  // U+200B and U+2060 beside the controls stay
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
