/*
 * Reads the sound sheets and plays their rows, with limits on how often a row may be heard. The
 * PlaySound calls find a row and pass on to its Play; there TakeTurn decides whether it may sound
 * and picks the clip, and QvSoundManager plays it. Clips load on the first turn, or earlier
 * through Precache or a delayed play. Callers share a row, and so its waiting time and volume.
 */
#include "game/definitions/presentation/GameTable_SFX.h"

#include "base/Text.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/effects/ActorSoundEffectTable.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/util/RandomUtils.h"
#include "framework/core/util/SafeInvoke.h"
#include "game/definitions/loading/TableLookup.h"
#include "startup/GameInitializer.h"

namespace {

constexpr std::string_view kHitSoundPrefix = "Misc/SFX/SFX_Hit_";
constexpr float kHitSoundVolume = 0.8f;
constexpr float kWarmUpVolume = 0.0001f;

// "Step_{0}" with 1 and 3 gives "Step_1" and "Step_3"; no numbers give no addresses.
std::vector<std::string> NumberedAddresses(std::string_view format, const std::vector<int>& numbers) {
  std::vector<std::string> addresses;
  for (const int number : numbers) addresses.push_back(Format(format, number));
  return addresses;
}

/// A hit is heard so often that it always draws from six takes, whatever its row says.
void VaryHitSound(SFXTableData& sound, std::string_view address) {
  // The 1 in the address becomes the place of the take's number: "Misc/SFX/SFX_Hit_A1" gives the
  // addresses from "Misc/SFX/SFX_Hit_A1" to "Misc/SFX/SFX_Hit_A6".
  sound.fullAddresses = NumberedAddresses(Strings::Replace(address, "1", "{0}"), {1, 2, 3, 4, 5, 6});
  sound.randomPlay = true;
  sound.volume = kHitSoundVolume;
}

}  // namespace

// A random row's address is a pattern with {0}, filled from AvailableIndex; any other row's is
// used as it stands, so it gives exactly one address.
std::vector<std::string> ReadClipAddresses(const SheetRow& row, bool randomPlay) {
  const std::string address = row.Text("Address");
  return randomPlay ? NumberedAddresses(address, row.Ints("AvailableIndex")) : std::vector{address};
}

void SFXTableData::Initialize() {
  if (availableList) return;
  availableList.emplace();
  for (const std::string& address : fullAddresses) {
    // Missing clips are left out, so a random pick never lands on a gap, and index 0 is the first
    // clip that loaded. An address that ends in NOT_EXIST_PATH may be missing without a warning.
    if (const Ptr<AudioClip> clip = AudioClip::Find(address)) {
      availableList->push_back(clip);
    } else if (!address.ends_with(GameTable_SFX::NOT_EXIST_PATH)) {
      TableLog::Warning(Format("[SFXTable] Found failed audio file at {0}", address));
    }
  }
}

void SFXTableData::Precache() {
  Initialize();
  if (std::exchange(_isPrecached, true)) return;
  // Warming up means playing each clip once at 0.0001, all but silent.
  for (const Ptr<AudioClip>& clip : *availableList) Qv::QvSoundManager::PlaySound(clip, Vector3::Zero(), kWarmUpVolume);
}

Ptr<AudioClip> SFXTableData::TakeTurn() {
  // Gives null while the wait from the last turn lasts, or when the draw exceeds playRatio, as 0.5
  // does against 0.3. Neither refusal starts a new wait.
  if (_leastRepeatTime > 0 || Qv::RandomUtils::Range(1.0f, false) > playRatio) return nullptr;
  Initialize();
  _leastRepeatTime = minRepeatTime;
  return randomPlay ? Qv::RandomUtils::Array(*availableList) : TableLookup::At(*availableList, 0);
}

SFXTableData::Playing SFXTableData::Play() { return Qv::QvSoundManager::PlaySound(TakeTurn(), volume); }

SFXTableData::Playing SFXTableData::Play(Vector3 vPosition) {
  return Qv::QvSoundManager::PlaySound(TakeTurn(), vPosition, volume);
}

SFXTableData::Playing SFXTableData::Play(Ref<GameActor> pActor) {
  const Playing sound = Play();
  if (pActor) pActor->SoundEffectTable()->Add(sound);
  return sound;
}

void SFXTableData::Play(float fDelay, Ref<GameActor> pActor) {
  // Loads the clips now rather than when the delay ends; the turn itself is taken only when the
  // sound starts.
  Initialize();
  const Callback<> play{this, [this, pActor] { Play(pActor); }};
  if (fDelay <= 0) return play();
  Qv::Utils::SafeInvokeDelay(fDelay, play);
}

std::string SFXTableData::ShowClipNameTemporal() const {
  // "av[0]" marks a loaded clip, "fu[0]" an address while no clip has loaded.
  if (availableList && !availableList->empty()) return "av[0]=" + availableList->front()->Name();
  return fullAddresses.empty() ? "null[]" : "fu[0]=" + fullAddresses.front();
}

void GameTable_SFX::Initialize() {
  LoadSheet("miscSfx", true);
  LoadSheet("miscSfxUI", false);
}

void GameTable_SFX::LoadSheet(std::string_view sheet, bool hasHitSounds) {
  for (const SheetRow& row : Sheet::FirstSheet(sheet)) {
    // FirstSheet, unlike Rows, keeps rows without a usable Tid.
    if (!GameTableData::IsAvailableID(row.Tid())) continue;
    const auto sound = New<SFXTableData>(row.Tid());
    sound->randomPlay = row.Bool("RandomPlay");
    sound->preload = row.Bool("Preload");
    sound->minRepeatTime = row.Float("MinPlayTime");
    sound->volume = row.Float("Volume");
    sound->playRatio = row.Float("PlayRatio", 1);
    sound->fullAddresses = ReadClipAddresses(row, sound->randomPlay);
    // Comes after the other reads, since it replaces the addresses, randomPlay and volume set
    // above.
    if (const std::string address = row.Text("Address"); hasHitSounds && address.starts_with(kHitSoundPrefix))
      VaryHitSound(*sound, address);
    _tableData.Add(sound->TId(), sound);
    _listData.push_back(sound);
  }
}

void GameTable_SFX::Update(float fDelta) {
  for (const Ptr<SFXTableData>& sound : _listData) sound->Update(fDelta);
}

Ptr<SFXTableData> GameTable_SFX::FindTableData(std::string_view szID) const {
  return TableLookup::NeedingRow(_tableData, szID, "[SFXTable] Failed found SFX by id {0}!");
}

GameTable_SFX::Playing GameTable_SFX::PlaySound(std::string_view szID) {
  // The title's buttons click before the sheets are downloaded, and must not leave us with an empty table.
  if (!GameInitializer::AssetBundleInitialized) return nullptr;
  return PlaySound(Instance()->FindTableData(szID));
}

GameTable_SFX::Playing GameTable_SFX::PlaySound(const Ptr<SFXTableData>& pData) {
  if (!pData || !GameInitializer::AssetBundleInitialized || GameInitializer::IsPlayingIntroMovie()) return nullptr;
  return pData->Play();
}

GameTable_SFX::Playing GameTable_SFX::PlaySound(std::string_view szID, float fVolume) {
  const Ptr<SFXTableData> sound = GameInitializer::AssetBundleInitialized ? Instance()->FindTableData(szID) : nullptr;
  // The volume stays on the shared row, so later plays of it use fVolume too.
  if (sound) sound->volume = fVolume;
  return PlaySound(sound);
}

// The id is taken as a string and copied into the callback, because a view could dangle before the
// delay ends. The row is looked up only then.
void GameTable_SFX::PlaySound(float fDelay, std::string szID) {
  Qv::Utils::SafeInvokeDelay(fDelay, [szID] { PlaySound(szID); });
}

void GameTable_SFX::PlaySound(float fDelay, const Ptr<SFXTableData>& pData) {
  if (pData) Qv::Utils::SafeInvokeDelay(fDelay, [pData] { pData->Play(); });
}

GameTable_SFX::Playing GameTable_SFX::PlaySound(std::string_view szID, Vector3 vPosition) {
  return PlaySound(Instance()->FindTableData(szID), vPosition);
}

GameTable_SFX::Playing GameTable_SFX::PlaySound(const Ptr<SFXTableData>& pData, Vector3 vPosition) {
  return pData ? pData->Play(vPosition) : nullptr;
}

void GameTable_SFX::PreloadCommonSfx() {
  for (const Ptr<SFXTableData>& sound : _listData) {
    // Rows without the Preload mark are left to load when they are first used.
    if (sound->preload) sound->Precache();
  }
}

void GameTable_SFX::KillPrecache() {
  for (const Ptr<SFXTableData>& sound : _listData) sound->KillPrecache();
}
