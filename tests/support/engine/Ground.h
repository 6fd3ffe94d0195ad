#pragma once

#include "engine/assets/Resources.h"
#include "engine/navigation/NavBaker.h"
#include "support/engine/WorldTest.h"

/// Bakes the children of a `<NavMesh>` and makes them the world's walkable ground.
inline Ref<SceneObject> SpawnGround(std::string_view shapes = R"(<Floor size="40 40"/>)") {
  const Bytes baked = BakeNavMesh(NavGeometry::Parse("<NavMesh>" + std::string(shapes) + "</NavMesh>", "ground.xml"));
  Resources::Provide("Navigation/TestGround.nav", AsText(baked));
  return WorldTest::Spawn(R"(<Template><NavSurface mesh="Navigation/TestGround"/></Template>)");
}
