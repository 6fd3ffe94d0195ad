#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class AudioClip;

namespace Qv {

/// Types a text out character by character, beginning with what its label says when it wakes.
class TextTyper final : public Component {
  COMPONENT(TextTyper, Component)

  /// `onType` gets the text typed so far. An empty text changes nothing.
  void SetTextType(std::string szText, Callback<std::string> onType, Callback<> onEndCallback);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Routine TypeOut(std::u32string text, Callback<std::string> onType, Callback<> onEnd);

  Ref<Text> _targetText;
  float _typeDelay = 0.15f;
  bool _typeDelayUseRealTime = false;
  Ptr<AudioClip> _typeSound;
  RoutineHandle _typeProc;
};

/// Shows the application's version.
class VersionView final : public Component {
  COMPONENT(VersionView, Component)

  void Describe(Fields& f) override;
  void OnStart() override;

 private:
  Ref<Text> _targetText;
  std::string _versionFormat;
};

}  // namespace Qv
