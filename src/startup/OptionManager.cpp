/*
 * Keeps one shared OptionState in step with a settings file. LoadData parses the file into a fresh
 * state and moves it into _state, and SaveData writes the whole state back. Because _state is
 * static, changes that other code makes through State() reach the disk with the next save. A few
 * methods here save at once, while the rest leave it to the next pause or to Release.
 */
#include "startup/OptionManager.h"

#include "base/Format.h"
#include "base/JsonMapping.h"
#include "battle/modes/GameRule.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameConstants.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/PlatformManager.h"

using Qv::eMessageType;
using Qv::QvDebug;

namespace {

// Matched exactly, letter case included, against m_tid in GetUseBuffItems.
constexpr std::string_view kBattleOnlyBuffs[] = {"Buff_STRIKERCOOlDOWN", "Buff_HPMAX", "Buff_ATK", "Buff_DEF"};

std::string SettingsFile() { return Qv::FileUtils::CombinePersistentPath(GameConstants::OPTION_FILE_NAME); }

}  // namespace

// A parse that throws leaves _state as it was, because only a complete result is moved in.
void OptionManager::LoadData() {
  try {
    const std::optional<std::string> text = Qv::FileUtils::LoadTextFromFile(SettingsFile(), true);
    if (!text) {
      _stateIsLoaded = eStateIsLoaded::None;
      // Without a file the defaults stay, except that quality is suggested instead of starting at
      // Middle.
      _state->qualityType = InGameGraphicOptionManager::SuggestQuality();
      return;
    }
    // The result is assigned into the existing object, so pointers already handed out by State()
    // see the loaded values.
    OptionState loaded;
    JsonMapping::FromText(*text, loaded);
    *_state = std::move(loaded);
    // Has to follow the move, since it prunes the list inside _state.
    CheckStoreNotifyData();
    Qv::QvAfxPref::RefreshQualityLevel(_state->qualityType);
    QvDebug::PrintLog(eMessageType::None, "[OptionMan] Option state is loaded");
    _stateIsLoaded = eStateIsLoaded::Success;
  } catch (const std::exception& error) {
    QvDebug::PrintLog(eMessageType::Error, Format("[OptionMan] Option state is load failed by {0}", error.what()));
    _stateIsLoaded = eStateIsLoaded::Error;
  }
}

void OptionManager::SaveData() {
  // Until LoadData has reached an outcome, saving would replace the stored settings with defaults.
  if (_stateIsLoaded == eStateIsLoaded::NotLoaded) return;
  Qv::FileUtils::CreateFileFromBuffer(SettingsFile(), JsonMapping::ToText(*_state), true);
  QvDebug::PrintLog(eMessageType::None, "[OptionMan] Option state saved complete");
}

// A paused app may be ended without Release running.
void OptionManager::OnApplicationPause(bool bPause) {
  if (bPause) SaveData();
}

void OptionManager::SetOptionStateOwner(const std::string& playerID) {
  OptionState& state = *_state;
  state.needRestGame = false;
  if (playerID == state.lastUserUniqueID) return;

  const auto account = PlatformManager::Instance()->ActivatedPlatform();
  const bool isGuest = account && account->GetSocialType() == eSocialType::ge;
  // Copied before Reset, which clears both the channel and the token. The token is put back for a
  // guest only.
  const std::string channel = state.currentChannelID;
  const std::string guestToken = isGuest ? state.UserAccessToken() : "";
  state.Reset();
  state.currentChannelID = channel;
  state.SetUserAccessToken(guestToken);
  // Recorded now, or a crash in this run would make the next login look like another player's.
  state.lastUserUniqueID = playerID;
  SaveData();
}

// An empty text marks a free slot.
bool OptionManager::IsArraryFull() const { return std::ranges::count(_state->m_recentlyUsedAddr, "") == 0; }

// The number of slots stays fixed. With {a, b, c}, adding d drops a and gives {b, c, d}; with one
// free slot, {a, b, ""} becomes {a, b, d}. Making room first guarantees that the search finds a
// slot.
void OptionManager::AddRecentlyUsedAddr(std::string address) {
  std::vector<std::string>& slots = _state->m_recentlyUsedAddr;
  if (slots.empty()) return;
  if (IsArraryFull()) {
    slots.erase(slots.begin());
    slots.emplace_back();
  }
  *std::ranges::find(slots, "") = std::move(address);
}

std::vector<std::string> OptionManager::GetRecentlyUsedAddr() const {
  std::vector<std::string> addresses(_state->m_recentlyUsedAddr.rbegin(), _state->m_recentlyUsedAddr.rend());
  std::erase(addresses, "");
  return addresses;
}

void OptionManager::SetComsumableBuffState(const std::string& tid, bool on) {
  std::vector<BuffItemState>& buffs = _state->m_buffItemStateList;
  const auto known = std::ranges::find(buffs, tid, &BuffItemState::m_tid);
  (known != buffs.end() ? *known : buffs.emplace_back()) = {tid, on};
}

// A buff that the mode excludes is skipped before its stock is looked at, so it stays switched on
// for other modes. One whose count is 0 is switched off in the stored state and stays off until
// SetComsumableBuffState turns it on again.
std::vector<BuffItemState> OptionManager::GetActiveBuffList(eGameRuleType::e ruleType) {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  const bool isNuclear = rule && rule->IsNuclearMode();
  std::vector<BuffItemState> active;
  for (BuffItemState& buff : _state->m_buffItemStateList) {
    if (!buff.m_isBuffOn || GameTable_Item::Instance()->CheckExclusion_BuffItem(ruleType, buff.m_tid, isNuclear))
      continue;
    const Ptr<ServerData_Item> stack = UserDataManager::MyUserData()->GetItemStateWithoutEquipments(buff.m_tid);
    if (!stack) continue;
    buff.m_isBuffOn = stack->stackCount > 0;
    if (buff.m_isBuffOn) active.push_back(buff);
  }
  return active;
}

std::vector<std::string> OptionManager::GetUseBuffItems(eGameRuleType::e ruleType, bool isSweep) {
  std::vector<std::string> tids;
  for (const BuffItemState& buff : GetActiveBuffList(ruleType)) {
    if (!isSweep || std::ranges::count(kBattleOnlyBuffs, buff.m_tid) == 0) tids.push_back(buff.m_tid);
  }
  return tids;
}

void OptionManager::ChangeRaidRewardState(bool state) {
  _state->m_raidRewardState = state;
  SaveData();
}

void OptionManager::CheckStoreNotifyData() {
  const Ref<GameTable_Store> store = GameTable_Store::Instanced();
  // With no notify data, none_of would hold for each id and the whole list would be erased.
  if (!store || store->FindNotifyData().empty()) return;
  std::erase_if(_state->storeNotifyData.StoreNotifyList, [&](const std::string& tid) {
    return std::ranges::none_of(store->FindNotifyData(), [&](const auto& product) { return product->CheckEqual(tid); });
  });
}
