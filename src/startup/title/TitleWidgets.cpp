/*
 * Fades the logos in and out one after another through a single shared canvas group, in a routine
 * started on waking, then loads the next scene. Entries that IsShown refuses take no time. The
 * credit text empties and hides itself on waking, and stays so until Show is called.
 */
#include "startup/title/TitleWidgets.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"

DEFINE_COMPONENT(Scene_CompanyLogo)
DEFINE_COMPONENT(UIText_OriginalWebtoon)

bool LogoData::IsShown() const {
  return m_isDisplay && displayType == eDisplayType::Image &&
         (targetPlatform == eTargetPlatform::All || targetPlatform == eTargetPlatform::Android_Only);
}

void Scene_CompanyLogo::Describe(Fields& f) {
  FIELDS(f, _canvasGroup, _logos, _fadeTime, _fadeInverse, _nextSceneName);
}

void Scene_CompanyLogo::OnWake() {
  _canvasGroup->SetAlpha(_fadeInverse ? 1 : 0);
  StartRoutine(ShowLogos());
}

Routine Scene_CompanyLogo::ShowLogos() {
  co_await EndOfFrame();
  for (const LogoData& logo : _logos) {
    if (!logo.IsShown()) continue;
    for (const LogoData& other : _logos) Qv::Utils::SafeActive(other.image, &other == &logo);
    co_await FadeTo(_fadeInverse ? 0 : 1);
    co_await Seconds(logo.time);
    co_await FadeTo(_fadeInverse ? 1 : 0);
  }
  Scene::Load(_nextSceneName);
}

Routine Scene_CompanyLogo::FadeTo(float alpha) {
  // The exact comparison can end the loop because MoveTowards stops at the target: with _fadeTime
  // 0.5, a frame of 0.1 s moves alpha by 0.2.
  while (_canvasGroup->Alpha() != alpha) {
    _canvasGroup->SetAlpha(Math::MoveTowards(_canvasGroup->Alpha(), alpha, Qv::TimeUtils::GameTime() / _fadeTime));
    co_await NextFrame();
  }
}

void UIText_OriginalWebtoon::OnWake() {
  GetComponent<Text>()->SetText("");
  Object()->SetActive(false);
}
