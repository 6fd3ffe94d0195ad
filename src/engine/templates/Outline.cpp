/*
 * Expands XML templates and scenes into a tree of `Object`s. `Expand` opens a document from the
 * cache and lets a `Reader` fill the root; `extends` runs another reader on the same object first,
 * and `<Use>` runs one on a new child. Parameters, constants and styles are resolved on the way,
 * so the result holds plain attribute texts. What is applied later replaces what came earlier,
 * which makes the order of the steps the rule for who wins. The documents and the theme are kept
 * between calls until `ForgetDocuments`.
 */
#include "engine/templates/Outline.h"

#include <fmt/core.h>

#include <map>
#include <pugixml.hpp>
#include <set>

#include "base/Text.h"
#include "engine/assets/Resources.h"

namespace Outline {
namespace {

constexpr int kDeepestNesting = 200;
// Limits `count` of a single `<Repeat>`. Nested repeats multiply, and the words of `each` are not
// counted.
constexpr int kMostRepeats = 10000;
constexpr std::string_view kStyleFolder = "Theme/Styles";

using Variables = std::map<std::string, std::string, std::less<>>;
using Attributes = std::vector<Attribute>;

class Document {
 public:
  explicit Document(std::string_view address, std::string text)
      : _file(std::make_shared<std::string>(Resources::Origin(address, ".xml"))) {
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) _lineEnds.push_back(at);
    const pugi::xml_parse_result result = _xml.load_buffer(text.data(), text.size());
    if (!result) PlaceAt(result.offset).Fail(result.description());
  }

  pugi::xml_node Root() const { return _xml.document_element(); }
  Place PlaceOf(pugi::xml_node node) const { return PlaceAt(node.offset_debug()); }

 private:
  Place PlaceAt(size_t offset) const {
    return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
  }

  // Shared with every `Place` made here, so an outline can still name its file after the document
  // is gone.
  std::shared_ptr<const std::string> _file;
  std::vector<size_t> _lineEnds;
  pugi::xml_document _xml;
};

// Constants are kept as written and substituted where they are used. Styles point into the cached
// documents, so the theme must not outlive them.
struct Theme {
  Variables constants;
  std::map<std::string, std::pair<const Document*, pugi::xml_node>, std::less<>> styles;
};

std::map<std::string, std::unique_ptr<Document>> documents;
std::optional<Theme> theme;

// The key is in lower case, so spellings that differ only in case share one document. If reading
// or parsing fails, the entry stays null and the next call tries again.
const Document& Open(std::string_view address, const Place& wantedAt) {
  std::unique_ptr<Document>& document = documents[Strings::ToLower(address)];
  if (document) return *document;
  std::optional<std::string> text = Resources::ReadText(address, ".xml");
  if (!text) wantedAt.Fail(fmt::format("there is no template or scene \"{}\"", address));
  document = std::make_unique<Document>(address, std::move(*text));
  return *document;
}

Place StartOf(std::string_view address) { return {std::make_shared<std::string>(address), 1}; }

const Theme& TheTheme() {
  if (theme) return *theme;
  // Filled locally and stored only at the end, so a failure halfway leaves no partial theme
  // behind.
  Theme loaded;
  for (const std::string& address : Resources::List(kStyleFolder, ".xml")) {
    const Document& document = Open(address, StartOf(address));
    for (const pugi::xml_node node : document.Root().children()) {
      const std::string name = node.attribute("name").value();
      // Anything that is not a `<Constant>` is registered as a style. The two have separate maps,
      // so a constant and a style may share a name.
      const bool isNew = node.name() == std::string_view("Constant")
                             ? loaded.constants.emplace(name, node.attribute("value").value()).second
                             : loaded.styles.emplace(name, std::pair(&document, node)).second;
      if (!isNew) document.PlaceOf(node).Fail(fmt::format("\"{}\" is defined twice", name));
    }
  }
  return theme.emplace(std::move(loaded));
}

// Removes the attribute as well as returning it. Callers take out what they handle themselves;
// what remains ends up on the object or, in `Repeat`, is an error.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

bool IsTrue(std::string_view value) { return !value.empty() && value != "false" && value != "0"; }

std::vector<std::string> Words(std::string_view text) {
  return Strings::SplitAny(text, Strings::WhiteSpace, Strings::Empties::Drop);
}

/// "Owner._slots[2]?" gives "slots".
std::string NameFromBinding(std::string_view bindings) {
  std::string_view name = bindings.substr(0, bindings.find(' '));
  // Without a dot, `rfind` gives `npos`, and adding one wraps to 0, so nothing is removed.
  name.remove_prefix(name.rfind('.') + 1);
  name = name.substr(0, name.find_first_of("[?"));
  if (name.starts_with("m_")) name.remove_prefix(1);
  return Strings::TrimStart(name, "_");
}

std::string LastStep(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

// Searches depth first, and each step of the path may lie at any depth below the previous one.
// "A/B" finds an A, then looks for B anywhere beneath it, and goes on to the next siblings if
// there is none. The object itself is not tested.
Object* FindDescendant(Object& object, std::string_view path) {
  const size_t slash = path.find('/');
  for (const auto& child : object.children) {
    const bool matches = child->name == path.substr(0, slash);
    if (matches && slash == path.npos) return child.get();
    if (Object* found = FindDescendant(*child, matches ? path.substr(slash + 1) : path)) return found;
  }
  return nullptr;
}

// An object encloses itself; null is enclosed by nothing.
bool Encloses(const Object& outer, const Object* inner) {
  return inner && (inner == &outer || Encloses(outer, inner->parent));
}

/// Reads one file into the outline.
class Reader {
 public:
  Reader(const Document& document, Object& root, int depth) : _document(document), _root(root), _depth(depth) {}

  /// Fills the root. `given` are the attributes of whoever uses or extends the template; parameters among them are
  /// named in `used`.
  void ReadTemplate(const Variables& given, std::set<std::string>& used) {
    const pugi::xml_node node = _document.Root();
    const Place place = _document.PlaceOf(node);
    const std::string_view kind = node.name();
    if (kind != "Template" && kind != "Scene") place.Fail("the root element must be <Template> or <Scene>");

    // Parameters come first because the root's attributes and children may use them.
    for (const pugi::xml_node parameter : node.children("Param")) ReadParameter(parameter, given, used);
    Attributes attributes = ReadAttributes(node);
    // The name and `abstract` are read straight from the XML by `Expand` and `StandsAlone`. They
    // are dropped here so that they don't become attributes of the object.
    Take(attributes, "name");
    const std::optional<std::string> content = Take(attributes, "content");
    Take(attributes, "abstract");
    const std::optional<std::string> shorthand = Take(attributes, "as");
    if (const std::optional<std::string> base = Take(attributes, "extends"))
      Inherit(*base, place, given, used, attributes);
    // Comes after the base and before the template's own attributes, so these defaults override
    // the base and are themselves overridden by `Fill`.
    if (shorthand) AddShorthand(_root, *shorthand, place);

    Fill(_root, node, std::move(attributes));
    // Set last because the path may name an object that `Fill` has just added. Without `content`,
    // the one from the base stays in force.
    if (content) _root.content = &Locate(_root, *content, place);
  }

 private:
  /// Stops files, elements and styles that contain themselves before the stack runs out.
  class Nesting {
   public:
    // Refers to the reader's own counter, so the destructor lowers exactly what was raised here.
    // Nested readers start from the current depth, which makes the limit hold across files.
    Nesting(Reader& reader, const Place& place) : _depth(reader._depth) {
      if (_depth >= kDeepestNesting) place.Fail("this contains itself, or is nested too deeply");
      ++_depth;
    }
    ~Nesting() { --_depth; }

   private:
    int& _depth;
  };

  void ReadParameter(pugi::xml_node node, const Variables& given, std::set<std::string>& used) {
    const Place place = _document.PlaceOf(node);
    const std::string name = node.attribute("name").value();
    const auto value = given.find(name);
    if (value == given.end() && !node.attribute("default")) {
      place.Fail(fmt::format("the parameter \"{}\" needs a value", name));
    }
    // The default is substituted when its turn comes, so it can use the parameters declared above
    // it, but not those below.
    _variables[name] = value != given.end() ? value->second : Substitute(node.attribute("default").value(), place);
    used.insert(name);
  }

  void Inherit(const std::string& base, const Place& place, Variables given, std::set<std::string>& used,
               Attributes& own) {
    const Nesting nesting(*this, place);
    // Neither call replaces an existing entry. For the base's parameters, the caller's values win,
    // then this template's parameters, then the attributes on its root.
    given.insert(_variables.begin(), _variables.end());
    for (const Attribute& attribute : own) given.emplace(attribute.name, attribute.value);

    // Kept apart from `used`, which already holds this template's own parameters. Only attributes
    // that the base took as parameters may be removed from `own`.
    std::set<std::string> usedByBase;
    Reader reader(Open(base, place), _root, _depth);
    reader.ReadTemplate(given, usedByBase);
    // Lets the children of this template use the base's parameters. The root's attributes were
    // substituted before this point and can't.
    _variables.merge(reader._variables);
    std::erase_if(own, [&](const Attribute& attribute) { return usedByBase.contains(attribute.name); });
    used.merge(usedByBase);
  }

  std::string Value(std::string_view name, const Place& place) {
    // Parameters and repeat variables hide constants of the same name, and a number is tried last.
    // The text is returned as it is, so a lone name need not be numeric.
    if (const auto variable = _variables.find(name); variable != _variables.end()) return variable->second;
    const auto constant = TheTheme().constants.find(name);
    if (constant != TheTheme().constants.end()) {
      // A constant may refer to other constants, so one that leads back to itself has to be
      // stopped here.
      const Nesting nesting(*this, place);
      return Substitute(constant->second, place);
    }
    if (!Strings::ParseDouble(name)) place.Fail(fmt::format("there is no parameter or constant \"{}\"", name));
    return std::string(name);
  }

  // Splits at the last operator and evaluates the left part recursively, so operators apply from
  // left to right with equal rank. "10-4/4" splits at the slash, the left part gives 6, and the
  // result is 1.5.
  std::string Evaluate(std::string_view expression, const Place& place) {
    constexpr std::string_view kOperators = "+-*/%";
    size_t split = expression.find_last_of(kOperators);
    if (split == expression.npos || split == 0) return Value(Strings::Trimmed(expression), place);
    // In "3*-2" the last operator found is the minus. The character before it is an operator too,
    // so the split moves to the asterisk and the right side becomes "-2".
    if (kOperators.find(expression[split - 1]) != kOperators.npos) --split;  // The last one was a sign.

    const std::optional<double> left = Strings::ParseDouble(Evaluate(expression.substr(0, split), place));
    const std::optional<double> right =
        Strings::ParseDouble(Value(Strings::Trimmed(expression.substr(split + 1)), place));
    if (!left || !right) place.Fail(fmt::format("\"{}\" needs numbers", expression));
    switch (expression[split]) {
      case '+': return fmt::format("{}", *left + *right);
      case '-': return fmt::format("{}", *left - *right);
      case '*': return fmt::format("{}", *left * *right);
      case '/': return fmt::format("{}", *left / *right);
      default: return fmt::format("{}", std::fmod(*left, *right));
    }
  }

  std::string Substitute(std::string_view text, const Place& place) {
    std::string result;
    for (size_t start = text.find("${"); start != text.npos; start = text.find("${")) {
      const size_t end = text.find('}', start);
      if (end == text.npos) place.Fail("\"${\" is not closed");
      result.append(text.substr(0, start)).append(Evaluate(text.substr(start + 2, end - start - 2), place));
      // Continues behind the closing brace, so an inserted value is not searched for "${" again.
      // With x as 5, "a${x}b" becomes "a5b".
      text.remove_prefix(end + 1);
    }
    return result.append(text);
  }

  Attributes ReadAttributes(pugi::xml_node node) { return ReadAttributes(node, _document.PlaceOf(node)); }

  // Takes the place separately because a style's node belongs to another document, whose offsets
  // mean nothing in `_document`. Conditions are left out since `ForEachElement` has dealt with
  // them.
  Attributes ReadAttributes(pugi::xml_node node, const Place& place) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      if (name != "if" && name != "unless")
        attributes.push_back({std::string(name), Substitute(attribute.value(), place), place, &_root});
    }
    return attributes;
  }

  /// Visits the child elements that their conditions let through, with repeats unrolled.
  void ForEachElement(pugi::xml_node parent, const std::function<void(pugi::xml_node)>& visit) {
    for (const pugi::xml_node node : parent.children()) {
      const Place place = _document.PlaceOf(node);
      if (node.type() != pugi::node_element) place.Fail("text belongs in an attribute");
      // Conditions are tested before the nesting is counted and before anything is expanded, so a
      // template may use itself as long as a condition ends the chain.
      if (node.attribute("if") && !IsTrue(Substitute(node.attribute("if").value(), place))) continue;
      if (IsTrue(Substitute(node.attribute("unless").value(), place))) continue;

      const Nesting nesting(*this, place);
      if (node.name() == std::string_view("Repeat")) {
        // Passes on the same `visit`, so repeated elements land where the `<Repeat>` stands.
        Repeat(node, visit);
      } else if (node.name() != std::string_view("Param")) {
        visit(node);
      }
    }
  }

  void Repeat(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    Attributes attributes = ReadAttributes(node);
    const std::string variable = Take(attributes, "var").value_or("i");
    const std::optional<std::string> each = Take(attributes, "each");
    const std::optional<int> count = Strings::ParseInt(Take(attributes, "count").value_or(each ? "0" : ""));
    const std::optional<int> from = Strings::ParseInt(Take(attributes, "from").value_or("0"));
    if (!count || !from || *count > kMostRepeats || !attributes.empty()) {
      _document.PlaceOf(node).Fail("<Repeat> takes count and from, or each; and var");
    }
    std::vector<std::string> values = Words(each.value_or(""));
    // With `from` 3 and `count` 2 this adds "3" and "4".
    for (int i = 0; i < *count; ++i) values.push_back(std::to_string(*from + i));

    // Restored after the loop, so the loop variable and `index` don't leak out, and an inner
    // repeat can reuse the names of an outer one.
    const Variables outer = _variables;
    for (size_t index = 0; index < values.size(); ++index) {
      if (each) _variables["index"] = std::to_string(index);
      _variables[variable] = values[index];
      ForEachElement(node, visit);
    }
    _variables = outer;
  }

  // Looks below `near` first and then in the whole template, so a nearby object wins over one of
  // the same name elsewhere. The search stops at the root of this reader and can't reach into the
  // file that uses the template.
  Object& Locate(Object& near, std::string_view path, const Place& place) {
    if (path == ".") return near;
    for (Object* start : {&near, &_root}) {
      if (Object* found = FindDescendant(*start, path)) return *found;
    }
    place.Fail(fmt::format("there is no object \"{}\"", path));
  }

  static void Assign(Object& object, Attribute attribute) {
    // Bindings and elements add up, while a plain attribute replaces an earlier entry with the
    // same name on the same component.
    if (attribute.name != "bind" && !attribute.isElement) {
      std::erase_if(object.attributes, [&](const Attribute& earlier) {
        return earlier.name == attribute.name && earlier.component == attribute.component;
      });
    }
    object.attributes.push_back(std::move(attribute));
  }

  void ApplyStyles(Object& object, std::string_view names, const Place& place) {
    for (const std::string& name : Words(names)) {
      const Nesting nesting(*this, place);
      const auto style = TheTheme().styles.find(name);
      if (style == TheTheme().styles.end()) place.Fail(fmt::format("there is no style \"{}\"", name));
      Attributes attributes = ReadAttributes(style->second.second, place);
      Take(attributes, "name");
      // The base style goes first so that this style's attributes replace it. Among several names
      // in one list, the later ones win for the same reason.
      ApplyStyles(object, Take(attributes, "extends").value_or(""), style->second.first->PlaceOf(style->second.second));
      for (Attribute& attribute : attributes) Assign(object, std::move(attribute));
    }
  }

  /// Gives an object the attributes and the children of an element.
  void Fill(Object& object, pugi::xml_node node, Attributes attributes) {
    // Styles are applied before the element's own attributes, so the latter win. Both override
    // what a template or shorthand has already put on the object.
    ApplyStyles(object, Take(attributes, "style").value_or(""), _document.PlaceOf(node));
    for (Attribute& attribute : attributes) Assign(object, std::move(attribute));

    // Naming a class twice in one element gives two components.
    std::set<int> named;
    // Objects are held by `unique_ptr`, so `object` stays valid while children are added around
    // it.
    ForEachElement(node, [&](pugi::xml_node child) {
      const std::string_view kind = child.name();
      if (kind == "Edit") return Edit(object, child);
      if (kind == "Object" || kind == "Use" || TemplateElement::Find(kind)) return AddChild(object, child);
      ReadComponent(object, child, named);
    });
  }

  void AddChild(Object& enclosing, pugi::xml_node node) {
    const Place place = _document.PlaceOf(node);
    const std::string_view kind = node.name();
    Attributes attributes = ReadAttributes(node);

    const std::optional<std::string> in = Take(attributes, "in");
    Object* parent = in ? &Locate(enclosing, *in, place) : &enclosing;
    // Children go into the parent's `content` object if it has one; `in="."` addresses the parent
    // itself. When a template extends a base with content, its children therefore land there.
    if (parent->content && in != ".") parent = parent->content;
    Object& child = *parent->children.emplace_back(std::make_unique<Object>());
    child.parent = parent;
    child.place = place;
    child.name = kind;

    const std::optional<std::string> name = Take(attributes, "name");
    if (kind == "Use") {
      Use(child, attributes);
    } else if (kind != "Object") {
      AddShorthand(child, kind, place);
    }
    // The name comes from the strongest source: `name`, then the binding, then the last step of
    // the template's address, then the element's kind. The binding is only read here and still
    // reaches the object through `Fill`.
    const auto binding = std::ranges::find(attributes, "bind", &Attribute::name);
    if (binding != attributes.end() && !binding->value.empty()) child.name = NameFromBinding(binding->value);
    if (name) child.name = *name;
    Reorder(child, attributes, place);
    Fill(child, node, std::move(attributes));
  }

  void Use(Object& object, Attributes& attributes) {
    const std::string address = Take(attributes, "template").value_or("");
    Variables given;
    for (const Attribute& attribute : attributes) given[attribute.name] = attribute.value;
    std::set<std::string> used;
    Reader(Open(address, object.place), object, _depth).ReadTemplate(given, used);
    // Attributes that fed a parameter are done; the others are set on the object. If the template
    // declares only `label`, then `label="OK" width="40"` passes the label in and leaves the width
    // for `Fill`.
    std::erase_if(attributes, [&](const Attribute& attribute) { return used.contains(attribute.name); });
    object.name = LastStep(address);
  }

  static void Reorder(Object& object, Attributes& attributes, const Place& place) {
    const std::optional<std::string> text = Take(attributes, "sibling");
    if (!text) return;
    const std::optional<int> index = Strings::ParseInt(*text);
    if (!index || *index < 0 || !object.parent) place.Fail("sibling takes a number from 0");
    auto& siblings = object.parent->children;
    const auto slot = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
    // Moved out before the slot is erased, otherwise the object would be destroyed. The index
    // counts the siblings without it: moving A to 2 in A, B, C gives B, C, A, and a larger index
    // also means last.
    std::unique_ptr<Object> moved = std::move(*slot);
    siblings.erase(slot);
    siblings.insert(siblings.begin() + std::min<int>(*index, siblings.size()), std::move(moved));
  }

  void Edit(Object& enclosing, pugi::xml_node node) {
    const Place place = _document.PlaceOf(node);
    Attributes attributes = ReadAttributes(node);
    Object& object = Locate(enclosing, Take(attributes, "path").value_or(""), place);
    // Returns at once, because `object` no longer exists after the removal.
    if (IsTrue(Take(attributes, "remove").value_or(""))) return Remove(object, enclosing, place);
    if (const std::optional<std::string> name = Take(attributes, "name")) object.name = *name;
    Reorder(object, attributes, place);
    Fill(object, node, std::move(attributes));
  }

  static void Remove(Object& object, const Object& enclosing, const Place& place) {
    if (&object == &enclosing || !Encloses(enclosing, &object))
      place.Fail("only an object inside this one can be removed");
    // A `content` pointer leads to the object itself or to something below it. Only the ancestors
    // can therefore point into the removed part, and they must let go before it is destroyed.
    for (Object* above = object.parent; above; above = above->parent) {
      if (Encloses(object, above->content)) above->content = nullptr;
    }
    std::erase_if(object.parent->children, [&](const auto& child) { return child.get() == &object; });
  }

  void AddShorthand(Object& object, std::string_view name, const Place& place) {
    const TemplateElement* element = TemplateElement::Find(name);
    if (!element) place.Fail(fmt::format("there is no element <{}>", name));
    // Nothing is marked as taken, so a component the object already has, for example from a base,
    // is reused where the types are related.
    for (const std::string_view component : element->components) AddComponent(object, component, place, {});
    for (const auto& [key, value] : element->defaults)
      Assign(object, {std::string(key), Substitute(value, place), place, &_root});
  }

  int AddComponent(Object& object, std::string_view name, const Place& place, const std::set<int>& taken) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) place.Fail(fmt::format("there is no component or element <{}>", name));
    const int count = static_cast<int>(object.components.size());
    for (int i = 0; i < count; ++i) {
      ComponentEntry& entry = object.components[i];
      // Reuses the first component whose type is the same, a base or a derived one. The entry
      // keeps the more derived type: adding a derived type to a base entry narrows it, and adding
      // the base to a derived entry changes nothing.
      if (taken.contains(i) || !(type->IsA(*entry.type) || entry.type->IsA(*type))) continue;
      if (type->IsA(*entry.type)) entry.type = type;
      entry.place = place;
      entry.scopes.push_back(&_root);
      return i;
    }
    // Components are only appended, so an index stored in an attribute keeps pointing to the same
    // entry.
    object.components.push_back({type, place, {&_root}});
    return count;
  }

  void ReadComponent(Object& object, pugi::xml_node node, std::set<int>& named) {
    Attribute whole = ReadRecord(node);
    // `<Component type="...">` names the class in an attribute. In other elements `type` is an
    // ordinary member.
    const std::string name = whole.name == "Component" ? Take(whole.members, "type").value_or("") : whole.name;
    const int index = AddComponent(object, name, whole.place, named);
    named.insert(index);
    for (Attribute& member : whole.members) {
      member.component = index;
      Assign(object, std::move(member));
    }
  }

  Attribute ReadRecord(pugi::xml_node node) {
    Attribute record{.name = node.name(),
                     .place = _document.PlaceOf(node),
                     .scope = &_root,
                     .isElement = true,
                     .members = ReadAttributes(node)};
    // Nested elements follow the attributes as members. They go through the same visitor as
    // objects, so conditions and repeats work inside a component as well.
    ForEachElement(node, [&](pugi::xml_node child) { record.members.push_back(ReadRecord(child)); });
    return record;
  }

  const Document& _document;
  Object& _root;
  int _depth;
  Variables _variables;
};

}  // namespace

bool StandsAlone(std::string_view address) {
  const pugi::xml_node root = Open(address, StartOf(address)).Root();
  const std::string_view kind = root.name();
  return (kind == "Template" || kind == "Scene") && !root.attribute("abstract").as_bool();
}

// No values are given, so a parameter without a default makes this fail. The result contains raw
// pointers between its objects and is only usable as long as the root lives.
std::unique_ptr<Object> Expand(std::string_view address) {
  const Document& document = Open(address, StartOf(address));
  auto root = std::make_unique<Object>();
  const pugi::xml_attribute name = document.Root().attribute("name");
  root->name = name ? name.value() : LastStep(address);
  root->place = document.PlaceOf(document.Root());
  std::set<std::string> used;
  Reader(document, *root, 0).ReadTemplate({}, used);
  return root;
}

void ForgetDocuments() {
  // The theme goes first because its styles point into the documents. References from `Open` end
  // here too, so this must not run during an expansion.
  theme.reset();
  documents.clear();
}

}  // namespace Outline
