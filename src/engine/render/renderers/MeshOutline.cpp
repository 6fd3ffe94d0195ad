/*
 * Tells which modes fill the hidden part of a mesh rather than line it.
 */
#include "engine/render/renderers/MeshOutline.h"

DEFINE_COMPONENT(MeshOutline)

bool MeshOutline::HasSilhouette() const {
  return mode == OutlineMode::OutlineAndSilhouette || mode == OutlineMode::SilhouetteOnly ||
         mode == OutlineMode::VisibleOutlineAndSilhouette;
}
