/*
 * Holds the logic behind the stored settings: mapping them to named fields, clearing them for a
 * new account, making the guest token and applying what a battle mode forces. Camera distance and
 * auto-play are overridden only when read, by asking RuleManager for the running rule. The stored
 * choices therefore survive the battle, and the same getter can answer differently inside and
 * outside it.
 */
#include "startup/OptionState.h"

#include "base/Crypto.h"
#include "battle/modes/GameRule.h"
#include "battle/modes/RuleManager.h"
#include "game/definitions/GameConstants.h"

namespace {

constexpr std::string_view kTokenAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
constexpr size_t kTokenLength = 80;

// Each round asks for as many bytes as characters are still lacking, so the token ends at exactly
// 80. Byte 200 gives index 8, an 'i'; byte 190 gives 62, which is dropped and made up for in the
// next round.
std::string NewGuestToken() {
  std::string token;
  while (token.size() < kTokenLength) {
    // Dropping the two values beyond the alphabet keeps every character equally likely.
    for (const uint8_t byte : Crypto::SecureRandomBytes(kTokenLength - token.size())) {
      if (const size_t index = byte % 64; index < kTokenAlphabet.size()) token += kTokenAlphabet[index];
    }
  }
  return token;
}

// A negative index turns into a huge unsigned number, so it fails the bounds check and gives 0 as
// well.
float EntryOrZero(std::span<const float> table, int index) {
  return static_cast<size_t>(index) < table.size() ? table[index] : 0;
}

// False when no rule is running.
bool IsPlaying(std::initializer_list<eStageBuffType::e> modes) {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  return rule && std::ranges::find(modes, rule->GetStageBuffType()) != modes.end();
}

/// Both sides of a duel see it from the nearest distance.
int CameraLevel(int chosen) { return IsPlaying({eStageBuffType::ARENA, eStageBuffType::LEAGUE}) ? 0 : chosen; }

}  // namespace

void StoreNotifyData::AddStoreNotifyList(const std::string& tid) {
  if (std::ranges::find(StoreNotifyList, tid) == StoreNotifyList.end()) StoreNotifyList.push_back(tid);
}

// Serves both writing and reading, so each step has to work in both directions.
void OptionState::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, lastUserUniqueID, currentChannelID, currentServerName);
  FIELDS(f, agree_Clause, agree_Policy, storeNotifyData, pushOnOffType, soundOnOffType, qualityType,
         ingameUiEffectEnabled, useShadow, useCameraShakeLevel, needRestGame, cameraDistanceOffsetLevel,
         currentSquardIndex, strikerAutoSelect, isStageRepeat, inGameRegistedKey, likedActorList,
         prevRequestRewardVideoTime, _gameAutomatic2special, sortActor, sortEquip, sortSymbol, sortGlyph,
         missionDayClear, missionWeekClear, missionSeosonClear, m_recentlyUsedAddr, m_buffItemStateList,
         m_raidRewardState);

  // Written for information, and passed over when read.
  float shake = UseCameraShake(), distance = CameraDistanceOffset(), zoom = CameraZoomByDistanceOffset();
  f.Add("UseCameraShake", shake);
  f.Add("CameraDistanceOffset", distance);
  f.Add("CameraZoomByDistanceOffset", zoom);

  // Makes the token if there is none yet, so that an empty one is not written.
  UserAccessToken();
  f.Add("UserAccessToken", _userAccessToken);
  // This one keeps its members' own letter case. It is the player's choice, never what a mode forces.
  std::string automatic = Enums::ToString(_gameAutomatic);
  f.Add("GameAutomatic", automatic);
  // When writing, this gives back the same value. When reading, it takes the text just filled in,
  // and an unknown one becomes Manual.
  _gameAutomatic = Enums::Parse<eAutoPlayState::e>(automatic, true).value_or(eAutoPlayState::Manual);
  f.Add("GameAutomatic2Special", _gameAutomatic2special);
  f.Add("LastLoggedInPlatform", _lastLoggedInPlatform);
}

// Also clears lastUserUniqueID, so the caller has to record the new owner afterwards, as
// SetOptionStateOwner does.
void OptionState::Reset() {
  for (std::string* text : {&lastUserUniqueID, &_userAccessToken, &currentChannelID, &currentServerName}) text->clear();
  for (auto* announced : {&missionDayClear, &missionWeekClear, &missionSeosonClear}) announced->clear();
  // The element type is spelled out because the four pointers have different types and share only
  // the base Isort.
  for (Isort* list : std::array<Isort*, 4>{&sortActor, &sortEquip, &sortSymbol, &sortGlyph}) list->Reset();
  storeNotifyData = {};
  likedActorList.clear();
  currentSquardIndex = 0;
  strikerAutoSelect = true;
}

float OptionState::UseCameraShake() const {
  return EntryOrZero(GameConstants::OPTION_CAMERA_SHAKE, useCameraShakeLevel);
}

float OptionState::CameraDistanceOffset() const {
  return EntryOrZero(GameConstants::OPTION_CAMERA_DISTANCE, CameraLevel(cameraDistanceOffsetLevel));
}

// Uses the same level as CameraDistanceOffset, so that distance and zoom stay matched in a duel.
float OptionState::CameraZoomByDistanceOffset() const {
  return EntryOrZero(GameConstants::CAM_ZOON_BY_OPTION_CAMERA_DISTANCE, CameraLevel(cameraDistanceOffsetLevel));
}

const std::string& OptionState::UserAccessToken() {
  if (_userAccessToken.empty()) _userAccessToken = NewGuestToken();
  return _userAccessToken;
}

eAutoPlayState::e OptionState::GameAutomatic() const {
  if (IsPlaying(
          {eStageBuffType::ARENA, eStageBuffType::LEAGUE, eStageBuffType::IDLEMODE, eStageBuffType::CLANBATTLE})) {
    return eAutoPlayState::FullAuto;
  }
  const Ref<GameRule> rule = RuleManager::RunningRule();
  return rule && rule->GetGameRuleType() == eGameRuleType::Preview ? eAutoPlayState::Manual : _gameAutomatic;
}

// Listeners get the stored choice, even while the running mode forces another; GameAutomatic tells
// which one applies.
void OptionState::SetGameAutomatic(eAutoPlayState::e state) {
  _gameAutomatic = state;
  onAutoPlayStateChanged(state);
}

// Tests the stored choice, so full auto-play forced by a mode is not enough to switch this on. A
// refused request raises no event, and switching off is accepted in any state.
void OptionState::SetGameAutomatic2Special(bool on) {
  if (on && _gameAutomatic != eAutoPlayState::FullAuto) return;
  _gameAutomatic2special = on;
  onAutoSpecialSkillPlayStateChanged(on);
}
