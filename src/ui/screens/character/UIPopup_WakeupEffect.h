#pragma once

#include <string>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_WakeUpEffect;

/// The stars of an awakening lighting up one after another.
class UIPopup_WakeupEffect : public Qv::UIPopup {
  COMPONENT(UIPopup_WakeupEffect, Qv::UIPopup)

  /// Starts the stars again from the first.
  void Init(int nGrade);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  static Routine PlayStars(Ref<UIPopup_WakeupEffect> popup, int nGrade);

  Ref<RectTransform> _contentRoot;
  Ref<UIList_WakeUpEffect> _contentInstance;
  float _starFirstDelay = 1;
  float _starEffectDelay = 0.3f;
  Qv::LocalObjectPool<UIList_WakeUpEffect> _objectPool;
  RoutineHandle _starEffectProc;
};

/// The stars with the character's model, which cheers.
class UIPopup_WakeupEffect_Char : public UIPopup_WakeupEffect {
  COMPONENT(UIPopup_WakeupEffect_Char, UIPopup_WakeupEffect)

  void Init(const std::string& charTid, int nGrade);

  void Describe(Fields& f) override;

 protected:
  void OnClose() override;

 private:
  Ref<RawImage> _charRenderImg;
  std::string _lastCharTid;
};
