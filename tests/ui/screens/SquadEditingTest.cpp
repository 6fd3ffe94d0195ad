#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"
#include "ui/widgets/lists/UIElement_CharList.h"

namespace {

using Qv::QvUIManager;

/// The editor on the first squad, which holds the starter's Ivan at position 0, with more characters in the list: a
/// second copy of Ivan, of his kind, and two others.
class SquadEditing : public WealthyPlayerTest {
 protected:
  SquadEditing() {
    _ivan = Me()->GetSquad(0)->actors[0]->uniqueID;
    _otherIvan = GiveCharacter("PC_001_Ivan");
    _seora = GiveCharacter("PC_002_Seora");
    _bram = GiveCharacter("PC_003_Bram");
    _editor = QvUIManager::OpenPopup<UIPopup_SquadSelect>();
    _editor->Init(nullptr, false, -1);
    StepFor(1);
  }

  Ref<SceneObject> Part(std::string_view path) const {
    const Ref<SceneObject> part = _editor->Object()->FindDescendant(path);
    EXPECT_TRUE(part) << path;
    return part;
  }
  /// Waits for the save that a change sends, as the busy screen makes the player do.
  void Press(std::string_view button) {
    Part(button)->GetComponent<Button>()->Press();
    Settle();
    StepFor(0.2f);
  }
  void TapCard(int position) { Press(Format("Card{0}", position)); }
  void TapChange(int position) {
    const std::string button = Format("Card{0}/Change", position);
    ASSERT_TRUE(Part(button)->IsActiveInHierarchy()) << button;
    Press(button);
  }
  void TapListed(int64_t id) {
    _editor->OnClickCard(Character(id));
    Settle();
    StepFor(0.2f);
  }

  /// Which positions offer their change button.
  std::vector<bool> Changes() const {
    std::vector<bool> shown;
    for (int i = 0; i < 3; ++i) shown.push_back(Part(Format("Card{0}/Change", i))->IsActiveSelf());
    return shown;
  }
  bool IsSelected(int position) const { return Part(Format("Card{0}/Selected", position))->IsActiveSelf(); }

  /// The squad as the server keeps it.
  std::vector<int64_t> Saved() {
    Settle();
    EXPECT_EQ(LogInAgain(), eServerResult::OK_Success);
    std::vector<int64_t> ids;
    for (const auto& member : Me()->GetSquad(0)->actors) ids.push_back(member ? member->uniqueID : kNoID);
    return ids;
  }

  int64_t _ivan = kNoID, _otherIvan = kNoID, _seora = kNoID, _bram = kNoID;
  Ref<UIPopup_SquadSelect> _editor;
};

TEST_F(SquadEditing, ATapOnAListedMemberSelectsItsPositionAndASecondPickCancelsTheFirst) {
  TapListed(_ivan);
  EXPECT_TRUE(IsSelected(0));
  // A card is selected: every other position can take it, its own cannot.
  EXPECT_EQ(Changes(), (std::vector<bool>{false, true, true}));

  // A tap on a position while something is picked only drops the choice.
  TapCard(1);
  EXPECT_FALSE(IsSelected(0));
  EXPECT_EQ(Changes(), (std::vector<bool>{false, false, false}));

  TapListed(_seora);
  EXPECT_EQ(Changes(), (std::vector<bool>{true, true, true}));
  TapListed(_bram);
  EXPECT_EQ(Changes(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Saved(), (std::vector<int64_t>{_ivan, kNoID, kNoID}));
}

TEST_F(SquadEditing, ACharacterOfAKindInTheSquadOnlyTakesThePlaceOfThatKind) {
  // Picked first, only the position of its kind offers to take it.
  TapListed(_otherIvan);
  EXPECT_EQ(Changes(), (std::vector<bool>{true, false, false}));
  TapChange(0);
  EXPECT_EQ(Saved(), (std::vector<int64_t>{_otherIvan, kNoID, kNoID}));

  // Picked for an empty position, it is turned away; for the position of its kind, it takes it.
  TapCard(1);
  TapListed(_ivan);
  EXPECT_EQ(Saved(), (std::vector<int64_t>{_otherIvan, kNoID, kNoID}));
  TapCard(0);
  TapListed(_ivan);
  EXPECT_EQ(Saved(), (std::vector<int64_t>{_ivan, kNoID, kNoID}));
}

TEST_F(SquadEditing, MembersSwapPlacesAndOneMovedToAnEmptyPositionLeavesItsOwnEmpty) {
  TapListed(_seora);
  TapChange(1);
  TapCard(0);
  TapChange(2);
  EXPECT_EQ(Saved(), (std::vector<int64_t>{kNoID, _seora, _ivan}));
  TapCard(1);
  TapChange(2);
  EXPECT_EQ(Saved(), (std::vector<int64_t>{kNoID, _ivan, _seora}));
}

TEST_F(SquadEditing, ACharacterThatOnlyGivesExperienceIsLeftOutAndATapForwardedOnItDoesNothing) {
  const Ptr<PCActorListData> row = GameTable_PCActorList::Instance()->FindDataByActorTid("PC_003_Bram");
  row->exclusiveOnlyExpProvide = true;
  _editor->Init(nullptr, false, -1);
  StepFor(0.2f);
  const auto& listed = Part("Characters")->GetComponentInChildren<UIElement_CharList>()->SortedList();
  EXPECT_FALSE(std::ranges::any_of(listed, [this](const auto& actor) { return actor && actor->uniqueID == _bram; }));
  EXPECT_TRUE(std::ranges::any_of(listed, [this](const auto& actor) { return actor && actor->uniqueID == _seora; }));
  TapCard(1);
  TapListed(_bram);
  EXPECT_TRUE(IsSelected(1));
  row->exclusiveOnlyExpProvide = false;
  EXPECT_EQ(Saved(), (std::vector<int64_t>{_ivan, kNoID, kNoID}));
}

TEST_F(SquadEditing, ATimeAttackSquadIsHandedBackToItsOpenerAndNeverSaved) {
  _editor->ClosePopup();
  StepFor(1);
  const auto stageSquad = QvUIManager::OpenPopup<UIPopup_SquadSelect_TimeAttack>();
  int changes = 0;
  UIPopup_SquadSelect::Squad handedBack;
  stageSquad->OnChangeSquad = {stageSquad.Get(), [&](UIPopup_SquadSelect::Squad squad) {
                                 handedBack = squad;
                                 ++changes;
                               }};
  stageSquad->Init({}, "TimeAttack_1", true);
  StepFor(1);
  _editor = stageSquad;

  TapListed(_seora);
  TapChange(1);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(handedBack[0]);
  ASSERT_TRUE(handedBack[1]);
  EXPECT_EQ(handedBack[1]->uniqueID, _seora);
  EXPECT_EQ(Saved(), (std::vector<int64_t>{_ivan, kNoID, kNoID}));
}

}  // namespace
