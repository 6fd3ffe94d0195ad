/*
 * Registers both component types and keeps a volume in the running list from the time it is
 * enabled until it is disabled.
 */
#include "engine/render/PostEffects.h"

#include "engine/render/RunningList.h"

DEFINE_COMPONENT(PostVolume)
DEFINE_COMPONENT(ImageEffect)

void PostVolume::Describe(Fields& f) {
  FIELDS(f, vignette, contrast, saturation, depthOfField, focusDistance, focusRange);
  FIELDS(f, motionBlur, lensDistortion, chromaticAberration);
}

void PostVolume::OnEnable() { RunningList<PostVolume>::Add(this); }

void PostVolume::OnDisable() { RunningList<PostVolume>::Remove(this); }
