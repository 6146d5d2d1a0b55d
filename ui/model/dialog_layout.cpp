#include "ui/model/dialog_layout.h"

#include <algorithm>
#include <cstdint>

#include "script/text_case.h"

namespace brennic::ui {
namespace {

// Moves a control along one axis: anchored to both edges it stretches, to
// the far edge only it moves, to neither it keeps its relative place.
void follow(int& low, int& high, bool lowAnchor, bool highAnchor, int delta) {
  if (delta == 0) return;
  if (lowAnchor && highAnchor) {
    high += delta;
  } else if (highAnchor) {
    low += delta;
    high += delta;
  } else if (!lowAnchor) {
    low += delta / 2;
    high += delta / 2;
  }
}

// The sort key that orders controls of one alignment: nearer to the band's
// own edge first.
int bandKey(const LayoutChild& child) {
  switch (child.align) {
    case Align::kTop:
      return child.rect.top;
    case Align::kBottom:
      return -child.rect.bottom;
    case Align::kLeft:
      return child.rect.left;
    case Align::kRight:
      return -child.rect.right;
    default:
      return 0;
  }
}

}  // namespace

int scaleLength(int value, int dpi, int designDpi) {
  if (designDpi <= 0 || dpi == designDpi) return value;
  const std::int64_t product = static_cast<std::int64_t>(value) * dpi;
  const std::int64_t half = designDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / designDpi
                                       : -((-product + half) / designDpi));
}

LayoutRect scaleRect(const LayoutRect& designed, int dpi, int designDpi) {
  return {scaleLength(designed.left, dpi, designDpi), scaleLength(designed.top, dpi, designDpi),
          scaleLength(designed.right, dpi, designDpi),
          scaleLength(designed.bottom, dpi, designDpi)};
}

Align parseAlign(std::string_view text) {
  constexpr std::pair<std::string_view, Align> kNames[] = {
      {"alTop", Align::kTop},     {"alBottom", Align::kBottom}, {"alLeft", Align::kLeft},
      {"alRight", Align::kRight}, {"alClient", Align::kClient},
  };
  for (const auto& [name, align] : kNames) {
    if (equalsIgnoringAsciiCase(name, text)) return align;
  }
  return Align::kNone;
}

Anchors parseAnchors(std::string_view text) {
  Anchors anchors{false, false, false, false};
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '[') rest.remove_prefix(1);
  if (!rest.empty() && rest.back() == ']') rest.remove_suffix(1);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    std::string_view member = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    while (!member.empty() && member.front() == ' ') member.remove_prefix(1);
    while (!member.empty() && member.back() == ' ') member.remove_suffix(1);
    if (equalsIgnoringAsciiCase(member, "akLeft")) anchors.left = true;
    if (equalsIgnoringAsciiCase(member, "akTop")) anchors.top = true;
    if (equalsIgnoringAsciiCase(member, "akRight")) anchors.right = true;
    if (equalsIgnoringAsciiCase(member, "akBottom")) anchors.bottom = true;
  }
  return anchors;
}

std::vector<LayoutRect> arrangeChildren(std::span<const LayoutChild> children,
                                        const LayoutRect& alignArea, int widthDelta,
                                        int heightDelta) {
  std::vector<LayoutRect> placed(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    LayoutRect rect = children[i].rect;
    if (children[i].align == Align::kNone) {
      const Anchors& anchors = children[i].anchors;
      follow(rect.left, rect.right, anchors.left, anchors.right, widthDelta);
      follow(rect.top, rect.bottom, anchors.top, anchors.bottom, heightDelta);
    }
    placed[i] = rect;
  }

  LayoutRect free = alignArea;
  for (const Align band :
       {Align::kTop, Align::kBottom, Align::kLeft, Align::kRight, Align::kClient}) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i].align == band && children[i].visible) members.push_back(i);
    }
    std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
      return bandKey(children[a]) < bandKey(children[b]);
    });
    for (std::size_t i : members) {
      const LayoutRect& own = children[i].rect;
      LayoutRect& rect = placed[i];
      switch (band) {
        case Align::kTop:
          rect = {free.left, free.top, free.right, std::min(free.bottom, free.top + own.height())};
          free.top = rect.bottom;
          break;
        case Align::kBottom:
          rect = {free.left, std::max(free.top, free.bottom - own.height()), free.right,
                  free.bottom};
          free.bottom = rect.top;
          break;
        case Align::kLeft:
          rect = {free.left, free.top, std::min(free.right, free.left + own.width()), free.bottom};
          free.left = rect.right;
          break;
        case Align::kRight:
          rect = {std::max(free.left, free.right - own.width()), free.top, free.right, free.bottom};
          free.right = rect.left;
          break;
        default:
          rect = free;
          break;
      }
    }
  }
  return placed;
}

}  // namespace brennic::ui
