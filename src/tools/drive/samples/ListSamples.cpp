#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/widgets/lists/ItemLists.h"

namespace {

/// A list as an inventory screen hosts it: it follows the saved sort and filters and its taps do nothing.
template <class List>
void OpenList(std::string_view page) {
  Qv::QvUIManager::OpenPopup(page)->GetComponentInChildren<List>()->Init({});
}

const ScreenSampleTable kSamples{
    {"ItemList", [] { OpenList<UIElement_ItemList>("Gallery/ItemList"); }},
    {"EquipList", [] { OpenList<UIElement_EquipList>("Gallery/EquipList"); }},
    {"RuneList", [] { OpenList<UIElement_RuneList>("Gallery/RuneList"); }},
};

}  // namespace
