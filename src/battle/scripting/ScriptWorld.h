#pragma once

#include <string_view>

#include "base/Ptr.h"
#include "base/Ref.h"
#include "framework/core/debug/QvDebug.h"

class GameActor_PC;
class GameLevel;

/// The few things that every family of script elements asks of the battle. Any of them may be absent.
namespace ScriptWorld {

Ptr<GameLevel> Level();
Ref<GameActor_PC> ControlTarget();
/// Puts the camera on its target without the usual glide.
void SnapCamera();
/// Every boss that the scripts have spawned counts as killed.
void CountBossesAsKilled();

inline void LogError(std::string_view text) { Qv::QvDebug::PrintLog(Qv::eMessageType::Error, text); }
inline void LogWarning(std::string_view text) { Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, text); }

}  // namespace ScriptWorld
