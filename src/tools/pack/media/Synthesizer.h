#pragma once

#include <cstdint>
#include <vector>

struct SoundRecipe;

/// The recipe's samples, at the rate of an AudioClip. The same recipe always gives the same samples.
std::vector<int16_t> Synthesize(const SoundRecipe& recipe);
