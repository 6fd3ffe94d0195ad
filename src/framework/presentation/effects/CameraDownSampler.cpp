#include "framework/presentation/effects/CameraDownSampler.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"

namespace Qv {

DEFINE_COMPONENT(CameraDownSampler)

namespace {

constexpr int kSceneCanvasOrder = -1;

/// The size of the reduced picture, or nothing when the screen is no wider than the cap. A picture of the screen's
/// own size would only cost a copy over the whole screen, so the camera then draws straight onto the screen.
std::optional<std::pair<int, int>> TargetSize() {
  const int cap = GameHooks::Get().MaxScreenWidth();
  if (Screen::Width() <= cap) return std::nullopt;
  return std::pair(cap, Math::ToInt(float(cap) / Screen::Width() * Screen::Height() + 0.9f));
}

std::optional<std::pair<int, int>> SizeOf(const Ptr<RenderTarget>& target) {
  if (!target) return std::nullopt;
  return std::pair(target->Width(), target->Height());
}

}  // namespace

void CameraDownSampler::InitSceneCanvas() {
  const std::optional<std::pair<int, int>> size = TargetSize();
  if (!size) return;
  if (!_renderTexture) {
    _renderTexture = New<RenderTarget>(size->first, size->second);
    _renderTexture->filter = Texture::Filter::Point;
  }

  const Ref<QvFramework> shell = QvFramework::Instance();
  if (_sceneCanvas || !shell || !shell->DefaultCanvas()) return;
  const Ref<SceneObject> canvas = Utils::Instantiate(shell->DefaultCanvas()->Object(), false);
  canvas->SetName(GEnv::QvPrefab_SceneCanvasName);
  Scene::KeepAcrossScenes(canvas);
  _sceneCanvas = canvas->GetComponent<Canvas>();
  _sceneCanvas->SetSortingOrder(kSceneCanvasOrder);
  canvas->GetOrAddComponent<QvCanvasMatcher>();

  const Ref<RectTransform> picture = RectTransform::Create("Picture", canvas);
  picture->Stretch();
  const Ref<RawImage> image = picture->Object()->AddComponent<RawImage>();
  image->SetTexture(_renderTexture);
  // Behind every other canvas, over the frame's black, where a copy shows what blending showed.
  image->SetOpaque(true);
  canvas->SetActive(true);
}

void CameraDownSampler::Reactivate() {
  if (!_instance) return;
  _renderTexture = nullptr;
  Utils::SafeDestroy(std::exchange(_sceneCanvas, nullptr));
  InitSceneCanvas();
  if (_instance->_camera) _instance->_camera->target = _renderTexture;
}

void CameraDownSampler::OnWake() {
  _instance = this;
  if (!_isMobileOnly || QvAfxPref::IsMobilePlatform()) _camera = GetComponent<Camera>();
  if (!_camera) return SetEnabled(false);
  InitSceneCanvas();
  _camera->target = _renderTexture;
}

void CameraDownSampler::OnFrame() {
  if (SizeOf(_renderTexture) != TargetSize()) Reactivate();
}

void CameraDownSampler::OnEnable() {
  if (++_cameraDownSamplerEnableCount > 0) Utils::SafeActive(_sceneCanvas, true);
}

void CameraDownSampler::OnDisable() {
  if (--_cameraDownSamplerEnableCount <= 0 && !QvFramework::GameClosed()) Utils::SafeActive(_sceneCanvas, false);
}

}  // namespace Qv
