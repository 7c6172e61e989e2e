#include "composer.h"

#include <algorithm>
#include <sstream>

#include "drawing.h"

namespace morvane::bake {
namespace {

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool special = c == '&' || c == '<' || c == '>' || c == '"';
    escaped += special ? "&#" + std::to_string(c) + ';' : std::string(1, c);
  }
  return escaped;
}

std::string UniqueId(Element element) { return element.sheet->prefix + *element.Attribute("id"); }

// Each class twice: plain for the house style, and prefixed for the sheet's own.
std::string ScopedClasses(const Sheet& sheet, const std::string& classes) {
  std::string scoped = classes;
  std::istringstream names(classes);
  for (std::string name; names >> name;) scoped += ' ' + sheet.prefix + name;
  return scoped;
}

}  // namespace

std::string Composer::Copy(Element element, Names without) {
  const std::string name(element.Name());
  const std::string content = element.IsSprite() ? Framed(element) : CopyChildren(element);
  return '<' + name + Attributes(element, without) + '>' + content + "</" + name + '>';
}

std::string Composer::CopyChildren(Element element) {
  std::string content;
  for (const xmlNode* node = element.node->children; node; node = node->next) {
    const Element child{element.sheet, node};
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      content += Escaped(Text(node->content));
    } else if (node->type == XML_ELEMENT_NODE && child.IsDrawn()) {
      content += Copy(child);
    }
  }
  return content;
}

std::string Composer::Within(Element element, const std::string& content) {
  return "<g" + Attributes(element, {"transform", "viewBox", "width", "height"}) + '>' + content + "</g>";
}

std::string Composer::Definitions() {
  std::string definitions;
  while (!pending.empty()) {
    const Element element = pending.back();
    pending.pop_back();
    if (element.Name() == "style") {
      definitions += Style(element);
      continue;
    }
    std::string copy =
        element.IsSprite() ? Within(element.sheet->Root(), Copy(element, {"transform"})) : Copy(element);
    definitions += copy.insert(copy.find_first_of(" >"), " id=\"" + Escaped(UniqueId(element)) + '"');
  }
  return "<defs>" + definitions + "</defs>";
}

// Ids are left out: whatever is referred to gets a definition of its own.
std::string Composer::Attributes(Element element, Names without) {
  const Sheet& sheet = *element.sheet;
  if (sheetsSeen.insert(&sheet).second)
    pending.insert(pending.end(), sheet.styles.rbegin(), sheet.styles.rend());

  std::string attributes;
  for (const xmlAttr* attribute = element.node->properties; attribute; attribute = attribute->next) {
    const std::string name = Text(attribute->name);
    if (name == "id" || name.starts_with("data-") || std::ranges::count(without, name) > 0) continue;
    std::string value = *element.Attribute(name.c_str());
    if (name == "href") {
      value = Refer(element, value);
    } else if (name == "class") {
      value = ScopedClasses(sheet, value);
    } else {
      value = RewriteUrls(element, value);
    }
    attributes += (name == "space" ? " xml:" : " ") + name + "=\"" + Escaped(value) + '"';
  }
  return attributes;
}

std::string Composer::Framed(Element sprite) {
  const std::optional<Box> frame = BoxAttribute(sprite, "data-frame");
  if (!frame) return CopyChildren(sprite);
  const int clip = ++clipCount;
  std::ostringstream out;
  out << "<clipPath id='frame" << clip << "'><rect x='" << frame->x << "' y='" << frame->y << "' width='"
      << frame->width << "' height='" << frame->height << "'/></clipPath><g clip-path='url(#frame" << clip
      << ")'>" << CopyChildren(sprite) << "</g>";
  return out.str();
}

std::string Composer::Refer(Element from, const std::string& reference) {
  const Element target = library.Resolve(from, reference);
  const std::string id = UniqueId(target);
  if (referred.insert(id).second) pending.push_back(target);
  return '#' + id;
}

std::string Composer::RewriteUrls(Element from, std::string text) {
  constexpr std::string_view opening = "url(";
  for (std::size_t start = 0; (start = text.find(opening, start)) != std::string::npos;) {
    start += opening.size();
    const std::size_t end = text.find(')', start);
    if (end == std::string::npos) from.Fail("expected ) after url(");
    std::string reference = text.substr(start, end - start);
    std::erase_if(reference, [](char c) { return c == '"' || c == '\'' || c == ' '; });
    text.replace(start, end - start, Refer(from, reference));
  }
  return text;
}

std::string Composer::Style(Element style) {
  std::string rules;
  bool inSelector = true;
  for (const xmlNode* node = style.node->children; node; node = node->next) {
    for (const char c : Text(node->content)) {
      rules += c;
      if (c == '{' || c == '}') inSelector = c == '}';
      if (c == '.' && inSelector) rules += style.sheet->prefix;
    }
  }
  return "<style>" + Escaped(RewriteUrls(style, rules)) + "</style>";
}

}  // namespace morvane::bake
