/*
 * Draws character models into textures that screens can show. The viewer keeps elements, each with
 * its own model, camera and texture, in an active and an idle list. AddReference finds or prepares
 * the element for an actor and counts its users, and RemoveReference hides it and moves it to the
 * idle list once nobody uses it. An idle element keeps its texture and its old model until it is
 * taken again, when SetModel replaces the model.
 */
#include "ui/widgets/GameModelViewer.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/renderers/MeshOutline.h"
#include "engine/scene/Layers.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/presentation/GameTable_Model.h"

using namespace Qv;
using namespace Qv::Utils;

namespace {

constexpr int kTextureSide = 512;
/// Far enough apart for no camera to see another's model.
constexpr float kElementSpacing = 1000;
constexpr float kAnimationStartSeconds = 0.5f;

}  // namespace

DEFINE_COMPONENT(GameModelViewer_Element)

void GameModelViewer_Element::Describe(Fields& f) { FIELDS(f, _pivot, _camera); }

void GameModelViewer_Element::SetModel(eActorType::e eType, const std::string& szTid, int nLayer) {
  Release();
  _actorType = eType;
  _actorTid = szTid;
  // The texture is made once and then kept for later models, so whoever holds it past
  // RemoveReference may see another character in it.
  if (!_currentTexture) _camera->target = _currentTexture = New<RenderTarget>(kTextureSide, kTextureSide);
  const auto definition = GameTable_Actor::Instance()->FindActorData(eType, szTid);
  const Ref<SceneObject> model = definition && definition->modelData ? definition->modelData->LoadedModel() : nullptr;
  // Without a model the element still keeps its type, id and texture, so FindReference matches it
  // and callers get a texture with no character in it.
  if (!model) return;

  _renderTarget = model->Clone(Object());
  // Navigation and physics could carry the clone away from its place in front of the camera, so
  // both are held still.
  SafeEnable(_renderTarget->GetComponent<NavAgent>(), false);
  if (const auto body = _renderTarget->GetComponent<RigidBody>()) body->freezePosition = body->freezeRotation = true;
  _renderTarget->SetLocalPose({}, {}, Vector3::One());
  SafeEnable(_renderTarget->GetComponentsInChildren<MeshOutline>(true), false);
  Extension_GameObject::ChangeLayer(_renderTarget, nLayer, true);
  if (const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(szTid)) {
    _pivot->SetLocalPosition({0, row->previewHeight, row->previewDistance});
  }
}

void GameModelViewer_Element::Release() {
  // The routine has to stop before the model is destroyed, because it goes on using that model's
  // animator.
  _animProc.Stop();
  if (_renderTarget) _renderTarget->Destroy();
  _renderTarget = nullptr;
}

void GameModelViewer_Element::CallAnimation(std::string szAniamtion, bool bIsTrigger, int nWaitHash) {
  if (_renderTarget && !_animProc) _animProc = StartRoutine(Animate(std::move(szAniamtion), bIsTrigger, nWaitHash));
}

Routine GameModelViewer_Element::Animate(std::string parameter, bool isTrigger, int waitHash) {
  const Ref<Animator> animator = _renderTarget->GetComponent<Animator>();
  if (!animator) co_return;
  animator->SetBool(parameter, true);
  // The animator needs time to enter the new state. Checked at once, the tag could still be that
  // of the old state, and the wait below would end too early.
  co_await Seconds(kAnimationStartSeconds);
  // With isTrigger the parameter stays set here.
  if (!isTrigger) animator->SetBool(parameter, false);
  while (animator->CurrentState().tagHash == waitHash) co_await NextFrame();
}

DEFINE_COMPONENT(GameModelViewer)

void GameModelViewer::Describe(Fields& f) { FIELDS(f, _element_Instance, _objectLayer); }

// The template only serves for cloning and is not shown itself.
void GameModelViewer::OnWake() { SafeActive(_element_Instance, false); }

Ref<GameModelViewer_Element> GameModelViewer::FindReference(eActorType::e eType, const std::string& szTid) const {
  // Only active elements are searched. An idle one that still holds the same model is not matched,
  // and its model is built anew when it is taken.
  for (const Ref<GameModelViewer_Element> element : _activatedList) {
    if (element->CheckEqual(eType, szTid)) return element;
  }
  return nullptr;
}

Ptr<RenderTarget> GameModelViewer::AddReference(eActorType::e eType, const std::string& szTid) {
  Ref<GameModelViewer_Element> element = FindReference(eType, szTid);
  if (!element) {
    element = TakeElement();
    // The element has to be listed before LineUp, which places listed elements only.
    _activatedList.push_back(element);
    LineUp();
    SafeActive(element, true);
    element->SetModel(eType, szTid, Layers::Of(_objectLayer));
  }
  // This runs for new and found elements alike, so the first user makes the count 1 and a second
  // one makes it 2.
  element->AddReference();
  return element->CurrentTexture();
}

void GameModelViewer::RemoveReference(eActorType::e eType, const std::string& szTid) {
  const Ref<GameModelViewer_Element> element = FindReference(eType, szTid);
  if (!element) return;
  element->RemoveReference();
  // With two users, the first removal leaves a count of 1 and the model stays on show.
  if (element->IsReferencing()) return;
  SafeActive(element, false);
  std::erase(_activatedList, element);
  _deactivatedList.push_back(element);
  LineUp();
}

void GameModelViewer::CallAnimation(eActorType::e eType, const std::string& szTid, std::string szAniamtion,
                                    bool bIsTrigger, int nWaitHash) {
  if (const auto element = FindReference(eType, szTid))
    element->CallAnimation(std::move(szAniamtion), bIsTrigger, nWaitHash);
}

Ref<GameModelViewer_Element> GameModelViewer::TakeElement() {
  if (_deactivatedList.empty()) return CloneWithObject(_element_Instance, Object());
  const Ref<GameModelViewer_Element> element = _deactivatedList.front();
  // The element that has been idle longest is reused first.
  _deactivatedList.erase(_deactivatedList.begin());
  return element;
}

void GameModelViewer::LineUp() {
  float x = 0;
  // The first element stands at x = 1000 and the second at 2000. When the first is removed, the
  // second moves up to 1000.
  for (const auto element : _activatedList) element->Object()->SetPosition({x += kElementSpacing, 0, 0});
}
