/*
 * Plays the reveal of a drop box's item: the icon appears where the box stood on screen, flies
 * along a curve to a fixed place, stays a while and fades. Set picks the look first, from the
 * running rule's drop box or from the test grade, and then starts Present, which runs the delay,
 * Fly and FadeOut one after another. One routine handle is shared by all plays, so a new Set cuts
 * off the one before. In test mode, OnFrame calls Set on every click.
 */
#include "battle/world/pickups/InGameDropBox.h"

#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/modes/RuleManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "ui/hud/banners/UI_FeatureBackground.h"
#include "ui/widgets/status/GradeLooks.h"

DEFINE_COMPONENT(InGameDropBox)

using Qv::Utils::SafeActive;

namespace {
constexpr Vector3 kAboveTheBox{0, 2, 0};
}

void InGameDropBox::Describe(Fields& f) {
  FIELDS(f, m_dropBoxImg, m_frameEffect, m_background, m_frame, m_trail, m_particleList);
  FIELDS(f, m_startPosY, m_animCurve, m_targetPos, m_startDelayTime, m_trailShowTime, m_iconShowTime,
         m_fadeOutDuration);
  OPTIONAL_FIELDS(f, m_isTest, m_testGoldBoxTrans, m_testGrade, m_fxOpen);
}

// Cuts the priority range into equal shares, one for each element, and finds the share that the
// signature's remainder falls in. Signature 250 with priority 100 and 4 elements: the share is 25,
// the remainder 50, so index 2. The clamp catches leftovers: priority 11 and 4 elements give a
// share of 2, and remainder 10 would be index 5, so it becomes 3. A negative remainder ends at 0.
std::optional<int> InGameDropBox::ShownElementIndex(int64_t signature, int totalPriority, int elementCount) {
  if (totalPriority <= 0 || elementCount <= 0) return std::nullopt;
  // At least 1, because more elements than priority would make the share 0 and the division below
  // would fail.
  const int share = std::max(totalPriority / elementCount, 1);
  return Math::Clamp(static_cast<int>(signature % totalPriority) / share, 0, elementCount - 1);
}

void InGameDropBox::Set(Ref<SceneObject> pTarget) {
  if (!pTarget || (!m_isTest && !RuleManager::Instanced())) return;
  Prepare();
  if (m_isTest) ShowGrade(m_testGrade);
  if (!m_isTest) ShowDroppedItem();
  m_target = pTarget->Position();
  m_effectCor = StartRoutine(Present());
}

void InGameDropBox::Prepare() {
  // A play still under way must end first, or two routines would move and fade the same object.
  m_effectCor.Stop();
  Object()->SetActive(true);
  HideParts();
  m_dropBoxImg->SetColor(Color::White());
  m_frameEffect->SetAlpha(1);
}

void InGameDropBox::HideParts() {
  SafeActive(m_dropBoxImg, false);
  SafeActive(m_trail, false);
  SafeActive(m_frameEffect, false);
}

void InGameDropBox::ShowDroppedItem() {
  // The early returns below leave no sprite and grade 0, so nothing of an earlier drop stays
  // visible.
  m_dropBoxImg->SetSprite(nullptr);
  ShowGrade(0);
  const Ref<GameRule_InGame> rule = RuleManager::RunningRule().As<GameRule_InGame>();
  const auto drop = rule ? rule->ItemDropManager()->EquipDropBox() : nullptr;
  if (!drop || !drop->m_dropItem) return;

  const auto& elements = drop->m_dropItem->elements;
  const auto index =
      ShownElementIndex(drop->m_sig2, drop->m_dropItem->TotalPriority(), static_cast<int>(elements.size()));
  const auto element = index ? elements[*index].As<RandomBoxElement_Item>() : nullptr;
  if (!element || !element->itemData) return;
  m_dropBoxImg->SetSprite(element->itemData->iconData->LoadedSprite());
  ShowGrade(element->grade);
}

void InGameDropBox::ShowGrade(int grade) {
  // Grades count from 1 and the images from 0, so grade 3 picks image 2 and grade 0 passes -1.
  m_background->SetBackgroundImg(grade - 1);
  m_frame->SetEquipFrame(grade - 1);
}

Routine InGameDropBox::Present() {
  co_await Seconds(m_startDelayTime);
  // The world point is projected only now, after the delay, so the icon starts where the camera
  // sees that point at this moment.
  if (const Ref<Camera> camera = Camera::Main())
    Object()->SetPosition(Vector3::From(camera->WorldToScreenPoint(m_target + kAboveTheBox).XY()));
  for (const Ref<ParticleSystem> particles : m_particleList) particles->Play();
  SafeActive(m_dropBoxImg, true);
  SafeActive(m_trail, true);
  co_await Fly();

  m_trail->Stop();
  SafeActive(m_frameEffect, true);
  co_await Seconds(m_iconShowTime);
  co_await FadeOut();
  HideParts();
  if (!m_isTest) Object()->SetActive(false);
}

Routine InGameDropBox::Fly() {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const Vector2 start = rect->AnchoredPosition() + Vector2{0, m_startPosY};
  for (float time = 0; time < m_trailShowTime;) {
    time += Time::Delta();
    // The time is advanced before this step, so the last one may evaluate the curve slightly past
    // 1.
    rect->SetAnchoredPosition(Math::LerpUnclamped(start, m_targetPos, m_animCurve.Evaluate(time / m_trailShowTime)));
    co_await EndOfFrame();
  }
}

Routine InGameDropBox::FadeOut() {
  for (float time = 0; time < m_fadeOutDuration; time += Time::Delta()) {
    m_frameEffect->SetAlpha(1 - time / m_fadeOutDuration);
    co_await NextFrame();
  }
}

void InGameDropBox::OnFrame() {
  if (!m_isTest || !Input::GetKeyDown(KeyCode::Mouse0)) return;
  if (m_fxOpen) m_fxOpen->Play();
  Set(m_testGoldBoxTrans);
}
