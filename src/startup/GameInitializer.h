#pragma once

#include "engine/ui/Forward.h"
#include "framework/core/shell/QvInitializer.h"

class DownLoadProc;
class GameDefine;
class GameLoginProc;
class GatewayServerProc;
class ParticleSystem;
class UIPopup_MiniGame;
class UIText_OriginalWebtoon;

/// Drives the title scene from an empty process to the start button.
class GameInitializer : public Qv::QvInitializer_Async {
  COMPONENT(GameInitializer, Qv::QvInitializer_Async)

  /// Empty outside the title scene.
  static Ref<GameInitializer> Instanced() { return _instance; }
  /// The downloaded content can be used; until then no sound effect plays.
  static inline bool AssetBundleInitialized = false;
  static bool IsPlayingIntroMovie();
  static void log(std::string_view logstr);

  Ref<GatewayServerProc> GatewayServer() const { return _gatewayServerProc; }
  Ref<DownLoadProc> Download() const { return _downloadProc; }
  Ref<GameLoginProc> GameLogin() const { return _gameLoginProc; }
  bool IsLoginProcessEnd() const { return m_isLoginProcessEnd; }

  void GameLoginCheckProcess();
  void OnGameLoginComplete();
  /// Replaces the loading bar with the start button.
  void AfterSereverSelecte();
  void SetServerName();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnDestroy() override;

 protected:
  void OnChangeLoadProgress(float fProc) override;
  virtual void PostRegistLoadFrags() {}

 private:
  void SetTitle();
  Routine ShowTitle();
  /// The server line is written once, so it is written again in a new language.
  void OnLanguageChanged();
  void GameStart() { StartRoutine(MaskFade_Internal()); }
  Routine MaskFade_Internal();
  Routine WarmUpCanvasesAhead();

  void OnDownloadVersionComplete(bool bExistPatchList, bool noPatchMode_dev, int maxFisze);
  void OnDownloadGameFileProgressChanged(float fProgress, std::string szInfo);
  void OnDownloadGameFileComplete(bool callRtn);
  void OnClickDownloadStart();
  void OnClickDownloadCancel();

  void OnClickSceneChange();
  void OnClick_ServerSelect();
  void OnClick_Logout();

  static inline Ref<GameInitializer> _instance;

  Ref<GameDefine> _gameDefine;
  Ref<GatewayServerProc> _gatewayServerProc;
  Ref<DownLoadProc> _downloadProc;
  Ref<GameLoginProc> _gameLoginProc;

  Ref<Button> _sceneChangeButton;
  Ref<SceneObject> _loadingIndicatorRoot, _loadingSliderRoot;
  Ref<Image> _loadSlider;
  Ref<CanvasGroup> _fadeMask;
  float _fadeMaskTime = 0.5f;
  Ref<Text> _text_buildInfo, _text_version;
  Ref<UIText_OriginalWebtoon> m_creditLine;
  std::vector<Ref<ParticleSystem>> m_directingParticle;
  Ref<SceneObject> m_currentServer;
  Ref<Text> m_currentServerText;
  Ref<Button> m_logoutBtn;

  /// One of the animated titles, in place of the still one.
  bool m_useSpineTitle = false;
  Ref<SceneObject> m_gameTitleImageObj, m_gameLogoRoot, m_gameTitleSpineObj;
  std::vector<Ref<SceneObject>> m_spineList;
  Ref<CanvasGroup> m_titleCanvasGroup;
  float m_delayTime = 0, m_showSpeed = 1;
  int m_startAlpha = 0, m_endAlpha = 255;

  Ref<UIPopup_MiniGame> _miniGame;
  RoutineHandle m_serverSelectCor;
  bool _bClickedSceneChangeButton = false;
  bool m_isLoginProcessEnd = false;
};
