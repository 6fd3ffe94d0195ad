#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/ui/Forward.h"

class GameItemData;
class Mask;

/// Tells a character's pieces from the character: for a piece the face is cut out and gets its base icon. Any other
/// item, or none, switches that look off.
void ShowPieceLook(const Ptr<GameItemData>& item, Ref<Image> baseIcon, Ref<Image> maskImage, Ref<Mask> mask);
