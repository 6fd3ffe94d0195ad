/*
 * Hides the whole list of backgrounds, then enables and activates the one at the grade's index.
 */
#include "ui/hud/banners/UI_FeatureBackground.h"

#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"

DEFINE_COMPONENT(UI_FeatureBackground)

void UI_FeatureBackground::Describe(Fields& f) { FIELDS(f, m_backgroundList); }

void UI_FeatureBackground::SetBackgroundImg(int nGrade) {
  Qv::Utils::SafeActive(m_backgroundList, false);
  // Grades count from zero: with three backgrounds, 3 and -1 both leave the list hidden.
  if (nGrade < 0 || nGrade >= std::ssize(m_backgroundList)) return;
  Qv::Utils::SafeEnable(m_backgroundList[nGrade], true);
  Qv::Utils::SafeActive(m_backgroundList[nGrade], true);
}
