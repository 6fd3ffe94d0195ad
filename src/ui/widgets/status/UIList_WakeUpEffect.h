#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class CanvasGroup;
class ClipPlayer;

/// One star of an awakening result, hidden until it plays.
class UIList_WakeUpEffect : public Component {
  COMPONENT(UIList_WakeUpEffect, Component)

  void Play();

  void Describe(Fields& f) override;
  void OnEnable() override;

 private:
  Ref<ClipPlayer> _anim;
  Ref<CanvasGroup> _canvas;
};
