#pragma once

#include <map>

#include "framework/core/shell/SingletonBehaviour.h"
#include "framework/presentation/atlas/MergeAtlas.h"

namespace Qv {

/// Composes pictures from layers of sprites into the slots of shared atlases, one atlas for each group key. It draws
/// at once, or a few hundred pixels a frame.
class SpriteMergeAtlasMaker : public SingletonBehaviour<SpriteMergeAtlasMaker> {
  COMPONENT(SpriteMergeAtlasMaker, SingletonBehaviour<SpriteMergeAtlasMaker>)

  static constexpr int AtlasMinSize = 512, AtlasMaxSize = 2048;
  static constexpr Vector2 AtlasPivot{0.5f, 0.5f};

  /// Gives the fragment a slot, or updates the one that has its id, and draws or queues it. Null, with an error line,
  /// when it does not fit.
  Ptr<Sprite> PackToAtlas(const Ptr<MergeAtlasFrag>& pAtlasFrag, MergeAtlasParam pAtlasParam, int nFragW, int nFragH,
                          bool bAsync);
  void RefreshAtlasFragment(const Ptr<MergeAtlasFrag>& pFrag);

  // The queue knows fragments by their ids; one that is queued again moves to the end.
  void AddWorkQueue(const Ptr<MergeAtlasFrag>& pFrag);
  bool IsInWorkQueue(std::string_view szFragID) const;
  bool IsInWorkQueue(const Ptr<MergeAtlasFrag>& pFrag) const { return IsInWorkQueue(pFrag->FragID()); }
  void RemoveInWorkQueue(std::string_view szFragID);
  void RemoveInWorkQueue(const Ptr<MergeAtlasFrag>& pFrag) { RemoveInWorkQueue(pFrag->FragID()); }

  Ptr<MergeAtlas> FindAtlas(std::string_view szKey) const;
  static Ptr<MergeAtlasFrag> FindAtlasFragment(const Ptr<MergeAtlas>& atlas, std::string_view szFragID);
  /// The fragment itself, if the atlas holds that very object.
  static Ptr<MergeAtlasFrag> FindAtlasFragment(const Ptr<MergeAtlas>& atlas, const Ptr<MergeAtlasFrag>& pFrag);
  Ptr<MergeAtlasFrag> FindAtlasFragment(std::string_view szAtlas, const auto& fragmentOrId) const {
    return FindAtlasFragment(FindAtlas(szAtlas), fragmentOrId);
  }

  /// The index of a sprite's pixel in its whole texture, or -1.
  static int GetPixelIndexInTexture(const Ptr<Sprite>& pSprite, int nSprPixX, int nSprPixY);

 private:
  struct Work {
    Ptr<MergeAtlasFrag> fragment;
    bool started = false;
  };

  bool MakeRoom(MergeAtlas& atlas, const std::string& key);
  bool Place(MergeAtlas& atlas, const Ptr<MergeAtlasFrag>& fragment);
  void StartWorker();
  Routine RunWorker();
  Routine Draw(Ptr<MergeAtlasFrag> fragment, int pixelsPerFrame);

  int _internalPixelProcMeasure = 500;
  std::map<std::string, Ptr<MergeAtlas>, std::less<>> _spriteAtlas;
  std::vector<Work> _workQueue;
  RoutineHandle _workProcess;
};

/// A debugging aid that has no place in a running game, and so switches its object off.
class SpriteMergeAtlasMaker_Viewer : public Component {
  COMPONENT(SpriteMergeAtlasMaker_Viewer, Component)

  void OnFixedStep() override { Object()->SetActive(false); }
};

}  // namespace Qv
