/*
 * Builds small content folders in a temporary place with a Packer, publishes them, and reads back
 * either the result or the faults. Two steps defined here run beside the real ones: one counts how
 * often its cached work is done, the other how often the checks run, and both counters last for
 * the whole process. A test writes its sources with Put, then Build, Faults or BuildFaults makes a
 * new Packer over the same content and cache folders, so a later run meets the cache an earlier
 * one left. Put must come before the run that is to see the file.
 */
#include "tools/pack/Packer.h"

#include <gmock/gmock.h>

#include "base/Crypto.h"
#include "engine/assets/Resources.h"
#include "framework/core/data/CSVReader.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/tables/QvTableManager.h"
#include "support/base/TemporaryFolder.h"
#include "tools/pack/Publish.h"

namespace Pack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::atomic<int> costlyRuns = 0;

// No test hands this step to a Packer: constructing it at namespace scope is enough for its
// outputs to appear. The doubled text makes the result easy to tell from the source, as "x"
// becomes "xx".
const Step costlyStep("test resources", Stage::Build, [](Packer& packer) {
  packer.ForEachSource("costly", ".txt", [&](const Source& source) {
    // The source text is what a cached result depends on, so the function runs again only for a
    // changed text. The function holds its own copy of the text and needs nothing from the source
    // afterwards.
    packer.AddCached("Costly/" + source.address + ".txt", source.text, source.At(), [text = source.text] {
      ++costlyRuns;
      // The run is counted before this throw, so a failed attempt counts too. The message ends up
      // behind the source's place, as in "content/costly/empty.txt: nothing to work with".
      if (text.empty()) throw DataError("nothing to work with");
      return ToBytes(text + text);
    });
  });
});

std::atomic<int> checkRuns = 0;

const Step countedCheck("test checks", Stage::Check, [](Packer&) { ++checkRuns; });

/// A small content folder with the real settings.
class Packing : public testing::Test {
 protected:
  // The settings are read by a relative path, so the tests must run from the folder that holds
  // content. A missing file fails here, at value(), before any test body starts.
  Packing() {
    for (const char* name : {"Crypt.json", "Pack.json"}) {
      Put(std::string("settings/") + name, Files::ReadText(Files::Path("content/settings") / name).value());
    }
  }

  // Names are relative to the content folder, and "../src/Shop.cpp" therefore lands beside it.
  void Put(const std::string& file, std::string_view text) { Files::WriteText(_root / ("content/" + file), text); }
  Files::Path Out(const char* file = "") const { return _root.path / "out" / file; }

  /// The number of files written.
  int Build() {
    Packer packer(_root / "content", Out("cache"));
    // This expectation does not stop the function, so after a fault the publishing still runs and
    // the faults are printed with the failure.
    EXPECT_TRUE(packer.Run(Stage::Derive)) << testing::PrintToString(packer.Faults());
    return Publish(packer, Out());
  }

  // The result of Run is ignored because faults are expected here. The set keeps them sorted and
  // without repeats, which the tests that compare whole lists in order rely on.
  std::set<std::string> Faults(Stage last) {
    Packer packer(_root / "content", Out("cache"));
    packer.Run(last);
    return packer.Faults();
  }

  /// A build as the content target runs it, with its faults.
  std::set<std::string> BuildFaults() {
    Packer packer(_root / "content", Out("cache"));
    packer.RunWithChecks();
    return packer.Faults();
  }

  TemporaryFolder _root;
};

TEST_F(Packing, WhatIsPublishedLoadsInTheGame) {
  Put("tables/items/Item.more.csv", "Tid\nSword\n");
  // One file holds the awkward cases together: a byte order mark, CRLF line ends, a comment, a
  // blank line, a quoted cell with a comma, doubled quotes and a line break, and an empty last
  // cell.
  Put("tables/Item.csv", "\xEF\xBB\xBFTid,Note,Level\r\n# a comment\r\n\r\nGold,\"a, \"\"b\"\"\nc\",\r\n");
  Put("locale/shop.csv", "key,ko,en\nShop_Buy,구매,Buy\\nnow\n");
  Put("locale/system/start.csv", "key,ko,en\nStart_Retry,다시,Again; soon\\nplease\n");
  Build();

  // Everything is unmounted first, so that what is found below can only come from the published
  // output. The Item table must stay out of reach until the bundle is mounted, while the system
  // texts are readable before that.
  Resources::UnmountAll();
  Resources::MountFolder(Out("resources"));
  EXPECT_FALSE(Resources::Exists("Tables/Item"));
  const auto systemTexts = Qv::CSVReader::Read("Tables/SystemLocale/02_English");
  ASSERT_EQ(systemTexts.size(), 1u);
  EXPECT_EQ(systemTexts[0].at("[Text]").text, "Again; soon[n]please");
  Qv::QvLocaleTable::AddExtraLocales(SystemLanguage::Korean, {});
  Qv::QvLocaleTable::AddExtraLocales(SystemLanguage::English, {});

  const Json listed = Json::Parse(Files::ReadText(Out("bundles/versions.txt")).value())["bundles"][0];
  const Bytes bundle = Files::Read(Out("bundles/tables")).value();
  EXPECT_EQ(listed["sha1"].AsString(), Crypto::ToHex(Crypto::Sha1(bundle)));
  EXPECT_EQ(listed["filesize"].AsInt(), std::ssize(bundle));
  Resources::MountBundle(Bundle::Open(Out("bundles/tables")));

  const auto items = Qv::QvTableManager::Instance()->FindUserTableAll("Item");
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(items->GetTable(0)->Cell(0, "Note"), "a, \"b\"\nc");
  EXPECT_EQ(items->GetTable(0)->Cell(0, "Level"), "");
  EXPECT_EQ(items->GetTable(1)->Cell(0, "Tid"), "Sword");
  Qv::QvLocaleTable::Initialize();
  EXPECT_EQ(Qv::QvLocaleTable::GetLocalstring("Shop_Buy"), "구매");
  EXPECT_EQ(Qv::QvLocaleTable::GetLocalstring(SystemLanguage::English, "Shop_Buy"), "Buy\nnow");
}

TEST_F(Packing, ASecondBuildRedoesOnlyWhatChanged) {
  Put("costly/a.txt", "a");
  Put("costly/b.txt", "b");
  Build();
  Files::WriteText(Out("resources/somebody else's"), "kept");
  EXPECT_EQ(Build(), 0);
  EXPECT_EQ(costlyRuns, 2);

  Put("costly/a.txt", "x");
  std::filesystem::remove(_root / "content/costly/b.txt");
  // Only a.txt is written; the removal of b.txt is not counted as a write. The costly work goes
  // from two runs to three, and the file that Publish did not make survives.
  EXPECT_EQ(Build(), 1);
  EXPECT_EQ(costlyRuns, 3);
  EXPECT_EQ(Files::ReadText(Out("resources/Costly/a.txt")), "xx");
  EXPECT_FALSE(exists(Out("resources/Costly/b.txt")));
  EXPECT_TRUE(exists(Out("resources/somebody else's")));
}

TEST_F(Packing, ReportsEveryFileThatCannotBeBuiltWithItsLine) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"costly/empty.txt", "", ": nothing to work with"},
      {"locale/a.csv", "key,en,ko\n", ":1: the headings must be key,ko,en"},
      {"tables/A.csv", "Tid,Note\na,\"two\nlines\"\nb,1,2\n", ":4: 3 cells under 2 headings"},
      {"tables/B.csv", "Tid\n\"open\n\n", ":2: a quote is never closed"},
      {"tables/C.csv", "Tid,tid\n", ":1: two columns are headed 'tid'"},
      {"tables/D.csv", "End\n{today+3 days}\n", ":2: '{today+3 days}' is not a date"},
      {"tables/F.csv", "Tid,Note\na,1\n\nb\n", ":4: 1 cells under 2 headings"},
      {"tables/G.csv", "Tid,Note\nSword,1\n0,2\n,3\n0,4\nsword,5\n",
       ":6: 'sword' is the id of the row at line 2 already"},
      {"tables/E.json", "{\n,}", ":2: "},
      {"tables/other/d.csv", "Tid\n", ": Tables/d.bytes already comes from content/tables/D.csv"},
      {"templates/A.xml", "<Template>\n<Object>\n</Template>", ":3: "},
  };
  for (const auto& [file, text, fault] : cases) Put(file, text);
  // Repeated ids are allowed in this table: the count below leaves no room for a fault beyond one
  // per case.
  Put("tables/boxes/rndBoxElem.csv", "Tid,Type\nBox_A,Gold\nBox_A,Gem\n");
  const auto faults = Faults(Stage::Build);
  EXPECT_EQ(faults.size(), std::size(cases));
  for (const auto& [file, text, fault] : cases) {
    EXPECT_THAT(faults, Contains(testing::StartsWith(std::string("content/") + file + fault)));
  }
}

TEST_F(Packing, TheCheckFindsMissingTextsAndBrokenTemplates) {
  Put("locale/a.csv", "key,ko,en\nFine,예,Yes\nHalf,반,\nNested,|Gone|,|Fine|\n");
  Put("locale/b.csv", "key,ko,en\nfine,네,Yes\n");
  Put("templates/UI/Shop.xml", "<Template>\n<Text text=\"@Fine\"/>\n<Text text=\"@Typo\"/>\n</Template>");
  Put("scenes/Town.xml", "<Scene>\n<Object>\n<NoSuchComponent/></Object></Scene>");
  // A key put together at run time, like the one from "Stem_", cannot be looked up and is not
  // reported; a whole literal key is.
  Put("../src/Shop.cpp", "GetLocalstring(\"Stem_\" + id);\nGetLocalstring(\"Unwritten\");");

  // The game's own checks miss their tables and texts in this small content.
  std::vector<std::string> faults;
  for (const std::string& fault : Faults(Stage::Check)) {
    for (const char* place :
         {"content/locale/a", "content/locale/b", "content/templates/UI/Shop", "content/scenes/", "src/"}) {
      if (fault.starts_with(place)) faults.push_back(fault);
    }
  }
  EXPECT_THAT(faults, ElementsAre("content/locale/a.csv:3: 'Half' has no English text",
                                  "content/locale/a.csv:4: the text key 'Gone' is missing",
                                  "content/locale/b.csv:2: 'fine' is already defined at content/locale/a.csv:2",
                                  HasSubstr("content/scenes/Town.xml:3: "),
                                  "content/templates/UI/Shop.xml:3: the text key 'Typo' is missing",
                                  "src/Shop.cpp:2: the text key 'Unwritten' is missing"));
}

TEST_F(Packing, ABuildRefusesWhatTheCheckRejects) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"locale/a.csv", "key,ko,en\nFine,예,Yes\nHalf,반,\n", "content/locale/a.csv:3: 'Half' has no English text"},
      {"scenes/Town.xml", "<Scene>\n<Object noSuchField=\"1\"/>\n</Scene>",
       "content/scenes/Town.xml:2: nothing on \"Object\" takes the attribute \"noSuchField\""},
  };
  for (const auto& [file, text, fault] : cases) {
    // Both files are put back in order before each case, so that the bad file of the case before
    // does not add its fault to this one.
    Put("locale/a.csv", "key,ko,en\nFine,예,Yes\n");
    Put("scenes/Town.xml", "<Scene>\n<Object/>\n</Scene>");
    Put(file, text);
    // The game's own checks miss their tables in this small content, so only these two files are of interest.
    std::vector<std::string> faults;
    for (const std::string& found : BuildFaults()) {
      if (found.starts_with("content/locale/a") || found.starts_with("content/scenes/")) faults.push_back(found);
    }
    EXPECT_THAT(faults, ElementsAre(fault));
    EXPECT_FALSE(exists(Out("cache/passed-checks")));
  }
}

TEST_F(Packing, ChecksThatPassedAreSkippedUntilTheContentChanges) {
  Put("costly/a.txt", "a");
  // The game's own checks never pass in this small content, so this stands for a run in which they did.
  Files::WriteText(Out("cache/passed-checks"), Packer(_root / "content", Out("cache")).CheckedInputs());
  // The counter is shared with the other tests of the process, so only the difference from here on
  // means anything.
  const int before = checkRuns;
  EXPECT_THAT(BuildFaults(), testing::IsEmpty());
  EXPECT_EQ(checkRuns, before);

  // The stored inputs no longer match, so the checks run once more. They fail in this small
  // content, and the old mark has to go with them, or the next build would skip checks that did
  // not pass.
  Put("costly/a.txt", "b");
  EXPECT_THAT(BuildFaults(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(checkRuns, before + 1);
  EXPECT_FALSE(exists(Out("cache/passed-checks")));
}

}  // namespace
}  // namespace Pack
