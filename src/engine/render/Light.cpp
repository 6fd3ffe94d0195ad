/*
 * Lights and environments enter a running list when enabled and leave it when disabled; the
 * environment at the back of its list supplies the atmosphere in force.
 */
#include "engine/render/Light.h"

#include "engine/render/RunningList.h"

DEFINE_COMPONENT(Light)
DEFINE_COMPONENT(Environment)

void Light::OnEnable() { RunningList<Light>::Add(this); }

void Light::OnDisable() { RunningList<Light>::Remove(this); }

Atmosphere& Environment::Current() {
  // One object for all callers, so changes written to it outlast the call.
  static Atmosphere neutral;
  const std::vector<Environment*>& running = RunningList<Environment>::All();
  return running.empty() ? neutral : *running.back();
}

void Environment::Describe(Fields& f) {
  FIELDS(f, ambientSky, ambientGround, ambientIntensity, fogColor, fogStart, fogEnd, shadowColor, skybox);
}

void Environment::OnEnable() { RunningList<Environment>::Add(this); }

void Environment::OnDisable() { RunningList<Environment>::Remove(this); }
