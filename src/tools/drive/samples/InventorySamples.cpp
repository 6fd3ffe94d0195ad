#include "framework/presentation/popup/QvUIManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/character/UIPopup_Sell_Actor.h"

namespace {

/// Both are opened from the character collection, in the mode of the button pressed.
void OpenCharacterSale(bool bSell) { Qv::QvUIManager::OpenPopup<UIPopup_Sell_Actor>()->Init(bSell); }

const ScreenSampleTable kSamples{
    {"SellCharacters", [] { OpenCharacterSale(true); }},
    {"DecomposeCharacters", [] { OpenCharacterSale(false); }},
};

}  // namespace
