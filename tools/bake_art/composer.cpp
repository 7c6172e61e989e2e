/*
 * Copies elements of several sheets into one SVG text, giving ids and classes a prefix for each
 * sheet so that they cannot clash. Copying an element queues what it refers to, and the styles of
 * a sheet when that sheet is first met. Definitions empties this queue, so it must be called after
 * the body has been copied. The current tint is shared state: Copy sets it for an element and puts
 * it back, and it is part of the id of whatever is referred to.
 */
#include "composer.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "drawing.h"

namespace morvane::bake {
namespace {

// A std::string cannot be built from null, so null becomes empty.
std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Writes special characters by number, so & becomes &#38; and a double quote cannot end an
// attribute.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool special = c == '&' || c == '<' || c == '>' || c == '"';
    escaped += special ? "&#" + std::to_string(c) + ';' : std::string(1, c);
  }
  return escaped;
}

// With prefix s0-, id leaf and tint ff8000 this gives s0-leaf-ff8000. The element must have an id.
std::string UniqueId(Element element, const std::string& tint) {
  return element.sheet->prefix + *element.Attribute("id") + (tint.empty() ? "" : '-' + tint);
}

// The first 16 also serve to write digits; the capitals are there to be recognised.
constexpr const char* hexDigits = "0123456789abcdefABCDEF";

// `text` with each #rgb and #rrggbb in it multiplied by the tint.
std::string Tinted(std::string text, const std::string& tint) {
  for (std::size_t start = 0; (start = text.find('#', start)) != std::string::npos;) {
    ++start;
    const std::size_t length = std::min(text.find_first_not_of(hexDigits, start), text.size()) - start;
    // Other lengths are no colour. The search goes on after the # in either case, so the loop
    // ends.
    if (length != 3 && length != 6) continue;
    std::string colour;
    for (std::size_t channel = 0, digits = length / 3; channel < 3; ++channel) {
      // Times 17 doubles a single digit: 8 becomes 136, which is 0x88.
      const int own =
          std::stoi(text.substr(start + channel * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
      // 255 in the tint leaves a channel as it is; 0x80 on 0x80 gives 128 * 128 / 255 = 64, or
      // 0x40.
      const int product = own * std::stoi(tint.substr(channel * 2, 2), nullptr, 16) / 255;
      colour += {hexDigits[product / 16], hexDigits[product % 16]};
    }
    text.replace(start, length, colour);
  }
  return text;
}

// An element's own tint replaces the inherited one rather than multiplying with it. Masks drop it,
// because their colours decide how much shows through.
std::string TintOf(Element element, const std::string& inherited) {
  if (element.Attribute("data-untinted") || element.Name() == "mask") return "";
  const std::optional<std::string> own = element.Attribute("data-tint");
  if (!own) return inherited;
  if (own->size() != 7 || own->front() != '#' || own->find_first_not_of(hexDigits, 1) != std::string::npos) {
    element.Fail("expected #rrggbb in data-tint");
  }
  return own->substr(1);
}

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
  // Set before the content and attributes are copied, as both depend on it, and put back below so
  // that siblings are not tinted. The names in `without` apply to this element, not to its
  // children.
  const std::string outerTint = std::exchange(tint, TintOf(element, tint));
  const std::string content = element.IsSprite() ? Framed(element) : CopyChildren(element);
  std::string copy = '<' + name + Attributes(element, without) + '>' + content + "</" + name + '>';
  tint = outerTint;
  return copy;
}

// Comments are dropped, and so are definitions such as gradients, which get in only when something
// refers to them. The parser has decoded the text, so it is escaped again.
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
  // Copying a definition can queue more, hence the loop until none is left. The entry is taken out
  // first, because the vector may move its items when it grows.
  while (!pending.empty()) {
    const Element element = pending.back().element;
    tint = pending.back().tint;
    pending.pop_back();
    if (element.Name() == "style") {
      definitions += Style(element);
      continue;
    }
    std::string copy =
        element.IsSprite() ? Within(element.sheet->Root(), Copy(element, {"transform"})) : Copy(element);
    // Goes right after the tag name, on the outer group if the sprite was wrapped. Copy has put
    // the tint back, so this is the same id that Refer gave out.
    definitions += copy.insert(copy.find_first_of(" >"), " id=\"" + Escaped(UniqueId(element, tint)) + '"');
  }
  return "<defs>" + definitions + "</defs>";
}

// Ids are left out: whatever is referred to gets a definition of its own.
std::string Composer::Attributes(Element element, Names without) {
  const Sheet& sheet = *element.sheet;
  // Queued in reverse because Definitions takes from the back. The styles of a sheet thus come out
  // in their own order, which decides between equal CSS rules.
  if (sheetsSeen.insert(&sheet).second) {
    for (auto style = sheet.styles.rbegin(); style != sheet.styles.rend(); ++style)
      pending.push_back({*style, ""});
  }

  std::string attributes;
  for (const xmlAttr* attribute = element.node->properties; attribute; attribute = attribute->next) {
    // libxml2 gives the name without its namespace prefix, so xlink:href arrives as href, and
    // xml:space as space, which gets its prefix back below.
    const std::string name = Text(attribute->name);
    if (name == "id" || name.starts_with("data-") || std::ranges::count(without, name) > 0) continue;
    std::string value = *element.Attribute(name.c_str());
    if (name == "href") {
      value = Refer(element, value);
    } else if (name == "class") {
      value = ScopedClasses(sheet, value);
    } else {
      // References go first: url(#abc) would otherwise be tinted as a colour. Once rewritten to
      // #s0-abc it no longer looks like one.
      value = RewriteUrls(element, value);
      if (!tint.empty()) value = Tinted(value, tint);
    }
    attributes += (name == "space" ? " xml:" : " ") + name + "=\"" + Escaped(value) + '"';
  }
  return attributes;
}

std::string Composer::Framed(Element sprite) {
  const std::optional<Box> frame = BoxAttribute(sprite, "data-frame");
  if (!frame) return CopyChildren(sprite);
  // A fresh number per copy keeps clip ids apart, even when one sprite is copied twice.
  const int clip = ++clipCount;
  std::ostringstream out;
  out << "<clipPath id='frame" << clip << "'><rect x='" << frame->x << "' y='" << frame->y << "' width='"
      << frame->width << "' height='" << frame->height << "'/></clipPath><g clip-path='url(#frame" << clip
      << ")'>" << CopyChildren(sprite) << "</g>";
  return out.str();
}

std::string Composer::Refer(Element from, const std::string& reference) {
  const Element target = library.Resolve(from, reference);
  const std::string id = UniqueId(target, tint);
  // Queued once per target and tint. Noting the id before the target is copied also ends circles
  // of references.
  if (referred.insert(id).second) pending.push_back({target, tint});
  return '#' + id;
}

// Quotes and spaces inside the brackets are dropped. The search resumes at the new reference,
// which holds no further opening.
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

// Only dots outside braces begin a class name: .leaf{opacity:.5} becomes .s0-leaf{opacity:.5}.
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
