/*
 * Resolves a query against the roots of the scene by narrowing a list of trees: each step searches
 * the present trees, and the children of what it found become the trees of the next step.
 * Alternatives are split off first and searched one after the other, so their results follow the
 * order in the query. A query that matches nothing gives an empty list.
 */
#include "tools/drive/ObjectQuery.h"

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/RichText.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "tools/drive/UiProbe.h"

namespace {

using Objects = std::vector<Ref<SceneObject>>;
using Matcher = std::function<bool(Ref<SceneObject>)>;

constexpr std::string_view kTextPrefix = "text:";
/// Between the queries of a screen that may be one of several.
constexpr char kAlternative = '|';

// Goes parent first, and leaves out everything below an inactive object. Trees may overlap when
// one match lies inside another, hence the check for duplicates.
void Collect(Ref<SceneObject> object, const Matcher& matches, Objects& found) {
  if (!object->IsActiveInHierarchy()) return;
  if (matches(object) && std::ranges::count(found, object) == 0) found.push_back(object);
  for (int index = 0; index < object->ChildCount(); ++index) Collect(object->Child(index), matches, found);
}

Objects Search(const Objects& trees, const Matcher& matches) {
  Objects found;
  for (const Ref<SceneObject> tree : trees) Collect(tree, matches, found);
  return found;
}

// The index counts from 0 over the matches in all the trees together, not per parent: "Row[2]"
// needs at least three. An index that is unreadable or too high finds nothing.
Objects FindNamed(const Objects& trees, std::string_view step) {
  const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
  const std::string_view name = step.substr(0, bracket);
  const Objects found = Search(trees, [name](Ref<SceneObject> object) { return object->Name() == name; });
  if (bracket == std::string_view::npos) return found;

  const int index = Strings::ParseInt(Strings::Trimmed(step.substr(bracket), "[]")).value_or(-1);
  return index >= 0 && index < std::ssize(found) ? Objects{found[index]} : Objects{};
}

Objects FindBelow(const Objects& trees, std::string_view query) {
  // Tested before the slash is sought, so the words may themselves contain "/".
  if (query.starts_with(kTextPrefix)) {
    const std::string words = Translated(query.substr(kTextPrefix.size()));
    return Search(trees, [&](Ref<SceneObject> object) { return UiProbe::OwnText(object) == words; });
  }
  const size_t slash = query.find('/');
  const Objects found = FindNamed(trees, query.substr(0, slash));
  if (slash == std::string_view::npos) return found;

  // Starting from the children keeps an object from matching two steps in a row: "A/A" needs one A
  // below another.
  Objects children;
  for (const Ref<SceneObject> parent : found) std::ranges::copy(parent->Children(), std::back_inserter(children));
  return FindBelow(children, query.substr(slash + 1));
}

}  // namespace

Objects FindObjects(std::string_view query) {
  if (query.find(kAlternative) == std::string_view::npos) return FindBelow(Scene::AllRoots(), query);
  Objects found;
  for (const std::string& alternative : Strings::Split(query, kAlternative)) {
    for (const Ref<SceneObject> object : FindBelow(Scene::AllRoots(), alternative)) {
      if (std::ranges::count(found, object) == 0) found.push_back(object);
    }
  }
  return found;
}

std::string Translated(std::string_view text) {
  if (!text.starts_with('@')) return std::string(text);
  return RichText::StripTags(Qv::QvLocaleTable::GetLocalstring(text.substr(1), true));
}
