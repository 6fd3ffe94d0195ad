#pragma once

#include "ui/screens/character/UIPopup_CharacterTraining.h"
