#pragma once

#include <string>

class SkillTableData;
struct AnimatorController;

namespace Pack {

/// Why a figure with that animator would start the skill and never land it; empty when all is well.
std::string FindSkillClipFault(const SkillTableData& skill, const AnimatorController& animator);

}  // namespace Pack
