/*
 * Looks up the project's settings and answers the questions that need some work: which key has an
 * id, and how screen pixels convert to units of the UI's reference resolution.
 */
#include "framework/core/config/GEnv.h"

#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "framework/core/input/QvKey.h"
#include "framework/core/shell/QvFramework.h"

namespace Qv {

DEFINE_COMPONENT(GEnv)

template <class Key>
static Ptr<Key> FindKey(const std::vector<Ptr<Key>>& keys, std::string_view id) {
  // The first key with the id wins, so a later duplicate is never found.
  const auto found = std::ranges::find_if(keys, [&](const Ptr<Key>& key) { return key->KeyID() == id; });
  return found == keys.end() ? nullptr : *found;
}

void GEnv::Describe(Fields& f) {
  FIELDS(f, _3DSoundFallOffDistance, _3DSoundBlendRatio, _3DSoundRolloffMode);
  FIELDS(f, _resolutionFix_PC, _resolutionPC, _resolutionFix_Mobile, _resolutionMobile, _mobileIsNeverSleep);
  FIELDS(f, _printLogFileVerbosity, _network_EntityPosLerpTime);
  FIELDS(f, _uiPrefabFolder, _uiDefaultMessageBox, _ui_BlankSprite, _ui_dragThresholdDist, _ui_BackgroundMaskColor,
         _ui_ScaleWithSizeResolution, _ui_ScaleWithSizeMatch, _ui_DefaultFont, _ui_RegistedFont);
  FIELDS(f, _input_Axis_Horizontal, _input_Axis_Vertical, _input_Use_Joystick, _input_Buttons, _mapped_Buttons,
         _input_UseMousePicking_PC, _input_UseMousePicking_Mobile, _input_Interact_Close);
}

Ref<GEnv> GEnv::Get() {
  // Callers must test the result, as there may be no shell, for instance before it starts.
  const Ref<QvFramework> shell = QvFramework::Instanced();
  return shell ? shell->RegistGEnv() : nullptr;
}

Ptr<QvInputKey> GEnv::FindInputKey(std::string_view szID) const { return FindKey(_input_Buttons, szID); }

Ptr<QvMappedKey> GEnv::FindMappedKey(std::string_view szID) const { return FindKey(_mapped_Buttons, szID); }

float GEnv::UIResolutionScaled_Width() const { return _ui_ScaleWithSizeResolution.x / Screen::Size().x; }

float GEnv::UIResolutionScaled_Height() const { return _ui_ScaleWithSizeResolution.y / Screen::Size().y; }

// Each axis has its own factor. With a reference of 1920 x 1080 and a screen of 1280 x 960 these
// are 1.5 and 1.125, so the pixel (640, 480) becomes (960, 540). The width-or-height match setting
// plays no part.
Vector2 GEnv::ConvertUIPosByScreenRect(Vector2 pixels) const {
  return pixels * Vector2{UIResolutionScaled_Width(), UIResolutionScaled_Height()};
}

}  // namespace Qv
