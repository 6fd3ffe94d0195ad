#include "ui/hud/UIPopup_SkillPresent.h"

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/world/control/GameController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/HoleLayer.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/skills/SkillDirectTableData.h"

DEFINE_COMPONENT(UIPopup_SkillPresent)
DEFINE_COMPONENT(SkillCutInPortrait)
DEFINE_COMPONENT(SkillCutInBand)
DEFINE_COMPONENT(SkillCutInPlate)

void UIPopup_SkillPresent::OnOpen() { Qv::TimeUtils::SetTimeScale(0, GameDefine::TIMELAYER_SKILLPRESENT); }

void UIPopup_SkillPresent::Init(Ptr<SkillDirectTableData> pSkill, Callback<> pOnClose) {
  DropEffect();
  _onClose = std::move(pOnClose);
  if (pSkill && pSkill->skillPresentUIFx)
    _pEffect = Qv::Utils::InstantiateFromPool(pSkill->skillPresentUIFx->LoadedCutScene());
  if (!_pEffect) return ClosePopup();

  const Ref<SceneObject> effect = _pEffect->Object();
  effect->SetParent(_root->Object());
  effect->SetLocalPose({}, {}, Vector3::One());
  effect->GetOrAddComponent<RectTransform>()->Stretch();

  StartRoutine(CloseAfter(Qv::Extension_ParticleSystem::TotalSimulationTime(_pEffect)));
  if (const auto clip = effect->GetComponent<ClipPlayer>())
    StartRoutine(Qv::Extension_Animation::PlayOnRealtime(clip, nullptr));
}

Routine UIPopup_SkillPresent::CloseAfter(float seconds) {
  co_await RealSeconds(seconds);
  ClosePopup();
}

void UIPopup_SkillPresent::OnClose() {
  DropEffect();
  Qv::TimeUtils::SetTimeScale(1, GameDefine::TIMELAYER_SKILLPRESENT);
  _onClose.CallOnce();
}

void UIPopup_SkillPresent::DropEffect() { Qv::Utils::SafeDestroy(std::exchange(_pEffect, nullptr)); }

void SkillCutInPortrait::Describe(Fields& f) { FIELDS(f, _illust, _name, _band); }

void SkillCutInPortrait::OnEnable() {
  const Ref<GameActor_PC> caster = GameController::Sets().ControlTarget();
  if (!caster) return;
  const Ptr<ActorTableData>& definition = caster->ActorDatas()->TableData();
  _illust->SetSprite(definition->illustData->LoadedSprite());
  _name->SetKey(definition->nameLocale);
  _band->SetGlow(GameDefine::GetCharTypeColor(caster->ActorElementType()));
}

void SkillCutInBand::Describe(Fields& f) { FIELDS(f, _shade, _bandHole, _bandPlate); }

void SkillCutInBand::OnDisable() {
  _bandHole->SetEnabled(false);
  _bandPlate->SetUnder(Color::Clear());
}

void SkillCutInBand::Merge() {
  // A band that is not drawn at all would leave the hole bare.
  const bool merged = _shade->IsActiveAndEnabled() && CanvasGroup::CombinedAlpha(_shade->Object()) >= 1 &&
                      _bandPlate->IsActiveAndEnabled() && CanvasGroup::CombinedAlpha(_bandPlate->Object()) > 0;
  _bandHole->SetEnabled(merged);
  _bandPlate->SetUnder(merged ? _shade->ShownColor() : Color::Clear());
}

void SkillCutInPlate::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _glow);
}

namespace {

/// Rows in each half of the band. Each row's colour is blended linearly between its edges, while the true colour of
/// the layers is a ratio of two such blends; this many keep the difference well under a step of 255.
constexpr int kRowsPerHalf = 8;
constexpr int kRows = 2 * kRowsPerHalf;

/// Two triangles for each row, between the two corners of its lower edge and the two of its upper.
constexpr std::array<uint16_t, 6 * kRows> kRowTriangles = [] {
  std::array<uint16_t, 6 * kRows> indices{};
  for (int row = 0; row < kRows; ++row) {
    const int low = 2 * row, corners[] = {low, low + 1, low + 3, low, low + 3, low + 2};
    for (int corner = 0; corner < 6; ++corner) indices[6 * row + corner] = static_cast<uint16_t>(corners[corner]);
  }
  return indices;
}();

/// How much of the glow shows at a height of the band, from 0 at its lower edge to 1 at its upper.
float GlowAt(float height) {
  const float down = 1 - height;
  return down < 0.5f ? 1.2f * down : 0.6f + 0.8f * (down - 0.5f);
}

}  // namespace

void SkillCutInPlate::Draw(Painter& painter) {
  const Rect area = Transform()->LocalRect();
  if (area.width == 0 || area.height == 0 || !painter.List().IsVisible(painter.ToScreen(area))) return;
  const Color tint = painter.tint, plate = ShownColor() * tint, glow = _glow * tint, under = _under;
  if (plate.a <= 0 && glow.a <= 0 && under.a <= 0) return;

  // The colour under the band, the block over it and the glow over both, as one colour and how much it covers.
  const Color lower = under * under.a * (1 - plate.a) + plate * plate.a;
  const float lowerAlpha = 1 - (1 - under.a) * (1 - plate.a);
  std::array<DrawVertex, 2 * (kRows + 1)> vertices;
  for (int row = 0; row <= kRows; ++row) {
    const float height = static_cast<float>(row) / kRows;
    const float over = glow.a * GlowAt(height), alpha = over + lowerAlpha * (1 - over);
    const Color mixed = alpha > 0 ? (glow * over + lower * (1 - over)) * (1 / alpha) : plate;
    const float y = area.y + area.height * height;
    vertices[2 * row] = {painter.ToScreen(Vector2{area.x, y}), {}, mixed.WithAlpha(alpha)};
    vertices[2 * row + 1] = {painter.ToScreen(Vector2{area.x + area.width, y}), {}, mixed.WithAlpha(alpha)};
  }
  painter.List().AddTriangles(Paint{.grayscale = _gray || painter.gray}, vertices, kRowTriangles);
}
