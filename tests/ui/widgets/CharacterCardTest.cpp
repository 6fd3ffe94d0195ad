/*
 * Checks how a character card's buttons, experience text and accessory cover follow the player's
 * state. The fixture spawns a small template that ties the card's fields to named parts; a test
 * then gives characters, binds one with Init and reads those parts. Messages that the card raises
 * are taken from the notice dialog, which is closed after each reading so that the next message is
 * not confused with the last.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_CharCard.h"

namespace {

using Qv::QvUIManager;

/// A card with the parts that answer to the player's state, for a character of a new account.
class CharacterCard : public WealthyPlayerTest {
 public:
  CharacterCard() {
    ReadyScreens();
    // Each attribute that holds a part's name fills that field of the card, so renaming a part
    // means changing the attribute and the Part calls as well. With _expShowByPercentage off, the
    // text has the "{0} / {1}" form that the experience test expects.
    _root = Spawn(R"(<Template as="Canvas">
        <UIList_CharCard _btn_Sell="Sell" _btn_Decomp="Decomp" _toggle_Like="Like" _expDest="Exp" _maxExpDest="Max"
                         _equipDisabled_Acc="AccessoryCover" _expShowByPercentage="false"/>
        <Button name="Sell"/><Button name="Decomp"/><Object name="Like"><Component type="Toggle"/></Object>
        <Text name="Exp"/><Object name="Max"/><Button name="AccessoryCover"/></Template>)");
    _card = _root->GetComponent<UIList_CharCard>();
  }

  template <class T = SceneObject>
  Ref<T> Part(std::string_view name) const {
    const Ref<SceneObject> part = _root->FindDescendant(name);
    // Decided at compile time because the branches return different types; for a component the
    // part must exist, as it is dereferenced.
    if constexpr (std::is_same_v<T, SceneObject>)
      return part;
    else
      return part->GetComponent<T>();
  }
  bool CanSell() const { return Part<Button>("Sell")->IsInteractable(); }
  /// The message of the notice dialog, which it closes; empty when none is open.
  static std::string TakeNotice() {
    const Ref<UIPopup_Notice> notice = QvUIManager::GetUIPopup<UIPopup_Notice>();
    if (!notice) return "";
    const std::string message = notice->Object()->FindDescendant("description")->GetComponent<Text>()->GetText();
    notice->ClosePopup();
    // Gives the dialog time to close before the caller raises another.
    StepFor(1);
    return message;
  }

  Ref<SceneObject> _root;
  Ref<UIList_CharCard> _card;
};

TEST_F(CharacterCard, ALikedCharacterCannotBeSoldUntilTheToggleUnlikesIt) {
  const int64_t spare = GiveCharacter("PC_005_Corvin");
  _card->Init(Character(spare), {}, true);
  EXPECT_TRUE(CanSell());

  // The state the toggle is set to, the notice expected, and whether the character can be sold
  // afterwards.
  const std::tuple<bool, const char*, bool> taps[] = {{true, "GameText_CharacterLock", false},
                                                      {false, "GameText_CharacterUnlock", true}};
  for (const auto& [liked, message, sellable] : taps) {
    Part<Toggle>("Like")->SetOn(liked);
    StepFor(0.5f);
    // Read from the player's data, not from the card, so the like must have been stored and not
    // just drawn.
    EXPECT_EQ(Character(spare)->GetLike(), liked);
    EXPECT_EQ(TakeNotice(), Drawing::Localised(message));
    EXPECT_EQ(CanSell(), sellable);
    // Decomposing also needs an account level: below it the button stays off even in the second
    // pass, where selling is open again.
    EXPECT_EQ(
        Part<Button>("Decomp")->IsInteractable(),
        sellable && Me()->UserLevel() >= GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR));
  }

  // The head character is never for sale, liked or not.
  _card->Init(Me()->HeadCharacter(), {}, true);
  EXPECT_FALSE(CanSell());
}

TEST_F(CharacterCard, TheExperienceTextGivesWayToTheMaximumMarkAtTheLevelCap) {
  // The cap is read from one character and applied to two others, so all three must share the same
  // maximum level.
  const int cap = Character(GiveCharacter("PC_008_Aurel"))->GetMaxLevel();
  const int64_t below = GiveCharacter("PC_009_Noa", cap - 1), capped = GiveCharacter("PC_006_Tilda", cap);

  _card->Init(Character(below), {}, true);
  EXPECT_TRUE(Part("Exp")->IsActiveSelf());
  EXPECT_FALSE(Part("Max")->IsActiveSelf());
  EXPECT_EQ(Part<Text>("Exp")->GetText(),
            Format("{0} / {1}", Character(below)->exp, GameTable_EnvVars::GetReqExpByLevel(cap - 1)));

  // The same card is bound again, so Init has to hide the text that the previous character left
  // showing.
  _card->Init(Character(capped), {}, true);
  EXPECT_FALSE(Part("Exp")->IsActiveSelf());
  EXPECT_TRUE(Part("Max")->IsActiveSelf());
}

TEST_F(CharacterCard, ALockedAccessorySlotSaysAtWhichAccountLevelItOpens) {
  const int opens = GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC);
  // The cover is only there while the account is below the opening level, so the rest of the test
  // needs this to hold.
  ASSERT_LT(Me()->UserLevel(), opens);
  _card->Init(Me()->HeadCharacter(), {}, true);
  ASSERT_TRUE(Part("AccessoryCover")->IsActiveSelf());
  Part<Button>("AccessoryCover")->Press();
  StepFor(0.5f);
  EXPECT_EQ(TakeNotice(),
            Drawing::Localised("GameErr_Unopened_Equipment_Slot", Drawing::Localised("UI_Accessories"), opens));
}

}  // namespace
