#pragma once

#include <string>

#include "ui/widgets/lists/ShowFilters.h"
#include "ui/widgets/lists/UIElement_List.h"

using CharListBase = UIElement_List<UIList_SlotGroup_Actor, UIList_Slot_Actor, ServerData_Actor_Client>;

/// The player's characters; in the collection also those still to be won.
class UIElement_CharList : public CharListBase {
  COMPONENT(UIElement_CharList, CharListBase)

  /// A new one shows nobody until its elements are set, by the host or from the saved filters.
  struct CharListShowState {
    CharListShowState() {
      ResetShowGrades(true);
      ResetShowTrans(true);
    }
    void ResetShowGrades(bool bShow) { showGrades.fill(bShow); }
    void ResetShowTrans(bool bShow) { showTrans.fill(bShow); }
    void ResetShowElement(bool bShow) { showElement.fill(bShow); }
    void ResetAndAddIgnoreActor(const Ptr<ServerData_Actor>& pActor) { ShowFilters::ResetTo(ignoreActors, pActor); }
    void SyncShowState();
    bool Shows(const Ptr<ServerData_Actor>& actor) const;

    eListShow::e headChar{}, inSquad{}, excludeOnlyExp{}, like{};
    /// Ignored, only the experience characters stay.
    eListShow::e pcChar{};
    /// When set, only that character.
    std::string tidConstraints;
    std::vector<Ptr<ServerData_Actor>> ignoreActors;
    std::array<bool, 10> showGrades, showTrans;
    std::array<bool, 6> showElement{};
  };

  CharListShowState& ShowState() { return _showState; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnRefresh() override;

 private:
  CharListShowState _showState;
};
