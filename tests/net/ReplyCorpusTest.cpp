#include <gtest/gtest.h>

#include "base/Files.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "fuzz/ReplyReading.h"
#include "game/definitions/GameTable.h"
#include "support/game/ContentTest.h"

namespace {

class ReplyCorpus : public ContentTest {};

// Every reply that the fuzzer has kept is refused or merged without a failure of another kind, as it was when found.
TEST_F(ReplyCorpus, ReplaysEveryKeptReply) {
  Qv::QvLocaleTable::Initialize();
  GameTable::LoadDesignTables();
  const auto corpus = Files::List("tests/fuzz/corpus/Reply");
  ASSERT_FALSE(corpus.empty());
  for (const Files::Path& file : corpus) {
    const Bytes input = Files::Read(file).value();
    EXPECT_NO_THROW(ReadAsReplyOfEveryKind(input)) << file;
  }
}

}  // namespace
