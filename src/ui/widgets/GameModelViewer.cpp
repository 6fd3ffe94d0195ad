#include "ui/widgets/GameModelViewer.h"

DEFINE_COMPONENT(GameModelViewer)
