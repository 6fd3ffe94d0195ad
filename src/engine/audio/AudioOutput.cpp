/*
 * Points at the output in use, without owning it, and never at null.
 */
#include "engine/audio/AudioOutput.h"

namespace {

AudioOutput silence;
AudioOutput* current = &silence;

}  // namespace

AudioOutput& AudioOutput::Get() { return *current; }

void AudioOutput::Install(AudioOutput* output) { current = output ? output : &silence; }
