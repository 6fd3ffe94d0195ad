#pragma once

#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/presentation/GameTable_Icon.h"

/// The small steps that widgets draw with; for source files, which say `using namespace Drawing`. A template may leave
/// out any part of a widget, so each of them accepts a missing element.
namespace Drawing {

using Qv::UIUtils::SafeSetColor;
using Qv::UIUtils::SafeSetImage;
using Qv::UIUtils::SafeSetImageFill;
using Qv::UIUtils::SafeSetInteractable;
using Qv::UIUtils::SafeSetText;
using Qv::Utils::SafeActive;
using Qv::Utils::SafeEnable;

/// A key's text, with the arguments filled in and Korean particles settled. What is no key stands for itself.
template <class... Args>
std::string Localised(std::string_view key, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return Qv::QvLocaleTable::GetLocalstring(key, true);
  } else {
    return Qv::UIUtils::Format(Qv::QvLocaleTable::GetLocalstring(key), args...);
  }
}

/// With thousands separators.
inline std::string Amount(int64_t value) { return Format("{0:N0}", value); }

inline Ptr<Sprite> SpriteOf(const Ptr<IconTableData>& icon) { return icon ? icon->LoadedSprite() : nullptr; }

inline void ShowText(Ref<Text> label, std::string_view text, bool shown = true) {
  SafeActive(label, shown);
  SafeSetText(label, text);
}

/// Hides the image when there is no sprite.
inline void ShowSprite(Ref<Image> image, const Ptr<Sprite>& sprite) {
  SafeActive(image, sprite != nullptr);
  SafeSetImage(image, sprite);
}

/// Shows the object at that index, if there is one, and hides the others.
template <class T>
void ShowOnly(const std::vector<Ref<T>>& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) SafeActive(objects[i], i == index);
}

}  // namespace Drawing
