#include "framework/presentation/atlas/SpriteMergeAtlasMaker.h"

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

DEFINE_COMPONENT(SpriteMergeAtlasMaker)
DEFINE_COMPONENT(SpriteMergeAtlasMaker_Viewer)

namespace {

void LogError(std::string_view format, const auto&... arguments) {
  QvDebug::PrintLog(eMessageType::Error, Format(format, arguments...));
}

/// The slot's pixels before any layer is drawn, row by row from the bottom.
std::vector<Color> Background(Texture& atlas, const MergeAtlasFrag& fragment) {
  const PixelRect slot = fragment.AtlasPos;
  std::vector<Color> block(slot.width * slot.height, Color::Clear());
  if (fragment.ClearType == eMergeFlagClearType::White) std::ranges::fill(block, Color::White());
  if (fragment.ClearType == eMergeFlagClearType::Black) std::ranges::fill(block, Color::Black());
  if (fragment.ClearType != eMergeFlagClearType::NotClear) return block;
  for (int i = 0; i < std::ssize(block); ++i)
    block[i] = atlas.GetPixel(slot.x + i % slot.width, slot.y + i / slot.width);
  return block;
}

void WriteBlock(Texture& atlas, PixelRect slot, const std::vector<Color>& block) {
  std::vector<uint8_t> bytes;
  for (const Color color : block) std::ranges::copy(ChannelBytes(color), std::back_inserter(bytes));
  atlas.Write(slot, bytes);
}

}  // namespace

Ptr<Sprite> SpriteMergeAtlasMaker::PackToAtlas(const Ptr<MergeAtlasFrag>& pAtlasFrag, MergeAtlasParam pAtlasParam,
                                               int nFragW, int nFragH, bool bAsync) {
  if (!pAtlasFrag) return nullptr;
  const std::string key = pAtlasFrag->AtlasGroupKey();
  const int side = pAtlasParam.InitSize;
  if (std::max(nFragW, nFragH) >= side || std::min(nFragW, nFragH) < 1) {
    LogError("[AtlasMaker] {0} - fragment size has over than {1} ({2} x {3})!", key, side, nFragW, nFragH);
    return nullptr;
  }

  Ptr<MergeAtlas>& atlas = _spriteAtlas[key];
  if (!atlas) {
    atlas = New<MergeAtlas>(MergeAtlas{pAtlasParam, New<Texture>(side, side), nFragW, nFragH});
    atlas->SourceTexture->filter = Texture::Filter::Point;
  }
  if (nFragW != atlas->FragWidth || nFragH != atlas->FragHeight) {
    LogError("[AtlasMaker] {0} - Size different!", key);
    return nullptr;
  }

  Ptr<MergeAtlasFrag> fragment = FindAtlasFragment(atlas, pAtlasFrag->FragID());
  if (fragment) {
    fragment->Set(pAtlasFrag->FragID(), key, pAtlasFrag->ClearType, pAtlasFrag->OnSpriteUpdate());
    fragment->AtlasFragParams = pAtlasFrag->AtlasFragParams;
  } else if (fragment = pAtlasFrag; !Place(*atlas, fragment)) {
    return nullptr;
  }

  if (bAsync) {
    AddWorkQueue(fragment);
    StartWorker();
  } else {
    RefreshAtlasFragment(fragment);
  }
  return fragment->PackedSprite();
}

bool SpriteMergeAtlasMaker::MakeRoom(MergeAtlas& atlas, const std::string& key) {
  const int side = atlas.SourceTexture->Width();
  if (atlas.LastAtlasX + atlas.FragWidth < side) return true;
  if (atlas.LastAtlasY + 2 * atlas.FragHeight <= side) {
    atlas.LastAtlasX = 0;
    atlas.LastAtlasY += atlas.FragHeight;
    return true;
  }
  if (atlas.AtlasParam.AtlasType == eMergeAtlasType::Fixed) {
    LogError("[AtlasMaker] {0} - Atlas is full!", key);
    return false;
  }
  if (side * 2 > AtlasMaxSize) {
    LogError("[AtlasMaker] {0} - New atlas size is larger than {1}!", key, AtlasMaxSize);
    return false;
  }

  LogError("[AtlasMaker] {0} - Atlas is resize to {1}!", key, side * 2);
  atlas.SourceTexture->Reset(side * 2, side * 2);
  for (const Ptr<MergeAtlasFrag>& wiped : atlas.Atlantes) AddWorkQueue(wiped);
  StartWorker();
  return true;
}

bool SpriteMergeAtlasMaker::Place(MergeAtlas& atlas, const Ptr<MergeAtlasFrag>& fragment) {
  if (!MakeRoom(atlas, fragment->AtlasGroupKey())) return false;
  fragment->AtlasPos = {atlas.LastAtlasX, atlas.LastAtlasY, atlas.FragWidth, atlas.FragHeight};
  const Ptr<Sprite> sprite = New<Sprite>(atlas.SourceTexture, fragment->AtlasPos);
  sprite->pivot = AtlasPivot;
  fragment->SetPackedSprite(sprite);
  fragment->SetProcCompleted(false);
  atlas.LastAtlasX += atlas.FragWidth;
  atlas.Atlantes.push_back(fragment);
  return true;
}

void SpriteMergeAtlasMaker::RefreshAtlasFragment(const Ptr<MergeAtlasFrag>& pFrag) {
  // Without a limit the routine never waits, and ends inside this call.
  Routines::Start(this, Draw(pFrag, std::numeric_limits<int>::max()));
}

Routine SpriteMergeAtlasMaker::Draw(Ptr<MergeAtlasFrag> fragment, int pixelsPerFrame) {
  const Ptr<MergeAtlas> atlas = FindAtlas(fragment->AtlasGroupKey());
  if (!FindAtlasFragment(atlas, fragment)) co_return;
  fragment->SetProcCompleted(false);
  const PixelRect slot = fragment->AtlasPos;
  std::vector<Color> block = Background(*atlas->SourceTexture, *fragment);

  int blended = 0;
  for (const Ptr<MergeFragParam>& layer : std::vector(fragment->AtlasFragParams)) {
    layer->PreInit();
    const Ptr<Sprite> sprite = layer->Sprite;
    if (!sprite) continue;
    const PixelRect source = sprite->Area();
    const int left = Math::ToInt(slot.width / 2.0f - sprite->pivot.x * source.width + layer->PivotPos.x);
    const int bottom = Math::ToInt(slot.height / 2.0f - sprite->pivot.y * source.height + layer->PivotPos.y);

    for (int row = 0; row < std::min(source.height, slot.height); ++row) {
      for (int column = 0; column < std::min(source.width, slot.width); ++column) {
        const int x = left + column, y = bottom + row;
        if (x < 0 || x >= slot.width || y < 0 || y >= slot.height) continue;
        Color& pixel = block[y * slot.width + x];
        pixel = layer->Blend(pixel, sprite->GetTexture()->GetPixel(source.x + column, source.y + row));
        if (++blended <= pixelsPerFrame) continue;
        blended = 0;
        co_await EndOfFrame();
      }
    }
  }
  WriteBlock(*atlas->SourceTexture, slot, block);
  fragment->SetProcCompleted(Utils::SafeInvoke(fragment->OnSpriteUpdate(), fragment->PackedSprite()));
}

void SpriteMergeAtlasMaker::StartWorker() {
  if (!_workProcess) _workProcess = StartRoutine(RunWorker());
}

Routine SpriteMergeAtlasMaker::RunWorker() {
  for (co_await EndOfFrame(); !_workQueue.empty(); co_await EndOfFrame()) {
    _workQueue.front().started = true;
    co_await Draw(_workQueue.front().fragment, _internalPixelProcMeasure);
    // A fragment that was queued again meanwhile is a new entry, and stays.
    std::erase_if(_workQueue, [](const Work& work) { return work.started; });
  }
}

void SpriteMergeAtlasMaker::AddWorkQueue(const Ptr<MergeAtlasFrag>& pFrag) {
  // Ids are unique only within an atlas, so a namesake in another one keeps its place.
  std::erase_if(_workQueue, [&](const Work& work) {
    return work.fragment->FragID() == pFrag->FragID() && work.fragment->AtlasGroupKey() == pFrag->AtlasGroupKey();
  });
  _workQueue.push_back({pFrag});
}

bool SpriteMergeAtlasMaker::IsInWorkQueue(std::string_view szFragID) const {
  return std::ranges::any_of(_workQueue, [&](const Work& work) { return work.fragment->FragID() == szFragID; });
}

void SpriteMergeAtlasMaker::RemoveInWorkQueue(std::string_view szFragID) {
  std::erase_if(_workQueue, [&](const Work& work) { return work.fragment->FragID() == szFragID; });
}

Ptr<MergeAtlas> SpriteMergeAtlasMaker::FindAtlas(std::string_view szKey) const {
  const auto found = _spriteAtlas.find(szKey);
  return found == _spriteAtlas.end() ? nullptr : found->second;
}

Ptr<MergeAtlasFrag> SpriteMergeAtlasMaker::FindAtlasFragment(const Ptr<MergeAtlas>& atlas, std::string_view szFragID) {
  if (!atlas) return nullptr;
  for (const Ptr<MergeAtlasFrag>& fragment : atlas->Atlantes) {
    if (fragment->FragID() == szFragID) return fragment;
  }
  return nullptr;
}

Ptr<MergeAtlasFrag> SpriteMergeAtlasMaker::FindAtlasFragment(const Ptr<MergeAtlas>& atlas,
                                                             const Ptr<MergeAtlasFrag>& pFrag) {
  return atlas && std::ranges::count(atlas->Atlantes, pFrag) > 0 ? pFrag : nullptr;
}

int SpriteMergeAtlasMaker::GetPixelIndexInTexture(const Ptr<Sprite>& pSprite, int nSprPixX, int nSprPixY) {
  if (!pSprite) return -1;
  const PixelRect area = pSprite->Area();
  if (nSprPixX >= area.width || nSprPixY >= area.height) return -1;
  return area.x + nSprPixX + (area.y + nSprPixY) * pSprite->GetTexture()->Width();
}

}  // namespace Qv
