#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "ui/widgets/rewards/RewardSlotGrid.h"

class SubStageTableData;

/// The grid of what the player has just received. It only shows, and changes no player data. Titles are text keys.
class UIPopup_RandomBoxResult : public Qv::UIPopup {
  COMPONENT(UIPopup_RandomBoxResult, Qv::UIPopup)

  static constexpr int LINECOUNT = 5;

  /// Closes at once when there is nothing to show.
  void OnOpen(Ptr<ServerData_CoreData> pRewardData, const std::string& szTitle, bool showFireworkEffect);
  /// Several rewards, added up.
  void OnOpen(const std::vector<Ptr<ServerData_CoreData>>& coreDataList, const std::string& szTitle,
              bool showFireworkEffect);
  /// What a stage can drop.
  void OnOpen(Ptr<SubStageTableData> pStageData, const std::string& szTitle, bool showFireworkEffect);
  /// A summon: characters that were owned before it (by default those owned now), or that came twice, show as pieces.
  void OnOpen_ChangeCharPiece(Ptr<ServerData_CoreData> pRewardData, const std::string& szTitle,
                              const std::optional<std::vector<Ptr<ServerData_Actor_Client>>>& prevCharList,
                              bool showFireworkEffect);

  Ref<RectTransform> GetContentRoot() const { return _slots._contentRoot; }
  /// Takes a ready-made text.
  void SetDescription(const std::string& desc);

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  using Qv::UIPopup::OnOpen;

 private:
  void Begin(const std::string& title, bool fireworks);
  void ShowAmounts(const ServerData_CoreData& rewards);
  void FitColumns();
  void FitToRows();

  Ref<Text> _resultTitle;
  RewardSlotGrid _slots;
  Ref<RectTransform> _scroolViewRect;
  Ref<SceneObject> _fireworkEffect;
  bool _resizeWindow = true;
  float _contentDefaultSize = 540;
  float _contentSizeMax = 820;
};
