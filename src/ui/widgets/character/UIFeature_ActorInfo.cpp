/*
 * Draws one character on a panel and lets a tap make it speak. Set stores the actor and the
 * picture's placement, and Refresh reuses them when the panel is enabled or the actor list is
 * updated. Refresh either empties the panel through ShowNobody or draws the picture, the element
 * and then the growth values. Refresh_Illust also works by itself, from a definition alone, and
 * switches between the animation and the still pictures. OnFrame watches the screen's size to
 * rescale the animation's root, and a second component fills such a panel with the player's head
 * character.
 */
#include "ui/widgets/character/UIFeature_ActorInfo.h"

#include "base/Log.h"
#include "engine/animation/JointedIllustration.h"
#include "engine/platform/Screen.h"
#include "framework/core/util/SafeInvoke.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/presentation/GameTable_SpineAni.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/InAppManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/status/StarViews.h"

using namespace Drawing;

namespace {

constexpr const char* kAnimation = "animation";
constexpr float kAnimationSpeed = 0.625f;
constexpr float kAnimationLoadSeconds = 0.5f;
/// The entry of a character's solo scales that is meant for its still picture.
constexpr int kStillScale = 6;

Ptr<ActorTableData_PC> DefinitionOf(const ServerData_Actor& actor) {
  return GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(actor.charTid);
}

void Pose(Ref<RectTransform> picture, Vector2 offset, Vector2 scale) {
  picture->SetAnchoredPosition(offset);
  picture->Object()->SetLocalScale({scale.x, scale.y, 1});
}

}  // namespace

DEFINE_COMPONENT(UIFeature_ActorInfo)

void UIFeature_ActorInfo::Describe(Fields& f) {
  FIELDS(f, _charTypeColorDest, _charIllust, _onlyShowIllust, m_scaleMin, m_scaleMax, m_minWidthRatio, m_minHeightRatio,
         _speechTime, _levelFormat);
  OPTIONAL_FIELDS(f, _btn, _speechBubble, _defaultIllust, _charThumbnail, _infoPanelRoot, _nameDesc, _charTypeIcon,
                  _charTypeDest, _combatPowerDest, _speechText);
  OPTIONAL_FIELDS(f, _expSlider_Img, _expDest, _maxExpDest, _charSpaineAni, m_charSpineRoot, _starCountView,
                  _levelDesc);
}

void UIFeature_ActorInfo::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(_btn, {this, &UIFeature_ActorInfo::OnClickButton});
}

void UIFeature_ActorInfo::OnEnable() {
  FullUserData::onActorListUpdated.Add(this, &UIFeature_ActorInfo::Refresh);
  // Updates are not heard while the panel is disabled, so it catches up here.
  Refresh();
  if (UserDataManager::MyUserData()) InAppManager::Instance()->ConsumeProduct();
}

void UIFeature_ActorInfo::OnDisable() { FullUserData::onActorListUpdated.RemoveAll(this); }

void UIFeature_ActorInfo::OnFrame() {
  // The stored size starts at 0 by 0, so the first frame sets the scale even if the screen never
  // changes.
  if (m_screenW == Screen::Width() && m_screenH == Screen::Height()) return;
  m_screenW = Screen::Width();
  m_screenH = Screen::Height();
  Refresh_CharSpineScale();
}

void UIFeature_ActorInfo::Set(Ptr<ServerData_Actor_Client> pActor, Vector2 vOffset, Vector2 vAniOffset,
                              Vector2 vAniOffsetScale, ClickCallback pOnClick) {
  _actorData = std::move(pActor);
  _offset = vOffset;
  _aniOffset = vAniOffset;
  _aniOffsetScale = vAniOffsetScale;
  _onClickButton = std::move(pOnClick);
  // Listeners run when the new actor is stored but not yet drawn, so they can still change
  // settings that the Refresh below will use.
  onActorChanged();
  // Hidden by default; Refresh_Illust shows it again when _onlyShowThumbnail is set.
  SafeActive(_charThumbnail, false);
  Refresh();
}

void UIFeature_ActorInfo::Refresh() {
  if (!_actorData) return ShowNobody();
  SafeActive(_defaultIllust, false);
  const Ptr<ActorTableData_PC> definition = DefinitionOf(*_actorData);
  // The picture needs just the definition, so it is drawn before the check for a list row. An
  // actor without that row gets its picture, an error in the log, and no update of the texts.
  Refresh_Illust(definition, _offset, _aniOffset, _aniOffsetScale);

  const std::string tid = _actorData->charTid;
  const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(tid);
  if (!row || !definition) return Log::Error(Format("[ActorSlot] {0} is not PC Actor data!", tid));
  const eActorElementType::e element = row->GetElementType(_actorData->uniqueID);
  SafeSetImage(_charTypeIcon, GameDefine::GetActorElementIcon(element));
  SafeSetText(_charTypeDest, Localised(eActorElementType::GetLocalstring(element)));
  for (const Ref<Image> tinted : _charTypeColorDest) SafeSetColor(tinted, GameDefine::GetCharTypeColor(element));
  SafeActive(_infoPanelRoot, true);
  SafeSetText(_nameDesc, Localised(definition->nameLocale));
  ShowGrowth();
}

void UIFeature_ActorInfo::ShowNobody() {
  SafeActive(_defaultIllust, true);
  for (const Ref<Image> still : _charIllust) SafeSetImage(still, GameDefine::GetBlankSprite());
  SafeEnable(_charSpaineAni, false);
  SafeSetImage(_charTypeIcon, GameDefine::GetBlankSprite());
  for (const Ref<Image> tinted : _charTypeColorDest) SafeSetColor(tinted, Color::White());
  SafeActive(_infoPanelRoot, false);
  for (const Ref<Text> label : {_nameDesc, _levelDesc, _combatPowerDest}) SafeSetText(label, "");
  if (_starCountView) _starCountView->Set(nullptr);
}

void UIFeature_ActorInfo::ShowGrowth() {
  const ServerData_Actor& actor = *_actorData;
  const int level = actor.GetCurLevel(), highestLevel = actor.GetMaxLevel();
  SafeSetText(_levelDesc, Format(_levelFormat, Localised("UI_Level", level), highestLevel));
  if (_starCountView) _starCountView->Set(_actorData);

  const bool isCapped = level >= highestLevel;
  if (_maxExpDest) {
    SafeActive(_maxExpDest, isCapped);
    SafeActive(_expDest, !isCapped);
  }
  SafeSetImageFill(_expSlider_Img, isCapped ? 1 : actor.GetExpRatio());
  // Experience is a running total, so the threshold of the level before is taken off both numbers.
  // With thresholds of 1,000 and 1,500 and a total of 1,300, the text reads 300 / 500.
  const int64_t start = GameTable_EnvVars::GetReqExpByLevel(level - 1);
  const int64_t end = GameTable_EnvVars::GetReqExpByLevel(level);
  const std::string progress = Format("{0:N0} / {1:N0} ({2:P0})", actor.exp - start, end - start, actor.GetExpRatio());
  SafeSetText(_expDest, Format("<color=FFFF>{0}</color> {1}", Localised("UI_Exp_Text"), progress));

  // The power is worked out only if there is a label to show it.
  if (!_combatPowerDest) return;
  const int power = actor.GetAttackPower(UserDataManager::MyUserData().Get());
  _combatPowerDest->SetText(Format("{0}  {1:N0}", Localised("UI_Overall"), power));
}

void UIFeature_ActorInfo::Refresh_Illust(const Ptr<ActorTableData_PC>& pTableData, Vector2 vOffset, Vector2 vAniOffset,
                                         Vector2 vAniOffsetScale) {
  // Kept even when the definition is null, so that a later Refresh places the picture the same
  // way.
  _offset = vOffset;
  _aniOffset = vAniOffset;
  _aniOffsetScale = vAniOffsetScale;
  if (!pTableData) return;

  // The animation needs all three: stills not forced, an animation in the definition, and a view
  // to play it. Otherwise the stills take over.
  const bool moves = !_onlyShowIllust && pTableData->spineAni && _charSpaineAni;
  SafeEnable(_charSpaineAni, moves);
  if (moves) ShowAnimation(*pTableData);
  for (const Ref<Image> still : _charIllust) {
    still->SetEnabled(!moves);
    if (moves) continue;
    still->SetSprite(SpriteOf(pTableData->lobbyIllust));
    // The scale list must have at least seven entries, because index 6 is read here.
    Pose(still->Transform(), _offset, pTableData->lobbySoloSpineAniOffsetScale[kStillScale]);
  }
  if (_onlyShowThumbnail) ShowSprite(_charThumbnail, SpriteOf(pTableData->iconData));
}

void UIFeature_ActorInfo::ShowAnimation(const ActorTableData_PC& definition) {
  const Ref<SceneObject> data = definition.spineAni->LoadDataAsset();
  // The view receives the asset even when it is null, so the previous character's animation does
  // not stay behind under the new one.
  _charSpaineAni->SetData(data);
  _charSpaineAni->SetTimeScale(kAnimationSpeed);
  if (!data) {
    Log::Warning(ObjectName() + " pTableData.spineAni.LoadDataAsset NULL !!");
  } else if (!_charSpaineAni->SetAnimation(kAnimation)) {
    Log::Warning(ObjectName() + " _charSpaineAni.AnimationState NULL !!");
  }
  Pose(_charSpaineAni->GetComponent<RectTransform>(), _aniOffset, _aniOffsetScale);
}

// The definition is taken by value so that it stays alive across the wait; a reference could
// dangle by then. It must not be null. The placement used is the one stored when the wait ends,
// not when the routine started.
Routine UIFeature_ActorInfo::LoadSpineAni(Ptr<ActorTableData_PC> pTableData) {
  _charSpaineAni->Clear();
  co_await Seconds(kAnimationLoadSeconds);
  if (pTableData->spineAni) ShowAnimation(*pTableData);
}

// Narrower screens get a larger scale. At or above the limit ratio m_scaleMin holds, at or below
// the root's own ratio m_scaleMax holds, and in between the two are blended. With a limit of 9:16
// (0.5625), a root of 0.4625 and a screen of 0.5125, the blend is 0.05 / 0.1, so the scale lies
// halfway.
void UIFeature_ActorInfo::Refresh_CharSpineScale() {
  if (!m_charSpineRoot) return;
  const float root = m_charSpineRoot->Width() / m_charSpineRoot->Height();
  const float screen = static_cast<float>(Screen::Width()) / Screen::Height();
  // The cast matters: whole-number division of 9 by 16 would give 0.
  const float widest = static_cast<float>(m_minWidthRatio) / m_minHeightRatio;
  float scale = screen >= widest ? m_scaleMin : m_scaleMax;
  // Inside this range the divisor is above zero and the blend stays between 0 and 1.
  if (root < screen && screen < widest) scale = Math::Lerp(m_scaleMin, m_scaleMax, (widest - screen) / (widest - root));
  m_charSpineRoot->Object()->SetLocalScale({scale, scale, 1});
}

void UIFeature_ActorInfo::OnClickButton() {
  if (_onClickButton) return _onClickButton(this);
  // Taps are ignored while the bubble is up, so the timer of one greeting cannot cut short the
  // next.
  if (m_speech || !_actorData) return;
  m_speech = true;
  SafeActive(_speechBubble, true);
  SafeSetText(_speechText, Localised("Character_Text_Greeting"));
  const auto fallSilent = [this] {
    m_speech = false;
    SafeActive(_speechBubble, false);
  };
  Qv::Utils::SafeInvokeDelay(_speechTime, Callback<>(this, fallSilent));
}

DEFINE_COMPONENT(UIFeature_HeadCharacter)

void UIFeature_HeadCharacter::Describe(Fields& f) { FIELDS(f, _headCharInfo); }

void UIFeature_HeadCharacter::OnEnable() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Without user data, a head character or its definition, the panel is left as it is.
  const auto definition = me && me->HeadCharacter() ? DefinitionOf(*me->HeadCharacter()) : nullptr;
  if (!definition) return;
  // The animation uses the first solo offset and scale, while a still picture takes its scale from
  // kStillScale and here gets no offset.
  _headCharInfo->Set(me->HeadCharacter(), {}, definition->lobbySoloSpineAniOffset[0],
                     definition->lobbySoloSpineAniOffsetScale[0]);
}
