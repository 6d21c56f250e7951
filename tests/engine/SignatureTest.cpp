// The fixed-seed signature: a few seeded games must end exactly as recorded.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "tests/support/Digest.h"

namespace deedhold::testing {
namespace {

// Catches any change in how the games play out: a rule, an amount, a message. An intended
// change records the new value here in the same commit, saying why in its message.
// To re-record: run `build/bin/engine_tests --gtest_filter=Signature.*` and copy the value
// it prints into kRecordedSignature, and change the line below to say why it changed.
// Last recorded: the seeded games' players now build and sell houses and hotels at random.
constexpr std::uint64_t kRecordedSignature = 0xc72121274d7aeff5ULL;

TEST(Signature, SeededGamesEndAsRecorded) {
  const std::uint64_t digest = SignatureDigest();
  std::printf("signature 0x%016" PRIx64 "\n", digest);
  EXPECT_EQ(digest, kRecordedSignature);
}

}  // namespace
}  // namespace deedhold::testing
