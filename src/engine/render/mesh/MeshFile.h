#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/mesh/Mesh.h"

/// Builds meshes from their descriptions, which docs/content.md explains.
namespace MeshFile {

/// The text of the description at an address, if there is one.
using Reader = std::function<std::optional<std::string>(std::string_view address)>;
/// The reader of the packed content and the unit shapes.
std::optional<std::string> ReadResource(std::string_view address);

/// The mesh with its coarse form and its halo. Throws `DataError`, naming the file and the line.
Ptr<Mesh> Build(std::string_view address, const Reader& read);

}  // namespace MeshFile
