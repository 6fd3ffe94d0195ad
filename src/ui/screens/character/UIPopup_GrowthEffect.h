#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class ClipPlayer;
class UIFeature_SFX;

/// What the animated growth results share: the clip, which the skip button jumps to its end and then closes the
/// popup; the numbers, which count up from the old values to the new ones once the clip's event has come; and the
/// sound of each material as it flies in.
class UIPopup_GrowthEffect : public Qv::UIPopup {
  COMPONENT(UIPopup_GrowthEffect, Qv::UIPopup)

  /// A stat line of the count-up: the stat's name, its value, and in brackets what it has gained.
  struct StatRow {
    Ref<Text> statName, statDest, statChanged;
    float _startValue = 0, _endValue = 0;

    void Describe(Fields& f);
  };

  /// The clip's moment: the numbers start to count towards the new values.
  void OnAnimEvent();
  void OnClickSkip();
  void PlayMaterialPopSfx(int nIndex);
  void OnPlayMaterialPopSfx_01() { PlayMaterialPopSfx(0); }
  void OnPlayMaterialPopSfx_02() { PlayMaterialPopSfx(1); }
  void OnPlayMaterialPopSfx_03() { PlayMaterialPopSfx(2); }
  void OnPlayMaterialPopSfx_04() { PlayMaterialPopSfx(3); }
  void OnPlayMaterialPopSfx_05() { PlayMaterialPopSfx(4); }
  void OnPlayMaterialPopSfx_06() { PlayMaterialPopSfx(5); }
  void OnPlayMaterialPopSfx_07() { PlayMaterialPopSfx(6); }
  void OnPlayMaterialPopSfx_08() { PlayMaterialPopSfx(7); }
  void OnPlayMaterialPopSfx_09() { PlayMaterialPopSfx(8); }
  void OnPlayMaterialPopSfx_10() { PlayMaterialPopSfx(9); }

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  explicit UIPopup_GrowthEffect(std::string materialPopSfxTid) : _materialPopSfxTid(std::move(materialPopSfxTid)) {}

  void OnAwake() override;

  /// Shows the new values, and lets them count up from where they stand.
  virtual void ShowCurrent() = 0;
  /// One frame of the count-up, `t` from 0 to 1.
  virtual void DrawCountUp(float t) = 0;
  /// The slot of each material, in the order of the clip's sound events.
  virtual std::vector<Ref<Component>> MaterialSlots() const = 0;
  /// The skip button once the clip has ended.
  virtual void Finish() { ClosePopup(); }

  /// The count-up runs its whole length from here.
  void StartCountUp();
  /// The clip from its start.
  void Replay();
  /// Shows the slot of each material that there is, with its effect and its sound, and hides the rest.
  template <class Slot, class Material>
  static void ShowMaterials(const std::vector<Ref<Slot>>& slots, const std::vector<Ref<SceneObject>>& effects,
                            const std::vector<Ref<UIFeature_SFX>>& sounds, const std::vector<Material>& materials);

  Ref<ClipPlayer> _animation;

 private:
  static void ShowMaterial(const Ref<Component>& slot, const std::vector<Ref<SceneObject>>& effects,
                           const std::vector<Ref<UIFeature_SFX>>& sounds, int index, bool exists);

  std::string _materialPopSfxTid;
  Ref<Button> _skip;
  float _leastLerpTime = 0;
};

template <class Slot, class Material>
void UIPopup_GrowthEffect::ShowMaterials(const std::vector<Ref<Slot>>& slots,
                                         const std::vector<Ref<SceneObject>>& effects,
                                         const std::vector<Ref<UIFeature_SFX>>& sounds,
                                         const std::vector<Material>& materials) {
  for (int i = 0; i < std::ssize(slots); ++i) {
    const bool exists = i < std::ssize(materials) && materials[i];
    ShowMaterial(slots[i], effects, sounds, i, exists);
    if (exists) slots[i]->Init(materials[i]);
  }
}
